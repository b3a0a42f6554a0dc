// Control ids of every dialog, page and form, grouped by the template that holds them. Ids repeat
// across templates (10293, 10295, 10296, 1380, ...); the control text table has one row per id.
// Plain constants, usable from any thread.
#pragma once

#include <cstdint>

// Standard buttons of the dialog kit.
inline constexpr uint32_t IDC_OK = 1;
// These two have the values of Win32's IDOK and IDCANCEL. Several dialogs below give such buttons
// ids of their own, and the value 1 also stands for IDC_RENAME_GRID and IDC_EXT_TABS, so an id
// identifies a control only together with the window that holds it.
inline constexpr uint32_t IDC_CANCEL = 2;

// CAboutDlg, dialog 100
inline constexpr uint32_t IDC_ABOUT_NAME = 10040;
// A test for IDC_OK does not match this button: its id is 10044, not 1.
inline constexpr uint32_t IDC_ABOUT_OK = 10044;

// CVexiloView's form, dialog 101
inline constexpr uint32_t IDC_WALL_GRID = 10058;

// CMyMessageBoxDlg, dialog 371
inline constexpr uint32_t IDC_MSGBOX_TEXT = 10328;

// CUserLoginDlg, dialog 365
inline constexpr uint32_t IDC_LOGIN_PASSWORD = 10295;
inline constexpr uint32_t IDC_LOGIN_OK = 10306;
inline constexpr uint32_t IDC_LOGIN_EXIT = 10308;
inline constexpr uint32_t IDC_LOGIN_LOGO = 10309;
inline constexpr uint32_t IDC_LOGIN_FRAME = 10312;
inline constexpr uint32_t IDC_LOGIN_PROMPT = 10329;

// CAdminLoginDlg, dialog 357
inline constexpr uint32_t IDC_ADMIN_MODIFY = 3;
inline constexpr uint32_t IDC_ADMIN_PASSWORD = 10252;
inline constexpr uint32_t IDC_ADMIN_OK = 10254;
inline constexpr uint32_t IDC_ADMIN_PROMPT = 10392;
// Cancel is 10393 here and OK is 10254, so neither matches the kit's IDC_CANCEL and IDC_OK. Only
// IDC_ADMIN_MODIFY, with 3, sits next to the kit's low values.
inline constexpr uint32_t IDC_ADMIN_CANCEL = 10393;

// CModifyPwdDlg, dialog 369
inline constexpr uint32_t IDC_MODIFY_OLD_LABEL = 10034;
inline constexpr uint32_t IDC_MODIFY_NEW_LABEL = 10035;
inline constexpr uint32_t IDC_MODIFY_CONFIRM_LABEL = 10036;
inline constexpr uint32_t IDC_MODIFY_CANCEL = 10038;
// Same value as IDC_SPLICE_COL_START. As the control text table has one row per id, a text entered
// for 10296 is found for both controls.
inline constexpr uint32_t IDC_MODIFY_OLD = 10296;
inline constexpr uint32_t IDC_MODIFY_NEW = 10300;
inline constexpr uint32_t IDC_MODIFY_CONFIRM = 10303;
inline constexpr uint32_t IDC_MODIFY_CHANGE = 10313;

// CSetupCommDlg, dialog 312; channels 0 (wall), 1 (AV), 2 (VGA), 3 (HDMI)
inline constexpr uint32_t IDC_COMM_SERIAL_GROUP = 1381;
// The four group ids are 3 apart: channel n has 10111 + 3 * n, so channel 3 gives 10120. This
// holds for the groups only, not for the channel controls that follow.
inline constexpr uint32_t IDC_COMM_CH0_GROUP = 10111;
inline constexpr uint32_t IDC_COMM_CH1_GROUP = 10114;
inline constexpr uint32_t IDC_COMM_CH2_GROUP = 10117;
inline constexpr uint32_t IDC_COMM_CH3_GROUP = 10120;
// From here on the channels have no common step. Use, auto, port and baud are 10047, 10048, 10049,
// 10050 on channel 0, but 10077, 10080, 10082, 10085 on channel 1. Code that loops over channels
// needs a table of these constants, not arithmetic.
inline constexpr uint32_t IDC_COMM_CH0_USE = 10047;
inline constexpr uint32_t IDC_COMM_CH1_USE = 10077;
inline constexpr uint32_t IDC_COMM_CH2_USE = 10087;
inline constexpr uint32_t IDC_COMM_CH3_USE = 10096;
inline constexpr uint32_t IDC_COMM_CH0_AUTO = 10048;
inline constexpr uint32_t IDC_COMM_CH1_AUTO = 10080;
inline constexpr uint32_t IDC_COMM_CH2_AUTO = 10089;
inline constexpr uint32_t IDC_COMM_CH3_AUTO = 10098;
// The port and baud labels are uneven too: the baud label is 3 above the port label on channel 0
// (10123, 10126) and 4 above it on channels 1 to 3.
inline constexpr uint32_t IDC_COMM_CH0_PORT_LABEL = 10123;
inline constexpr uint32_t IDC_COMM_CH1_PORT_LABEL = 10130;
inline constexpr uint32_t IDC_COMM_CH2_PORT_LABEL = 10138;
inline constexpr uint32_t IDC_COMM_CH3_PORT_LABEL = 10148;
inline constexpr uint32_t IDC_COMM_CH0_BAUD_LABEL = 10126;
inline constexpr uint32_t IDC_COMM_CH1_BAUD_LABEL = 10134;
inline constexpr uint32_t IDC_COMM_CH2_BAUD_LABEL = 10142;
inline constexpr uint32_t IDC_COMM_CH3_BAUD_LABEL = 10152;
inline constexpr uint32_t IDC_COMM_CH0_PORT = 10049;
inline constexpr uint32_t IDC_COMM_CH1_PORT = 10082;
inline constexpr uint32_t IDC_COMM_CH2_PORT = 10092;
inline constexpr uint32_t IDC_COMM_CH3_PORT = 10100;
inline constexpr uint32_t IDC_COMM_CH0_BAUD = 10050;
inline constexpr uint32_t IDC_COMM_CH1_BAUD = 10085;
inline constexpr uint32_t IDC_COMM_CH2_BAUD = 10094;
inline constexpr uint32_t IDC_COMM_CH3_BAUD = 10103;
inline constexpr uint32_t IDC_COMM_DETECT = 10055;
inline constexpr uint32_t IDC_COMM_OK = 10045;
// The LAN half, with IDC_COMM_SERIAL_GROUP, fills 1381 to 1389 without a gap. Only
// IDC_COMM_LAN_USE lies outside, at 1340, between ids of the timer form.
inline constexpr uint32_t IDC_COMM_LAN_GROUP = 1382;
inline constexpr uint32_t IDC_COMM_LAN_USE = 1340;
inline constexpr uint32_t IDC_COMM_SERVER_LABEL = 1388;
inline constexpr uint32_t IDC_COMM_SERVER_ADDR = 1383;
inline constexpr uint32_t IDC_COMM_SEARCH_GROUP = 1385;
inline constexpr uint32_t IDC_COMM_SEARCH_STATE = 1386;
inline constexpr uint32_t IDC_COMM_SEARCH = 1384;
inline constexpr uint32_t IDC_COMM_LOCAL_LABEL = 1389;
inline constexpr uint32_t IDC_COMM_LOCAL_LIST = 1387;

