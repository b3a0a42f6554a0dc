// Ids of the message-table texts that are not command labels, and of the few fixed string resources.
// Command labels are looked up by their command id (res/command_ids.h). Plain constants, any thread.
#pragma once

#include <cstdint>

// Subtitle options: position, colour, size, speed, background
inline constexpr uint32_t IDS_SUBTITLE_POS_TOP = 40000;
inline constexpr uint32_t IDS_SUBTITLE_POS_MID = 40001;
inline constexpr uint32_t IDS_SUBTITLE_POS_BOTTOM = 40002;
inline constexpr uint32_t IDS_SUBTITLE_COLOR_FIRST = 40003; // red .. clarity, 40003 .. 40012
inline constexpr uint32_t IDS_SUBTITLE_COLOR_LAST = 40012;
inline constexpr uint32_t IDS_SUBTITLE_SIZE_FIRST = 40013; // 1TYPE .. 7TYPE, 40013 .. 40019
inline constexpr uint32_t IDS_SUBTITLE_SIZE_LAST = 40019;
inline constexpr uint32_t IDS_SUBTITLE_SPEED_SLOW = 40020;
inline constexpr uint32_t IDS_SUBTITLE_SPEED_MEDIUM = 40021;
inline constexpr uint32_t IDS_SUBTITLE_SPEED_FAST = 40022;
inline constexpr uint32_t IDS_SUBTITLE_BACKGROUND_ON = 40023;
inline constexpr uint32_t IDS_SUBTITLE_BACKGROUND_OFF = 40024;

// Frame page labels, firmware page texts, matrix rename grid heads
inline constexpr uint32_t IDS_FRAME_HORIZONTAL = 40025;
inline constexpr uint32_t IDS_FRAME_VERTICAL = 40026;
inline constexpr uint32_t IDS_UPDATE_NO_DISK = 40027;
inline constexpr uint32_t IDS_UPDATE_SELECT_FILE = 40028;
inline constexpr uint32_t IDS_RENAME_HEAD_ID = 40030;
inline constexpr uint32_t IDS_RENAME_HEAD_OLD = 40031;
inline constexpr uint32_t IDS_RENAME_HEAD_NEW = 40032;

// Setting.ini defaults and key names (their texts are part of that file's format)
inline constexpr uint32_t IDS_AV_INPUT_NAME = 40033;
inline constexpr uint32_t IDS_VGA_INPUT_NAME = 40034;
inline constexpr uint32_t IDS_HDMI_INPUT_NAME = 40035;
inline constexpr uint32_t IDS_WINDOW_TITLE_KEY = 40050;
inline constexpr uint32_t IDS_WINDOW_TITLE_DEFAULT = 40051;
inline constexpr uint32_t IDS_MATRIX_CONFIG_DEFAULT = 40102;
inline constexpr uint32_t IDS_MATRIX_CONFIG_MANUAL = 40103;
inline constexpr uint32_t IDS_MATRIX_CONFIG_KEY = 40104;
inline constexpr uint32_t IDS_CYCLE_ONE_BY_ONE = 40143;
inline constexpr uint32_t IDS_CYCLE_ALL_PANELS = 40144;

// Login and password messages (seven leading blanks)
inline constexpr uint32_t IDS_LOGIN_NO_PASSWORD = 40036;
inline constexpr uint32_t IDS_LOGIN_OK = 40037;
inline constexpr uint32_t IDS_PASSWORD_RESET = 40038;
inline constexpr uint32_t IDS_PASSWORD_WRONG = 40039;
inline constexpr uint32_t IDS_PASSWORD_EMPTY = 40040;
inline constexpr uint32_t IDS_PASSWORD_MISMATCH = 40041;
inline constexpr uint32_t IDS_PASSWORD_CHANGED = 40042;
inline constexpr uint32_t IDS_PASSWORD_OLD_WRONG = 40043;
// A reset or a change whose store write failed: the passwords are not what the operator was told.
inline constexpr uint32_t IDS_PASSWORD_NOT_SAVED = 40044;

// The interface setup's logo: the chosen file cannot be read, is no picture, or could not be stored.
inline constexpr uint32_t IDS_LOGO_UNREADABLE = 40240;
inline constexpr uint32_t IDS_LOGO_NOT_PICTURE = 40241;
inline constexpr uint32_t IDS_LOGO_NOT_SAVED = 40242;
// A board type that Setting.ini did not take: the program stays as it is.
inline constexpr uint32_t IDS_BOARD_TYPE_NOT_SAVED = 40243;
// A change that Setting.ini did not take: it stays in force until the program ends.
inline constexpr uint32_t IDS_SETTINGS_NOT_SAVED = 40244;
// A language that Setting.ini did not take would be lost by the restart: the program stays as it is.
inline constexpr uint32_t IDS_LANGUAGE_NOT_SAVED = 40245;

// The debug window's auto-send interval: outside 100..10000, or no number at all.
inline constexpr uint32_t IDS_INTERVAL_RANGE = 40200;
inline constexpr uint32_t IDS_INTERVAL_NOT_INTEGER = 40201;
// The server address box: a field was given more than 255 and holds 255 instead.
inline constexpr uint32_t IDS_ADDRESS_FIELD_RANGE = 40202;

