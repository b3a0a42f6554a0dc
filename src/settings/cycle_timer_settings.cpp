// The matrix cycle, timer and unit colour sections of Setting.ini. CVexiloApp methods; UI thread only.
#include "app/vexilo_app.h"

void CVexiloApp::LoadUnitColors() {}
void CVexiloApp::SaveUnitColors() {}
void CVexiloApp::LoadMatrixCycle() {}
void CVexiloApp::SaveMatrixCycle() {}
void CVexiloApp::LoadTimerConfig() {}
void CVexiloApp::SaveTimerConfig() {}