// CDebugMsgDlg, dialog 317; send rows 1..5
inline constexpr uint32_t IDC_DEBUG_RX_AREA = 10053;
inline constexpr uint32_t IDC_DEBUG_SEND_GROUP = 10396;
inline constexpr uint32_t IDC_DEBUG_HEX_HEAD = 10397;
inline constexpr uint32_t IDC_DEBUG_TEXT_HEAD = 10398;
// Hex boxes and text fields alternate: row r has 10273 + 2 * (r - 1) for the box and one more for
// the text. Row 3 gives 10277 and 10278. Back from an id, (id - 10273) / 2 + 1 is the row, and an
// odd id is the hex box.
inline constexpr uint32_t IDC_DEBUG_ROW1_HEX = 10273;
inline constexpr uint32_t IDC_DEBUG_ROW2_HEX = 10275;
inline constexpr uint32_t IDC_DEBUG_ROW3_HEX = 10277;
inline constexpr uint32_t IDC_DEBUG_ROW4_HEX = 10279;
inline constexpr uint32_t IDC_DEBUG_ROW5_HEX = 10281;
inline constexpr uint32_t IDC_DEBUG_ROW1_TEXT = 10274;
inline constexpr uint32_t IDC_DEBUG_ROW2_TEXT = 10276;
inline constexpr uint32_t IDC_DEBUG_ROW3_TEXT = 10278;
inline constexpr uint32_t IDC_DEBUG_ROW4_TEXT = 10280;
inline constexpr uint32_t IDC_DEBUG_ROW5_TEXT = 10282;
// The send buttons do not follow that pattern. Their steps are 5, 5, 3 and 3, so the row of a
// pressed button has to be looked up by constant.
inline constexpr uint32_t IDC_DEBUG_ROW1_SEND = 10233;
inline constexpr uint32_t IDC_DEBUG_ROW2_SEND = 10238;
inline constexpr uint32_t IDC_DEBUG_ROW3_SEND = 10243;
inline constexpr uint32_t IDC_DEBUG_ROW4_SEND = 10246;
inline constexpr uint32_t IDC_DEBUG_ROW5_SEND = 10249;
// Directly after row 5's text field at 10282, so a range test for the row controls must end at
// 10282 or it takes in this one.
inline constexpr uint32_t IDC_DEBUG_AUTO_SEND = 10283;
inline constexpr uint32_t IDC_DEBUG_INTERVAL = 10284;
inline constexpr uint32_t IDC_DEBUG_MS_LABEL = 10399;
inline constexpr uint32_t IDC_DEBUG_DISPLAY_GROUP = 10400;
inline constexpr uint32_t IDC_DEBUG_AUTO_CLEAR = 10059;
inline constexpr uint32_t IDC_DEBUG_HEX_DISPLAY = 10060;
inline constexpr uint32_t IDC_DEBUG_RX_COUNT = 10061;
inline constexpr uint32_t IDC_DEBUG_TX_COUNT = 10062;
inline constexpr uint32_t IDC_DEBUG_RX_CLEAR = 10063;
inline constexpr uint32_t IDC_DEBUG_TX_CLEAR = 10064;
inline constexpr uint32_t IDC_DEBUG_CLEAR_AREA = 10065;
inline constexpr uint32_t IDC_DEBUG_RECEIVE = 10412;
inline constexpr uint32_t IDC_DEBUG_UPGRADE = 10413;
inline constexpr uint32_t IDC_DEBUG_EXIT = 10401;
// Lies among the timer form's ids, between IDC_TIMER_HARD_GROUP (1343) and IDC_TIMER_HARD_ON_USE
// (1345). A free-looking value in one group may be taken in another, so search the whole list
// before adding an id.
inline constexpr uint32_t IDC_DEBUG_BOARD_INFO = 1344;

// CSubWinDlg, dialog 314
inline constexpr uint32_t IDC_SUBWIN_SNAP = 10051;
inline constexpr uint32_t IDC_SUBWIN_DEFAULT_SIZE = 10052;
// The jump from 10052 to 10056 passes over ids of other dialogs: 10053 is IDC_DEBUG_RX_AREA and
// 10055 is IDC_COMM_DETECT.
inline constexpr uint32_t IDC_SUBWIN_FILL_WALL = 10056;
inline constexpr uint32_t IDC_SUBWIN_CLOSE = 10057;

