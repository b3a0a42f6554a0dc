// Template ids of every dialog, page and form; the caption table and TranslateDialog are keyed by them.
// Plain constants, usable from any thread.
#pragma once

#include <cstdint>

inline constexpr uint32_t IDD_ABOUTBOX = 100;              // CAboutDlg
inline constexpr uint32_t IDD_WALL_VIEW_FORM = 101;        // CVexiloView's form
inline constexpr uint32_t IDD_SETUP_COMM = 312;            // CSetupCommDlg
inline constexpr uint32_t IDD_SUB_WINDOW = 314;            // CSubWinDlg
inline constexpr uint32_t IDD_DEBUG_MSG = 317;             // CDebugMsgDlg
inline constexpr uint32_t IDD_IMAGE_ADJUST = 318;          // CImageAdjustDlg
inline constexpr uint32_t IDD_MATRIX_RENAME = 327;         // CMatrixReNameDlg
inline constexpr uint32_t IDD_OPEN_WINDOW_SETUP = 328;     // COpenWinSetupDlg
inline constexpr uint32_t IDD_SOFT_UPDATE = 342;           // CSoftUpdateForm
inline constexpr uint32_t IDD_MATRIX_SETUP = 343;          // CMatrixSetupDlg
inline constexpr uint32_t IDD_MATRIX_VIDEO_FORM = 345;     // CMatrixVideoSetupForm
inline constexpr uint32_t IDD_MATRIX_VGA_FORM = 346;       // CMatrixVgaSetupForm
inline constexpr uint32_t IDD_MATRIX_HDMI_FORM = 347;      // CMatrixHdmiSetupForm
inline constexpr uint32_t IDD_SUBTITLE = 348;              // CSubtitleFuncDlg
inline constexpr uint32_t IDD_INTERFACE_SETUP = 350;       // CInterfaceSetupDlg
inline constexpr uint32_t IDD_FRAME_SETUP = 351;           // CFrameSetupDlg
inline constexpr uint32_t IDD_SCENE_SETUP = 352;           // CSceneSeupDlg
inline constexpr uint32_t IDD_OTHER_SETUP = 353;           // COtherSeupDlg
inline constexpr uint32_t IDD_PANEL_SETUP = 354;           // CPanelSetupDlg
inline constexpr uint32_t IDD_SOFTWARE_DIAL = 355;         // CSoftewareDialDlg
inline constexpr uint32_t IDD_SCENE_RENAME = 356;          // CSceneRenameDlg
inline constexpr uint32_t IDD_ADMIN_LOGIN = 357;           // CAdminLoginDlg
inline constexpr uint32_t IDD_TEMP_CTRL = 358;             // CTempCtrlDlg
inline constexpr uint32_t IDD_USER_LOGIN = 365;            // CUserLoginDlg
inline constexpr uint32_t IDD_MODIFY_PWD = 369;            // CModifyPwdDlg
inline constexpr uint32_t IDD_KEYPAD = 370;                // CKeypadFuncDlg
inline constexpr uint32_t IDD_MESSAGE_BOX = 371;           // CMyMessageBoxDlg
inline constexpr uint32_t IDD_UNIT_COLOR_MGR = 372;        // CUnitColorMgrDlg
inline constexpr uint32_t IDD_TIMER_FUNC = 373;            // CTimerFuncForm
inline constexpr uint32_t IDD_SPECIAL_SHAPED_SPLICE = 374; // CSpcialShapedSpliceDlg
inline constexpr uint32_t IDD_BOARD_TYPE = 376;            // CBoardTypeDlg
