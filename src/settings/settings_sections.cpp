// The small Setting.ini sections: board type, unit mode, language, window title, input source, panel,
// ports and the login skip, plus LoadAllSettings. CVexiloApp methods; UI thread only.
#include "app/vexilo_app.h"

void CVexiloApp::LoadAllSettings() {}
void CVexiloApp::LoadBoardType() {}
void CVexiloApp::SaveBoardType() {}
void CVexiloApp::LoadUiUnitMode() {}
void CVexiloApp::SaveUiUnitMode() {}
void CVexiloApp::LoadLanguage() {}
void CVexiloApp::SaveLanguage() {}
void CVexiloApp::LoadWindowTitle() {}
void CVexiloApp::SaveWindowTitle() {}
void CVexiloApp::LoadInputSource() {}
void CVexiloApp::SaveInputSource() {}
void CVexiloApp::LoadPanelConfig() {}
void CVexiloApp::SavePanelConfig() {}
void CVexiloApp::LoadPortConfig() {}
void CVexiloApp::SavePortConfig() {}
void CVexiloApp::LoadSkipLoginUi() {}
void CVexiloApp::SaveSkipLoginUi() {}