// COpenWinSetupDlg, dialog 328
inline constexpr uint32_t IDC_OPENWIN_SOURCE = 10090;
// Each edit is followed by its spin, but the distance varies: 3 for X (10104, 10107), 4 for Y and
// W, 5 for H (10144, 10149). A spin's edit cannot be found by subtracting a fixed number.
inline constexpr uint32_t IDC_OPENWIN_X = 10104;
inline constexpr uint32_t IDC_OPENWIN_X_SPIN = 10107;
inline constexpr uint32_t IDC_OPENWIN_Y = 10127;
inline constexpr uint32_t IDC_OPENWIN_Y_SPIN = 10131;
inline constexpr uint32_t IDC_OPENWIN_W = 10135;
inline constexpr uint32_t IDC_OPENWIN_W_SPIN = 10139;
inline constexpr uint32_t IDC_OPENWIN_H = 10144;
inline constexpr uint32_t IDC_OPENWIN_H_SPIN = 10149;
inline constexpr uint32_t IDC_OPENWIN_COLOR = 10067;

// CImageAdjustDlg, dialog 318: group and row labels, then the step buttons (down, up) of each row
inline constexpr uint32_t IDC_IMAGE_EFFECT_GROUP = 10335;
inline constexpr uint32_t IDC_IMAGE_REPRO_GROUP = 10340;
inline constexpr uint32_t IDC_IMAGE_BALANCE_GROUP = 10343;
inline constexpr uint32_t IDC_IMAGE_BACKLIGHT_GROUP = 1391;
inline constexpr uint32_t IDC_IMAGE_MANUAL_LABEL = 1328;
inline constexpr uint32_t IDC_IMAGE_QUICK_LABEL = 1329;
// The eight labels from brightness to vertical size are 2 apart, so row i, counted from 0, has
// 10346 + 2 * i; vertical position, i = 5, gives 10356. The odd values between them belong to
// other dialogs, such as 10349 to IDC_KEYPAD_PLAY.
inline constexpr uint32_t IDC_IMAGE_BRIGHTNESS_LABEL = 10346;
inline constexpr uint32_t IDC_IMAGE_CONTRAST_LABEL = 10348;
inline constexpr uint32_t IDC_IMAGE_COLOR_LABEL = 10350;
inline constexpr uint32_t IDC_IMAGE_SHARPNESS_LABEL = 10352;
inline constexpr uint32_t IDC_IMAGE_HPOS_LABEL = 10354;
inline constexpr uint32_t IDC_IMAGE_VPOS_LABEL = 10356;
inline constexpr uint32_t IDC_IMAGE_HSIZE_LABEL = 10358;
inline constexpr uint32_t IDC_IMAGE_VSIZE_LABEL = 10360;
// From here the labels are consecutive, 10362 to 10368: red, green, blue for BRI, the same for
// BLK, then backlight. The step of 2 used by the rows above does not carry on.
inline constexpr uint32_t IDC_IMAGE_BRI_RED_LABEL = 10362;
inline constexpr uint32_t IDC_IMAGE_BRI_GREEN_LABEL = 10363;
inline constexpr uint32_t IDC_IMAGE_BRI_BLUE_LABEL = 10364;
inline constexpr uint32_t IDC_IMAGE_BLK_RED_LABEL = 10365;
inline constexpr uint32_t IDC_IMAGE_BLK_GREEN_LABEL = 10366;
inline constexpr uint32_t IDC_IMAGE_BLK_BLUE_LABEL = 10367;
inline constexpr uint32_t IDC_IMAGE_BACKLIGHT_LABEL = 10368;
// Down is the smaller id in each pair, but the distance to up varies: 2 for brightness, 3 for
// horizontal position, 4 for vertical size. The values between can belong to another dialog, as
// 10087 does to IDC_COMM_CH2_USE, so handle a pair by its two constants.
inline constexpr uint32_t IDC_IMAGE_BRIGHTNESS_DOWN = 10086;
inline constexpr uint32_t IDC_IMAGE_BRIGHTNESS_UP = 10088;
inline constexpr uint32_t IDC_IMAGE_CONTRAST_DOWN = 10091;
inline constexpr uint32_t IDC_IMAGE_CONTRAST_UP = 10093;
inline constexpr uint32_t IDC_IMAGE_COLOR_DOWN = 10099;
inline constexpr uint32_t IDC_IMAGE_COLOR_UP = 10101;
inline constexpr uint32_t IDC_IMAGE_SHARPNESS_DOWN = 10106;
inline constexpr uint32_t IDC_IMAGE_SHARPNESS_UP = 10108;
inline constexpr uint32_t IDC_IMAGE_HPOS_DOWN = 10110;
inline constexpr uint32_t IDC_IMAGE_HPOS_UP = 10113;
inline constexpr uint32_t IDC_IMAGE_VPOS_DOWN = 10116;
inline constexpr uint32_t IDC_IMAGE_VPOS_UP = 10119;
inline constexpr uint32_t IDC_IMAGE_HSIZE_DOWN = 10122;
inline constexpr uint32_t IDC_IMAGE_HSIZE_UP = 10125;
inline constexpr uint32_t IDC_IMAGE_VSIZE_DOWN = 10129;
inline constexpr uint32_t IDC_IMAGE_VSIZE_UP = 10133;
inline constexpr uint32_t IDC_IMAGE_BRI_RED_DOWN = 10068;
inline constexpr uint32_t IDC_IMAGE_BRI_RED_UP = 10072;
inline constexpr uint32_t IDC_IMAGE_BRI_GREEN_DOWN = 10075;
inline constexpr uint32_t IDC_IMAGE_BRI_GREEN_UP = 10076;
inline constexpr uint32_t IDC_IMAGE_BRI_BLUE_DOWN = 10081;
inline constexpr uint32_t IDC_IMAGE_BRI_BLUE_UP = 10084;
// The widest pair: down is 10079 and up is 10137. Down even lies below IDC_IMAGE_BRI_BLUE_DOWN
// (10081), so sorting by id does not give the order of the rows.
inline constexpr uint32_t IDC_IMAGE_BLK_RED_DOWN = 10079;
inline constexpr uint32_t IDC_IMAGE_BLK_RED_UP = 10137;
inline constexpr uint32_t IDC_IMAGE_BLK_GREEN_DOWN = 10141;
inline constexpr uint32_t IDC_IMAGE_BLK_GREEN_UP = 10146;
inline constexpr uint32_t IDC_IMAGE_BLK_BLUE_DOWN = 10151;
inline constexpr uint32_t IDC_IMAGE_BLK_BLUE_UP = 10156;
// This pair overlaps its neighbours: 10153 falls between the down and up of BLK blue (10151,
// 10156), and IDC_IMAGE_LOCAL_RESET (10157) falls between this pair's own two ids.
inline constexpr uint32_t IDC_IMAGE_QUICK_DOWN = 10153;
inline constexpr uint32_t IDC_IMAGE_QUICK_UP = 10159;
inline constexpr uint32_t IDC_IMAGE_BACKLIGHT_DOWN = 10095;
inline constexpr uint32_t IDC_IMAGE_BACKLIGHT_UP = 10097;
inline constexpr uint32_t IDC_IMAGE_COLOR_RESET = 10161;
inline constexpr uint32_t IDC_IMAGE_LOCAL_RESET = 10157;
inline constexpr uint32_t IDC_IMAGE_VCC = 1392;
inline constexpr uint32_t IDC_IMAGE_PWM = 1393;
inline constexpr uint32_t IDC_IMAGE_EXIT = 10369;
inline constexpr uint32_t IDC_IMAGE_COLOR_BAR = 1327;

