// theApp itself and the parts of CVexiloApp that need no window. Static construction builds the
// settings record with every text empty; nothing here runs before main() but member constructors.
#include "app/vexilo_app.h"

CVexiloApp theApp;

CVexiloApp::CVexiloApp() = default;

CVexiloApp::~CVexiloApp() = default;