// Status panes and link state
inline constexpr uint32_t IDS_STATUS_UNITS_PREFIX = 40047;
inline constexpr uint32_t IDS_NO_SERIAL_PORT = 40048;
inline constexpr uint32_t IDS_STATUS_MATRIX_PREFIX = 40049;
inline constexpr uint32_t IDS_COMM_CLOSED = 40052;
inline constexpr uint32_t IDS_COMM_OPEN = 40053;
inline constexpr uint32_t IDS_COMM_CLOSE_LABEL = 40054;
inline constexpr uint32_t IDS_COMM_OPEN_LABEL = 40055;
inline constexpr uint32_t IDS_STATUS_COMM_INITIAL = 40056;
inline constexpr uint32_t IDS_STATUS_COMM_PREFIX = 40057;
inline constexpr uint32_t IDS_STATUS_UNITS_INITIAL = 40058;
inline constexpr uint32_t IDS_STATUS_MATRIX_INITIAL = 40059;
inline constexpr uint32_t IDS_CONNECTING = 40125;
inline constexpr uint32_t IDS_BOARD_TYPE_PREFIX = 40141;

// Ribbon categories, panels and labels
inline constexpr uint32_t IDS_CATEGORY_FUNCTION = 40060;
inline constexpr uint32_t IDS_CATEGORY_SETTING = 40061;
inline constexpr uint32_t IDS_PANEL_SPLICE = 40063;
inline constexpr uint32_t IDS_PANEL_IMAGE = 40064;
inline constexpr uint32_t IDS_PANEL_OPERATE = 40065;
inline constexpr uint32_t IDS_PANEL_USER = 40066;
inline constexpr uint32_t IDS_PANEL_SYSTEM = 40067;
inline constexpr uint32_t IDS_PANEL_OTHER = 40068;
inline constexpr uint32_t IDS_CONTEXT_TAB_APPLY = 40091;
inline constexpr uint32_t IDS_PANEL_EXT_SHORTCUTS = 40085;
inline constexpr uint32_t IDS_PANEL_MATRIX_SHORTCUTS = 40101;
inline constexpr uint32_t IDS_PANEL_SOURCES = 40090;
inline constexpr uint32_t IDS_PANEL_MATRIX_CYCLE = 40105;
inline constexpr uint32_t IDS_LABEL_MATRIX_PORT = 40109;
inline constexpr uint32_t IDS_LABEL_SCREEN_PORT = 40106;
inline constexpr uint32_t IDS_PANEL_MATRIX_ID = 40107;
inline constexpr uint32_t IDS_PANEL_MATRIX_FAST_SWITCH = 40110;
inline constexpr uint32_t IDS_PANEL_MATRIX_RENAME = 40112;
inline constexpr uint32_t IDS_CYCLE_STOP = 40120;

// Navigation-bar pages
inline constexpr uint32_t IDS_NAV_SCREEN_SOURCES = 40069;
inline constexpr uint32_t IDS_NAV_MATRIX_INPUTS = 40070;
inline constexpr uint32_t IDS_NAV_EXTENSIONS = 40071;

// Matrix setup tabs
inline constexpr uint32_t IDS_MATRIX_TAB_VIDEO = 40082;
inline constexpr uint32_t IDS_MATRIX_TAB_VGA = 40083;
inline constexpr uint32_t IDS_MATRIX_TAB_HDMI = 40084;

// Interface setup preview list
inline constexpr uint32_t IDS_PREVIEW_OFF = 40092;
inline constexpr uint32_t IDS_PREVIEW_ON = 40093;

// Server search states
inline constexpr uint32_t IDS_SEARCH_RUNNING = 40126;
inline constexpr uint32_t IDS_SEARCH_SUCCESS = 40127;
inline constexpr uint32_t IDS_SEARCH_FAILURE = 40128;
inline constexpr uint32_t IDS_SEARCH_HINT = 40129;
inline constexpr uint32_t IDS_SEARCH_UNUSED = 40130;

// Accessible names of controls that show no text: the application button and the spin arrows
inline constexpr uint32_t IDS_MAIN_MENU = 40260;
inline constexpr uint32_t IDS_SPIN_UP = 40261;
inline constexpr uint32_t IDS_SPIN_DOWN = 40262;

// Fixed string resources (not in the text tables)
inline constexpr uint32_t IDS_OLE_INIT_FAILED = 100;    // "OLE Init Fail"
inline constexpr uint32_t IDR_MAINFRAME = 128;          // document template strings, classic menu
inline constexpr uint32_t IDS_OUTLOOK_BAR = 258;        // "Outlookbar"
inline constexpr uint32_t IDS_STYLE_BUTTON = 286;       // "Style"
inline constexpr uint32_t IDS_STYLE_TOOLTIP = 287;      // "Modify Style"
inline constexpr uint32_t IDS_STYLE_DESCRIPTION = 288;  // "Select Style"
inline constexpr uint32_t IDS_APP_TITLE = 57344;        // "Vexilo"