// CInterfaceSetupDlg, dialog 350
inline constexpr uint32_t IDC_IFACE_LOGO_AREA = 10186;
// The labels of this dialog run from 10370 to 10374 in the order logo, name, units, rows, columns;
// only the preview label is apart, at 10402.
inline constexpr uint32_t IDC_IFACE_LOGO_LABEL = 10370;
inline constexpr uint32_t IDC_IFACE_LOGO_SELECT = 10179;
inline constexpr uint32_t IDC_IFACE_NAME_LABEL = 10371;
inline constexpr uint32_t IDC_IFACE_TITLE = 10178;
inline constexpr uint32_t IDC_IFACE_UNITS_LABEL = 10372;
inline constexpr uint32_t IDC_IFACE_ROWS = 10180;
inline constexpr uint32_t IDC_IFACE_ROWS_LABEL = 10373;
inline constexpr uint32_t IDC_IFACE_COLS = 10181;
inline constexpr uint32_t IDC_IFACE_COLS_LABEL = 10374;
inline constexpr uint32_t IDC_IFACE_PREVIEW_LABEL = 10402;
inline constexpr uint32_t IDC_IFACE_PREVIEW = 10184;
inline constexpr uint32_t IDC_IFACE_MODE_15X15 = 1398;
inline constexpr uint32_t IDC_IFACE_MODE_7X31 = 1399;
inline constexpr uint32_t IDC_IFACE_BOARD_TYPE = 10414;
inline constexpr uint32_t IDC_IFACE_UNIT_COLORS = 10408;
inline constexpr uint32_t IDC_IFACE_OK = 10185;
// Matters for command handling only: looking up 10182 among the dialog's controls finds nothing,
// so enabling, captions and layout go through IDC_IFACE_OK.
inline constexpr uint32_t IDC_IFACE_OK_ALIAS = 10182; // no control; a second command id of OK
// Same value as IDC_SPLICE_NOTE in dialog 374. The one text row for 1380 serves this box, which is
// why the note's caption needs its reset there.
inline constexpr uint32_t IDC_IFACE_SKIP_LOGIN = 1380;

// CBoardTypeDlg, dialog 376; radios for board types "0" .. "4"
inline constexpr uint32_t IDC_BOARD_TYPE_A = 10415;
// The letters stand for digits: the type is the id minus 10415, so D, 10418, is type "3". The five
// ids must stay consecutive for that sum to hold. The value just below, 10414, is
// IDC_IFACE_BOARD_TYPE of another dialog.
inline constexpr uint32_t IDC_BOARD_TYPE_B = 10416;
inline constexpr uint32_t IDC_BOARD_TYPE_C = 10417;
inline constexpr uint32_t IDC_BOARD_TYPE_D = 10418;
inline constexpr uint32_t IDC_BOARD_TYPE_E = 10419;
inline constexpr uint32_t IDC_BOARD_OK = 10425;

// CUnitColorMgrDlg, dialog 372
inline constexpr uint32_t IDC_UNITCOLOR_BAR = 1336;
// 1337, between this and the bar's 1336, is IDC_TIMER_HARD_ON_TIME, so these two do not form a
// range.
inline constexpr uint32_t IDC_UNITCOLOR_ENABLE = 1338;

// CKeypadFuncDlg, dialog 370
inline constexpr uint32_t IDC_KEYPAD_GROUP = 1394;
// The twelve key ids are all odd and rise unevenly from 10315 to 10359. Values between them are
// used elsewhere, such as 10316 for IDC_SUBTITLE_SIZE_LABEL and 10321 for IDC_OTHER_NOSIGNAL_BLUE,
// so a range test does not single out the keys.
inline constexpr uint32_t IDC_KEYPAD_MENU = 10315;
inline constexpr uint32_t IDC_KEYPAD_UP = 10317;
inline constexpr uint32_t IDC_KEYPAD_INPUT = 10319;
inline constexpr uint32_t IDC_KEYPAD_LEFT = 10323;
inline constexpr uint32_t IDC_KEYPAD_ENTER = 10331;
inline constexpr uint32_t IDC_KEYPAD_RIGHT = 10337;
inline constexpr uint32_t IDC_KEYPAD_PLAY = 10349;
inline constexpr uint32_t IDC_KEYPAD_DOWN = 10351;
inline constexpr uint32_t IDC_KEYPAD_EXIT = 10353;
inline constexpr uint32_t IDC_KEYPAD_PAUSE = 10355;
inline constexpr uint32_t IDC_KEYPAD_PREVIOUS = 10357;
inline constexpr uint32_t IDC_KEYPAD_NEXT = 10359;
inline constexpr uint32_t IDC_KEYPAD_SN_GROUP = 1395;
// Same value as IDC_SPLICE_WIDTH in dialog 374; which one is meant depends on the dialog.
inline constexpr uint32_t IDC_KEYPAD_SERIAL = 10293;
inline constexpr uint32_t IDC_KEYPAD_SEND = 1397;
inline constexpr uint32_t IDC_KEYPAD_NOTE = 1396;

