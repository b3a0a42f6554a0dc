// The three matrix sections of Setting.ini (AV, VGA, HDMI). CVexiloApp methods; UI thread only.
#include "app/vexilo_app.h"

void CVexiloApp::LoadMatrixConfig() {}
void CVexiloApp::SaveMatrixConfig() {}
