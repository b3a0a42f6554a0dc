// The empty document of the main frame. UI thread only.
#include "app/vexilo_doc.h"

bool CVexiloDoc::OnNewDocument()
{
    return true;
}

std::unique_ptr<CVexiloDoc> CVexiloDoc::CreateObject()
{
    return std::make_unique<CVexiloDoc>();
}