// CFrameSetupDlg, dialog 351
inline constexpr uint32_t IDC_FRAME_ENABLE = 10199;
inline constexpr uint32_t IDC_FRAME_H_LABEL = 10237;
// The sliders and the apply button are consecutive, 10202 to 10204, but the labels are not beside
// them: 10237 goes with 10202 and 10242 with 10203.
inline constexpr uint32_t IDC_FRAME_H_SLIDER = 10202;
inline constexpr uint32_t IDC_FRAME_V_LABEL = 10242;
inline constexpr uint32_t IDC_FRAME_V_SLIDER = 10203;
inline constexpr uint32_t IDC_FRAME_APPLY = 10204;

// CMatrixSetupDlg, dialog 343
inline constexpr uint32_t IDC_MATRIX_MANUAL_GROUP = 10375;
inline constexpr uint32_t IDC_MATRIX_OUTPUT_GRID = 10158;
inline constexpr uint32_t IDC_MATRIX_TAB_PLACE = 10160;
inline constexpr uint32_t IDC_MATRIX_MANUAL_STATE = 10376;
// Forward, reverse and linkage are 10270 to 10272. The ids on both sides belong elsewhere: 10269
// is IDC_HDMIFORM_CONFIG and 10273 is IDC_DEBUG_ROW1_HEX.
inline constexpr uint32_t IDC_MATRIX_FORWARD = 10270;
inline constexpr uint32_t IDC_MATRIX_REVERSE = 10271;
inline constexpr uint32_t IDC_MATRIX_LINKAGE = 10272;
inline constexpr uint32_t IDC_MATRIX_OK = 10267;

// CMatrixVideoSetupForm, dialog 345
inline constexpr uint32_t IDC_AVFORM_PROTOCOL = 10162;
// The AV, VGA and HDMI forms hold the same kinds of control, yet no id occurs in two of them, so
// an id alone tells which of the three forms it came from. A control added to one form should keep
// this.
inline constexpr uint32_t IDC_AVFORM_INPUTS = 10163;
inline constexpr uint32_t IDC_AVFORM_ADDRESS = 10164;
inline constexpr uint32_t IDC_AVFORM_DELAY = 10165;
inline constexpr uint32_t IDC_AVFORM_CONFIG = 10168;
// Labels, unlike fields, are regular across the three forms: 10377 + 5 * form + row, with AV 0,
// VGA 1, HDMI 2 and rows in the order protocol, inputs, address, delay, config. The HDMI delay
// label is 10377 + 10 + 3 = 10390.
inline constexpr uint32_t IDC_AVFORM_PROTOCOL_LABEL = 10377;
inline constexpr uint32_t IDC_AVFORM_INPUTS_LABEL = 10378;
inline constexpr uint32_t IDC_AVFORM_ADDRESS_LABEL = 10379;
inline constexpr uint32_t IDC_AVFORM_DELAY_LABEL = 10380;
inline constexpr uint32_t IDC_AVFORM_CONFIG_LABEL = 10381;
inline constexpr uint32_t IDC_AVFORM_RENAME = 10070;

// CMatrixVgaSetupForm, dialog 346
inline constexpr uint32_t IDC_VGAFORM_PROTOCOL = 10173;
inline constexpr uint32_t IDC_VGAFORM_INPUTS = 10174;
inline constexpr uint32_t IDC_VGAFORM_ADDRESS = 10175;
inline constexpr uint32_t IDC_VGAFORM_DELAY = 10176;
// The first four VGA fields are each 11 above their AV counterparts, but config is 100 above
// (10168, 10268) and rename 107 above (10070, 10177).
inline constexpr uint32_t IDC_VGAFORM_CONFIG = 10268;
inline constexpr uint32_t IDC_VGAFORM_PROTOCOL_LABEL = 10382;
inline constexpr uint32_t IDC_VGAFORM_INPUTS_LABEL = 10383;
inline constexpr uint32_t IDC_VGAFORM_ADDRESS_LABEL = 10384;
inline constexpr uint32_t IDC_VGAFORM_DELAY_LABEL = 10385;
inline constexpr uint32_t IDC_VGAFORM_CONFIG_LABEL = 10386;
inline constexpr uint32_t IDC_VGAFORM_RENAME = 10177;

// CMatrixHdmiSetupForm, dialog 347
inline constexpr uint32_t IDC_HDMIFORM_PROTOCOL = 10166;
// 10169, not 10167, follows the protocol id, because 10168 is the AV form's config. So the HDMI
// protocol is 4 above the AV one while inputs, address and delay are 6 above.
inline constexpr uint32_t IDC_HDMIFORM_INPUTS = 10169;
inline constexpr uint32_t IDC_HDMIFORM_ADDRESS = 10170;
inline constexpr uint32_t IDC_HDMIFORM_DELAY = 10171;
inline constexpr uint32_t IDC_HDMIFORM_CONFIG = 10269;
inline constexpr uint32_t IDC_HDMIFORM_PROTOCOL_LABEL = 10387;
inline constexpr uint32_t IDC_HDMIFORM_INPUTS_LABEL = 10388;
inline constexpr uint32_t IDC_HDMIFORM_ADDRESS_LABEL = 10389;
inline constexpr uint32_t IDC_HDMIFORM_DELAY_LABEL = 10390;
inline constexpr uint32_t IDC_HDMIFORM_CONFIG_LABEL = 10391;
inline constexpr uint32_t IDC_HDMIFORM_RENAME = 10172;

// CMatrixReNameDlg, dialog 327
inline constexpr uint32_t IDC_RENAME_GRID = 1; // created at run time over the template's frame static
// In this dialog 1 is the grid, although IDC_OK has the same value, so the button that is pressed
// needs an id of its own, 10039.
inline constexpr uint32_t IDC_RENAME_ENTER = 10039;

