// Command ids of the ribbon, the status panes, the menus and the visual styles, and the frame's timer id.
// Constants only; usable from any thread.
#pragma once

#include <cstdint>

// Function category
inline constexpr uint32_t ID_WALL_SPLICE = 32771;
inline constexpr uint32_t ID_WALL_SINGLE = 32772;
inline constexpr uint32_t ID_IMAGE_AUTO_ADJUST = 32781;
inline constexpr uint32_t ID_IMAGE_STILL = 32827;
inline constexpr uint32_t ID_IMAGE_ADJUST = 32782;
inline constexpr uint32_t ID_COMM_OPEN_CLOSE = 32828;
inline constexpr uint32_t ID_DEVICE_SAVE = 32829;
inline constexpr uint32_t ID_DEVICE_VERSION = 32825;
inline constexpr uint32_t ID_POWER_ON = 32786;
inline constexpr uint32_t ID_POWER_OFF = 32787;

// Setting category
inline constexpr uint32_t ID_SETUP_COMM = 32788;
inline constexpr uint32_t ID_SETUP_INTERFACE = 32789;
inline constexpr uint32_t ID_SETUP_MATRIX = 32790;
inline constexpr uint32_t ID_USER_ADMIN = 32791;
inline constexpr uint32_t ID_LANGUAGE_SWITCH = 32798;
inline constexpr uint32_t ID_DEBUG_WINDOW = 32797;
inline constexpr uint32_t ID_APP_ABOUT = 57664;
inline constexpr uint32_t ID_APP_EXIT = 57665;
inline constexpr uint32_t ID_INTERFACE_RESET = 32843;

// Extension shortcuts (pages of the extension bar)
inline constexpr uint32_t ID_PAGE_SUBTITLE = 40072;
inline constexpr uint32_t ID_PAGE_SCENE = 40073;
inline constexpr uint32_t ID_PAGE_FRAME = 40074;
inline constexpr uint32_t ID_PAGE_OTHER = 40075;
inline constexpr uint32_t ID_PAGE_UPGRADE = 40076;
inline constexpr uint32_t ID_PAGE_TEMPERATURE = 40077;
inline constexpr uint32_t ID_PAGE_PANEL = 40078;
inline constexpr uint32_t ID_PAGE_DIAL = 40079;
inline constexpr uint32_t ID_PAGE_TIMER = 32879;
inline constexpr uint32_t ID_PAGE_KEYPAD = 40081;

// Matrix shortcuts
inline constexpr uint32_t ID_MATRIX_SWITCH_ALL = 40111;
inline constexpr uint32_t ID_MATRIX_RENAME = 40113;
inline constexpr uint32_t ID_MATRIX_ID_SWITCH = 40108;
inline constexpr uint32_t ID_CYCLE_START_PORT = 40094;
inline constexpr uint32_t ID_CYCLE_END_PORT = 40095;
inline constexpr uint32_t ID_CYCLE_SELECT_PORTS = 40096;
inline constexpr uint32_t ID_CYCLE_CLEAR_PORTS = 40097;
inline constexpr uint32_t ID_CYCLE_INTERVAL = 40098;
inline constexpr uint32_t ID_CYCLE_RUN = 40100;
inline constexpr uint32_t ID_CYCLE_MODE = 40142;

// Input sources
inline constexpr uint32_t ID_SOURCE_VIDEO = 40086;
inline constexpr uint32_t ID_SOURCE_VIDEO1 = 32889;
inline constexpr uint32_t ID_SOURCE_VIDEO2 = 40133;
inline constexpr uint32_t ID_SOURCE_VIDEO3 = 40134;
inline constexpr uint32_t ID_SOURCE_VIDEO4 = 40135;
inline constexpr uint32_t ID_SOURCE_VIDEO5 = 40136;
inline constexpr uint32_t ID_SOURCE_VGA = 40087;
inline constexpr uint32_t ID_SOURCE_DVI = 40088;
inline constexpr uint32_t ID_SOURCE_HDMI = 40089;
inline constexpr uint32_t ID_SOURCE_HDMI1 = 32890;
inline constexpr uint32_t ID_SOURCE_HDMI2 = 40137;
inline constexpr uint32_t ID_SOURCE_YPBPR = 40139;
inline constexpr uint32_t ID_SOURCE_DP = 40138;

// Commands of the classic menu only (never issued while the ribbon is shown)
inline constexpr uint32_t ID_WINDOW_NEW = 32773;
inline constexpr uint32_t ID_WINDOW_SHOW = 32774;
inline constexpr uint32_t ID_WINDOW_HIDE = 32775;
inline constexpr uint32_t ID_WINDOW_CLOSE = 32776;
inline constexpr uint32_t ID_WINDOW_STATUS = 32777;
inline constexpr uint32_t ID_WINDOW_MINIMIZE = 32823;
inline constexpr uint32_t ID_WINDOW_MAXIMIZE = 32824;
inline constexpr uint32_t ID_WINDOW_FIT = 32830;
inline constexpr uint32_t ID_SPECIAL_SPLICE = 32880;

// Status panes; the four clickable ones issue their id as a command
inline constexpr uint32_t ID_STATUS_COMM = 32846;
inline constexpr uint32_t ID_STATUS_UNITS = 32817;
inline constexpr uint32_t ID_STATUS_MATRIX = 32818;
inline constexpr uint32_t ID_STATUS_BOARD_TYPE = 32891;
inline constexpr uint32_t ID_STATUS_SPACER = 120;
inline constexpr uint32_t ID_STATUS_CLOCK = 121;

// Frame commands
inline constexpr uint32_t ID_OUTLOOK_BAR = 32796;
inline constexpr uint32_t ID_TRAY_RESTORE = 32803;
inline constexpr uint32_t ID_TRAY_EXIT = 32804;

// Visual styles: the whole range selects a style; the Style menu offers the four below
inline constexpr uint32_t ID_LOOK_FIRST = 32831;
inline constexpr uint32_t ID_LOOK_LAST = 32846;
inline constexpr uint32_t ID_LOOK_BLUE = 32836;
inline constexpr uint32_t ID_LOOK_BLACK = 32837;
inline constexpr uint32_t ID_LOOK_SILVER = 32838;
inline constexpr uint32_t ID_LOOK_AQUA = 32839;

// Ribbon context categories (their ids are the texts of their captions)
inline constexpr uint32_t ID_CONTEXT_EXT_SHORTCUTS = 40085;
inline constexpr uint32_t ID_CONTEXT_MATRIX_SHORTCUTS = 40101;

// Frame timer: the version-and-clock pane, every 500 ms
inline constexpr int IDT_STATUS_CLOCK = 1;
