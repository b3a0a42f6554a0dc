// The settings record: every Setting.ini value as text, exactly as the file holds it (decoded from
// GBK). Owned by theApp; read and written on the UI thread only. Users convert a text when they use it.
#pragma once

#include "settings/text_rows.h"

#include <QString>
#include <array>

struct PortSettings {
    QString m_strEnable;   // "<prefix>PortEnable": decimal, 0 = not used
    QString m_strConn;     // "<prefix>PortConn": decimal, 0 = stays closed at start-up
    QString m_strName;     // "<prefix>PortName": "COM1", a device name or an absolute path
    QString m_strBaudRate; // "<prefix>PortBaudRate": decimal
};

struct MatrixConfig {
    static constexpr int kEntries = 1024; // only 0..254 are loaded and saved
    static constexpr int kStoredEntries = 255;

    QString m_strAddr;
    QString m_strDelay;
    QString m_strType;
    std::array<QString, kEntries> m_strInNm;
    QString m_strMaxNum;
    std::array<QString, kEntries> m_strOut;
    QString m_strConfigMode;
    QString m_strLinkage;
};

struct MatrixCycleSettings {
    static constexpr int kSide = 255;       // table size by row and column
    static constexpr int kStoredSide = 32;  // rows and columns 0..31 are loaded and saved

    QString m_strStart;
    QString m_strEnd;
    QString m_strTimer;
    QString m_strMode;
    // Indexed [row][column]. Rows take memory once used: the whole table would be some 3 MB of texts
    // to build at every start, of which the load and the wall use the first 32 rows at most.
    vx::TextRows<kSide> m_strSelEn;
    vx::TextRows<kSide> m_strSelState;
};

struct TimerSettings {
    QString m_strSoftTimerRunEn;
    QString m_strSoftStartingUpEn;
    QString m_strSoftShutDownEn;
    QString m_strSoftStartingupTime;
    QString m_strSoftShutDownTime;
    QString m_strHardwareStartingUpEn;
    QString m_strHardwareShutDownEn;
    QString m_strHardwareStartingupTime;
    QString m_strHardwareShutDownTime;
    QString m_strHardwareStartingupType;
    QString m_strHardwareShutDownType;
};

struct AppSettings {
    static constexpr int kPorts = 4;
    static constexpr int kMatrices = 3;
    static constexpr int kColorEntries = 255;

    std::array<PortSettings, kPorts> m_ports;      // 0 wall, 1 AV, 2 VGA, 3 HDMI (= MatrixType)
    std::array<MatrixConfig, kMatrices> m_matrix;  // 0 AV, 1 VGA, 2 HDMI (MatrixType - 1)
    QString m_strWindowTitle;
    QString m_strInputSource;
    QString m_strPanelMaxRow;
    QString m_strPanelMaxCol;
    QString m_strUnitColorEn;
    std::array<QString, kColorEntries> m_strColorIndex;
    MatrixCycleSettings m_cycle;
    TimerSettings m_timer;
    QString m_strSkipLoginUi;
    QString m_strUiUnitMode;
    QString m_strBoardType;
};