// COtherSeupDlg, dialog 353
inline constexpr uint32_t IDC_OTHER_NOSIGNAL_GROUP = 10341;
// The settings of this dialog come in blocks: a group, two choices and an apply button. The ids
// inside a block are mostly scattered, here 10321 and 10325 with apply at 10234, so each block is
// best handled by its constants.
inline constexpr uint32_t IDC_OTHER_NOSIGNAL_BLUE = 10321;
inline constexpr uint32_t IDC_OTHER_NOSIGNAL_BLACK = 10325;
inline constexpr uint32_t IDC_OTHER_NOSIGNAL_APPLY = 10234;
inline constexpr uint32_t IDC_OTHER_SWAP_GROUP = 10344;
inline constexpr uint32_t IDC_OTHER_SWAP_OFF = 10333;
inline constexpr uint32_t IDC_OTHER_SWAP_ON = 10339;
inline constexpr uint32_t IDC_OTHER_SWAP_APPLY = 10240;
inline constexpr uint32_t IDC_OTHER_VGAAUTO_GROUP = 10347;
inline constexpr uint32_t IDC_OTHER_VGAAUTO_OFF = 10342;
inline constexpr uint32_t IDC_OTHER_VGAAUTO_ON = 10345;
inline constexpr uint32_t IDC_OTHER_VGAAUTO_APPLY = 10244;
inline constexpr uint32_t IDC_OTHER_QUALITY_GROUP = 10404;
inline constexpr uint32_t IDC_OTHER_QUALITY_STANDARD = 10406;
inline constexpr uint32_t IDC_OTHER_QUALITY_ENHANCE = 10407;
inline constexpr uint32_t IDC_OTHER_QUALITY_APPLY = 10405;
// The logo block and the effect group have the largest ids here. They exceed 32767, so a signed
// 16-bit variable would turn 40132 into -25404; keep ids in uint32_t or at least an unsigned
// 16-bit type.
inline constexpr uint32_t IDC_OTHER_LOGO_GROUP = 40124;
inline constexpr uint32_t IDC_OTHER_LOGO_SPLICE = 40121;
inline constexpr uint32_t IDC_OTHER_LOGO_NO_SPLICE = 40122;
inline constexpr uint32_t IDC_OTHER_LOGO_APPLY = 40123;
inline constexpr uint32_t IDC_OTHER_EFFECT_GROUP = 40132;
inline constexpr uint32_t IDC_OTHER_EFFECT_STANDARD = 10409;
inline constexpr uint32_t IDC_OTHER_EFFECT_COLORFUL = 10410;
inline constexpr uint32_t IDC_OTHER_EFFECT_APPLY = 10411; // no text row: reads "应用" in both languages

// CPanelSetupDlg, dialog 354
inline constexpr uint32_t IDC_PANEL_TI_GROUP = 10009;
inline constexpr uint32_t IDC_PANEL_TI_0 = 10215;
inline constexpr uint32_t IDC_PANEL_TI_1 = 10216;
// Follows IDC_PANEL_TI_1 directly, so the id minus 10215 gives the position 2 and not the 10 of
// the name.
inline constexpr uint32_t IDC_PANEL_TI_10 = 10217;
inline constexpr uint32_t IDC_PANEL_TI_APPLY = 10218;
inline constexpr uint32_t IDC_PANEL_AB_GROUP = 10010;
inline constexpr uint32_t IDC_PANEL_AB_A = 10219;
inline constexpr uint32_t IDC_PANEL_AB_B = 10220;
inline constexpr uint32_t IDC_PANEL_AB_APPLY = 10221;
inline constexpr uint32_t IDC_PANEL_TYPE_GROUP = 10011;
inline constexpr uint32_t IDC_PANEL_TYPE_LG_SD = 10253;
// The four type choices are not a range: from 10253 to 10258 there are also IDC_ADMIN_OK (10254)
// and this block's own apply button (10256). List the four constants when testing or clearing
// them.
inline constexpr uint32_t IDC_PANEL_TYPE_LG_HD = 10255;
inline constexpr uint32_t IDC_PANEL_TYPE_SAM_SD = 10257;
inline constexpr uint32_t IDC_PANEL_TYPE_SAM_HD = 10258;
inline constexpr uint32_t IDC_PANEL_TYPE_APPLY = 10256;
inline constexpr uint32_t IDC_PANEL_BURNIN_GROUP = 10012;
inline constexpr uint32_t IDC_PANEL_BURNIN_OFF = 10228;
inline constexpr uint32_t IDC_PANEL_BURNIN_ON = 10235;
inline constexpr uint32_t IDC_PANEL_BURNIN_APPLY = 10241;
inline constexpr uint32_t IDC_PANEL_LOGO_GROUP = 10013;
inline constexpr uint32_t IDC_PANEL_LOGO_OFF = 10245;
inline constexpr uint32_t IDC_PANEL_LOGO_ON = 10247;
inline constexpr uint32_t IDC_PANEL_LOGO_APPLY = 10250;
inline constexpr uint32_t IDC_PANEL_MIRROR_GROUP = 10014;
// The mirror ids 10259, 10261 and 10263 alternate with those of the temperature dialog, where
// 10260, 10262 and 10264 are off, on and auto.
inline constexpr uint32_t IDC_PANEL_MIRROR_OFF = 10259;
inline constexpr uint32_t IDC_PANEL_MIRROR_ON = 10261;
inline constexpr uint32_t IDC_PANEL_MIRROR_APPLY = 10263;
inline constexpr uint32_t IDC_PANEL_RESET_ALL = 10266;

