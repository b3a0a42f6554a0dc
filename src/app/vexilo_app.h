// The one application object, theApp: the settings record, the operator's access level, the current
// input source and its name table, the network-mode settings and the pointers to the main frame and
// the wall view. Lives for the whole run; used on the UI thread only (worker threads never touch it).
//
// The window-free members and the Setting.ini loaders build into the core library; InitInstance,
// ExitInstance and OnAppAbout need windows and build with the GUI (app_ui/).
#pragma once

#include "settings/app_settings.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class CMainFrame;
class CVexiloView;
class CUserLoginDlg;

namespace vx {
class ProfileFile;
}

// The wall size the wall view holds (rows and columns of units).
struct WallSize {
    uint8_t m_nRows = 0;
    uint8_t m_nCols = 0;
};

class CVexiloApp {
public:
    static constexpr int kSourceCount = 26;

    CVexiloApp();
    ~CVexiloApp();
    CVexiloApp(const CVexiloApp&) = delete;
    CVexiloApp& operator=(const CVexiloApp&) = delete;

    // Start-up and shut-down (app_ui). InitInstance returns false when the program must end.
    bool InitInstance();
    int ExitInstance();
    void OnAppAbout();

    // Setting.ini, one loader and one saver per section (settings/). Each saver returns false when
    // the file could not be written; the values in memory stay in force for the run either way.
    // The loaders' write-back may fail too: the run then goes on with what was read or defaulted.
    void LoadAllSettings();
    void LoadBoardType();
    bool SaveBoardType();
    void LoadUiUnitMode();
    bool SaveUiUnitMode();
    void LoadLanguage();
    bool SaveLanguage();
    void LoadWindowTitle();
    bool SaveWindowTitle();
    void LoadInputSource();
    bool SaveInputSource();
    void LoadPanelConfig();
    bool SavePanelConfig();
    void LoadPortConfig();
    bool SavePortConfig();
    void LoadMatrixConfig();
    bool SaveMatrixConfig();
    // Only the "Addr" key of the three matrix sections.
    bool SaveMatrixAddresses();
    void LoadUnitColors();
    bool SaveUnitColors();
    void LoadMatrixCycle();
    bool SaveMatrixCycle();
    void LoadTimerConfig();
    bool SaveTimerConfig();
    void LoadSkipLoginUi();
    bool SaveSkipLoginUi();

    // Input sources of the board type (settings/input_source_catalog.cpp).
    void FillInputSources();
    uint8_t FindInputSource(const QString& name) const;

    CMainFrame* m_pMainFrame = nullptr;
    CVexiloView* m_pView = nullptr;
    bool m_bTrayRestored = false;
    // The login dialog is a window, so InitInstance makes it once the GUI application exists rather
    // than static construction; ExitInstance deletes it.
    CUserLoginDlg* m_loginDlg = nullptr;
    uint8_t m_nUserLevel = 0;
    AppSettings m_settings;
    QString m_strNetConnEn;
    QString m_strNetIPaddr;
    uint8_t m_nCurSource = 0;
    uint16_t m_nSourceCount = 0;
    std::array<QString, kSourceCount> m_strSourceNames;
    std::array<uint8_t, 3> m_nMatrixInput{};
    QString m_strMsgText;

    // SavePanelConfig takes the wall size from the wall view. The view lives in the GUI library, so it
    // installs this reader when it is built; without one the saver writes the members as they stand.
    std::function<WallSize()> m_viewWallSize;

private:
    // The loaders' work on a file the caller has opened and saves: each loader above opens its own,
    // LoadAllSettings one for every section.
    void LoadBoardType(vx::ProfileFile& ini);
    void LoadUiUnitMode(vx::ProfileFile& ini);
    void LoadLanguage(vx::ProfileFile& ini);
    void LoadWindowTitle(vx::ProfileFile& ini);
    void LoadInputSource(vx::ProfileFile& ini);
    void LoadPanelConfig(vx::ProfileFile& ini);
    void LoadPortConfig(vx::ProfileFile& ini);
    void LoadMatrixConfig(vx::ProfileFile& ini);
    void LoadUnitColors(vx::ProfileFile& ini);
    void LoadMatrixCycle(vx::ProfileFile& ini);
    void LoadTimerConfig(vx::ProfileFile& ini);
    void LoadSkipLoginUi(vx::ProfileFile& ini);
};

extern CVexiloApp theApp;