// CSceneSeupDlg, dialog 352
inline constexpr uint32_t IDC_SCENE_LIST = 10205;
// The working controls of this dialog fill 10205 to 10214 in order, from the list to the loop stop
// button. Their labels are kept apart, at 10330, 10332 and 10334.
inline constexpr uint32_t IDC_SCENE_MINI = 10206;
inline constexpr uint32_t IDC_SCENE_SAVE = 10207;
// A control of dialog 352. The constants that extend this name, such as IDC_SCENE_RENAME_LABEL,
// belong to dialog 356 and are not parts of this control.
inline constexpr uint32_t IDC_SCENE_RENAME = 10208;
inline constexpr uint32_t IDC_SCENE_LOAD = 10209;
inline constexpr uint32_t IDC_SCENE_START_LABEL = 10330;
inline constexpr uint32_t IDC_SCENE_START = 10210;
inline constexpr uint32_t IDC_SCENE_END_LABEL = 10332;
inline constexpr uint32_t IDC_SCENE_END = 10211;
inline constexpr uint32_t IDC_SCENE_INTERVAL_LABEL = 10334;
inline constexpr uint32_t IDC_SCENE_INTERVAL = 10212;
inline constexpr uint32_t IDC_SCENE_LOOP_START = 10213;
inline constexpr uint32_t IDC_SCENE_LOOP_STOP = 10214;

// CSceneRenameDlg, dialog 356
inline constexpr uint32_t IDC_SCENE_RENAME_LABEL = 10336;
inline constexpr uint32_t IDC_SCENE_RENAME_EDIT = 10248;
inline constexpr uint32_t IDC_SCENE_RENAME_CHANGE = 10251;
inline constexpr uint32_t IDC_SCENE_RENAME_EXIT = 10338;

// CSoftewareDialDlg, dialog 355
inline constexpr uint32_t IDC_DIAL_GROUP = 10015;
inline constexpr uint32_t IDC_DIAL_CODE_LABEL = 10016;
inline constexpr uint32_t IDC_DIAL_CODE = 10222;
inline constexpr uint32_t IDC_DIAL_APPLY = 10226;
inline constexpr uint32_t IDC_DIAL_READ_CODE = 10227;
inline constexpr uint32_t IDC_DIAL_CREATE_CODE = 10231;
inline constexpr uint32_t IDC_DIAL_CLOSE_MENU = 10236;
inline constexpr uint32_t IDC_DIAL_RESET = 10230;
inline constexpr uint32_t IDC_DIAL_NOTE_GROUP = 10021;
inline constexpr uint32_t IDC_DIAL_NOTE1 = 10022;
inline constexpr uint32_t IDC_DIAL_NOTE2 = 10023;
inline constexpr uint32_t IDC_DIAL_NOTE3 = 10024;
// The first three notes are 10022 to 10024 but the fourth is 10403, so a loop that counts up from
// note 1 does not reach it.
inline constexpr uint32_t IDC_DIAL_NOTE4 = 10403;

// CSoftUpdateForm, dialog 342
inline constexpr uint32_t IDC_UPDATE_LOAD_GROUP = 10000;
// This id, the load group's 10000 and the send group's 10002 are also the values of the
// IDC_NAV_..._PANE constants at the end. The parent window must be known before any of the three
// is acted on.
inline constexpr uint32_t IDC_UPDATE_PATH_LABEL = 10001;
inline constexpr uint32_t IDC_UPDATE_DISK_STATE = 10285;
inline constexpr uint32_t IDC_UPDATE_FILE_PATH = 10286;
inline constexpr uint32_t IDC_UPDATE_SELECT = 10239;
inline constexpr uint32_t IDC_UPDATE_COPY = 10287;
inline constexpr uint32_t IDC_UPDATE_SEND_GROUP = 10002;
inline constexpr uint32_t IDC_UPDATE_UPGRADE = 10288;
inline constexpr uint32_t IDC_UPDATE_NOTE = 10003;
inline constexpr uint32_t IDC_UPDATE_NOTE1 = 10004;
inline constexpr uint32_t IDC_UPDATE_NOTE2 = 10005;
inline constexpr uint32_t IDC_UPDATE_NOTE3 = 10006;
inline constexpr uint32_t IDC_UPDATE_NOTE4 = 10007;

// CSpcialShapedSpliceDlg, dialog 374 (no text rows: its captions stay as the template has them)
inline constexpr uint32_t IDC_SPLICE_PARAM_GROUP = 1367;
// Apart from the four size and start fields, this dialog fills 1357 to 1380 without a gap, so a
// new control cannot get an id inside that run.
inline constexpr uint32_t IDC_SPLICE_USE_LABEL = 1368;
inline constexpr uint32_t IDC_SPLICE_USE = 1357;
inline constexpr uint32_t IDC_SPLICE_FORM_LABEL = 1369;
inline constexpr uint32_t IDC_SPLICE_FORM = 1358;
inline constexpr uint32_t IDC_SPLICE_WIDTH_LABEL = 1370;
// Of the four fields 10293 to 10296 only the height's 10294 is unique. The width shares its value
// with IDC_KEYPAD_SERIAL, the row start with IDC_LOGIN_PASSWORD and the column start with
// IDC_MODIFY_OLD.
inline constexpr uint32_t IDC_SPLICE_WIDTH = 10293;
inline constexpr uint32_t IDC_SPLICE_HEIGHT_LABEL = 1371;
inline constexpr uint32_t IDC_SPLICE_HEIGHT = 10294;
inline constexpr uint32_t IDC_SPLICE_ROW_LABEL = 1372;
inline constexpr uint32_t IDC_SPLICE_ROW_START = 10295;
inline constexpr uint32_t IDC_SPLICE_COL_LABEL = 1373;
inline constexpr uint32_t IDC_SPLICE_COL_START = 10296;
inline constexpr uint32_t IDC_SPLICE_APPLY = 1379;
inline constexpr uint32_t IDC_SPLICE_FINE_GROUP = 1374;
// These labels go position, size for horizontal and then for vertical. The image dialog has both
// positions before both sizes, so a row index from one does not fit the other.
inline constexpr uint32_t IDC_SPLICE_HPOS_LABEL = 1375;
inline constexpr uint32_t IDC_SPLICE_HSIZE_LABEL = 1376;
inline constexpr uint32_t IDC_SPLICE_VPOS_LABEL = 1377;
inline constexpr uint32_t IDC_SPLICE_VSIZE_LABEL = 1378;
inline constexpr uint32_t IDC_SPLICE_FINE_FIRST = 1359; // eight fine-adjustment buttons, 1359 .. 1366
// Inclusive: a loop needs id <= 1366 to reach all eight buttons, and the id minus 1359 is the
// index 0 to 7. IDC_SPLICE_PARAM_GROUP follows at once, at 1367.
inline constexpr uint32_t IDC_SPLICE_FINE_LAST = 1366;
inline constexpr uint32_t IDC_SPLICE_NOTE = 1380; // shares its id with the login-skip box; reset after translation

// CSubtitleFuncDlg, dialog 348
inline constexpr uint32_t IDC_SUBTITLE_ON = 10187;
inline constexpr uint32_t IDC_SUBTITLE_OFF = 10188;
inline constexpr uint32_t IDC_SUBTITLE_SYNC = 10189;
inline constexpr uint32_t IDC_SUBTITLE_PLAY = 10190;
inline constexpr uint32_t IDC_SUBTITLE_PAUSE = 10191;
inline constexpr uint32_t IDC_SUBTITLE_PAUSE_LABEL = 10314;
inline constexpr uint32_t IDC_SUBTITLE_PAUSE_POS = 10147;
// Labels from size to background are 2 apart while their controls are consecutive, so the control
// is 10192 + (label - 10316) / 2; for the background label, 10324, that is 10196. The pause
// position (10147) and the delay (10201) fall outside this rule.
inline constexpr uint32_t IDC_SUBTITLE_SIZE_LABEL = 10316;
inline constexpr uint32_t IDC_SUBTITLE_SIZE = 10192;
inline constexpr uint32_t IDC_SUBTITLE_POS_LABEL = 10318;
inline constexpr uint32_t IDC_SUBTITLE_POS = 10193;
inline constexpr uint32_t IDC_SUBTITLE_COLOR_LABEL = 10320;
inline constexpr uint32_t IDC_SUBTITLE_COLOR = 10194;
inline constexpr uint32_t IDC_SUBTITLE_SPEED_LABEL = 10322;
inline constexpr uint32_t IDC_SUBTITLE_SPEED = 10195;
inline constexpr uint32_t IDC_SUBTITLE_BACKGROUND_LABEL = 10324;
inline constexpr uint32_t IDC_SUBTITLE_BACKGROUND = 10196;
inline constexpr uint32_t IDC_SUBTITLE_DELAY_LABEL = 10326;
inline constexpr uint32_t IDC_SUBTITLE_DELAY = 10201;
inline constexpr uint32_t IDC_SUBTITLE_TEXT = 10197;
inline constexpr uint32_t IDC_SUBTITLE_SEND = 10198;

// CTempCtrlDlg, dialog 358
inline constexpr uint32_t IDC_TEMP_OFF = 10260;
inline constexpr uint32_t IDC_TEMP_ON = 10262;
// Off, on and auto are 2 apart, and the level follows auto directly at 10265, so a test for the
// three modes must not simply run on to the end.
inline constexpr uint32_t IDC_TEMP_AUTO = 10264;
inline constexpr uint32_t IDC_TEMP_LABEL = 10008;
inline constexpr uint32_t IDC_TEMP_LEVEL = 10265;

// CTimerFuncForm, dialog 373
inline constexpr uint32_t IDC_TIMER_SOFT_GROUP = 1341;
inline constexpr uint32_t IDC_TIMER_SOFT_ON = 1334;
// For both soft timers the time field is the switch's id minus 3: 1334 gives 1331 for on, and 1335
// gives 1332 for off.
inline constexpr uint32_t IDC_TIMER_SOFT_ON_TIME = 1331;
inline constexpr uint32_t IDC_TIMER_SOFT_OFF = 1335;
inline constexpr uint32_t IDC_TIMER_SOFT_OFF_TIME = 1332;
inline constexpr uint32_t IDC_TIMER_SOFT_APPLY = 1333;
inline constexpr uint32_t IDC_TIMER_HARD_GROUP = 1343;
inline constexpr uint32_t IDC_TIMER_HARD_ON_GROUP = 1348;
inline constexpr uint32_t IDC_TIMER_HARD_ON_USE = 1345;
inline constexpr uint32_t IDC_TIMER_HARD_ON_TIME = 1337;
inline constexpr uint32_t IDC_TIMER_HARD_ON_ONCE = 1346;
inline constexpr uint32_t IDC_TIMER_HARD_ON_DAILY = 1347;
inline constexpr uint32_t IDC_TIMER_HARD_ON_APPLY = 1354;
inline constexpr uint32_t IDC_TIMER_HARD_OFF_GROUP = 1350;
// The use, once and daily ids are 6 above those of the on timer (1345, 1346, 1347), but the time
// is only 2 above and apply 1 above. Code shared by both timers should therefore be given the ids
// and not an offset.
inline constexpr uint32_t IDC_TIMER_HARD_OFF_USE = 1351;
inline constexpr uint32_t IDC_TIMER_HARD_OFF_TIME = 1339;
inline constexpr uint32_t IDC_TIMER_HARD_OFF_ONCE = 1352;
inline constexpr uint32_t IDC_TIMER_HARD_OFF_DAILY = 1353;
inline constexpr uint32_t IDC_TIMER_HARD_OFF_APPLY = 1355;
inline constexpr uint32_t IDC_TIMER_CLOCK_GROUP = 1349;
inline constexpr uint32_t IDC_TIMER_CLOCK = 1356;
inline constexpr uint32_t IDC_TIMER_SHOW_CLOCK = 1390;

// Child windows of the main frame's bars
inline constexpr uint32_t IDC_NAV_SOURCE_PANE = 10000;
// 10000 to 10002 are reused from the update form, which is a different parent. A text looked up by
// id alone would come from the same row for a pane and for that form's control.
inline constexpr uint32_t IDC_NAV_MATRIX_PANE = 10001;
inline constexpr uint32_t IDC_NAV_EXT_PANE = 10002;
inline constexpr uint32_t IDC_NAV_TREE = 5;
// Again the value of IDC_OK. A notification with id 1 from the bar concerns this control, so code
// shared with dialogs must not take it for an OK button.
inline constexpr uint32_t IDC_EXT_TABS = 1;
