// Resource ids of the Editor: icons, dialog templates, accelerator tables,
// menus, controls and commands. One list for the whole program; each
// window's code adds its ids here.
#pragma once

// Icons.
#define IDI_EDITOR 103

// Dialog templates.
#define IDD_VALUE_INPUT 101
#define IDD_STRING_INPUT 102
#define IDD_STAGE_EDIT 104
#define IDD_BUSY 132

// Accelerator tables: the stage editor and whole-record lists (105), lists
// inside a record (108).
#define IDR_ACCEL_STAGE 105

// Strings. String 1 names the program ("EDITOR"; the Game's reads "GAME").
#define IDS_PROGRAM_KIND 1

// Controls.
#define IDC_OK 1000
#define IDC_CANCEL 1001
#define IDC_INPUT 1003
#define IDC_CANVAS 1006
#define IDC_HSCROLL 1008
#define IDC_VSCROLL 1009
#define IDC_INPUT_SPIN 1011
#define IDC_BUSY_TEXT 1017
#define IDC_DLG_ICON 1075

// Commands of accelerator tables 105 and 108.
#define ID_LIST_COPY 40001
#define ID_LIST_APPEND 40002
#define ID_STAGE_NEW_KEY 40003
#define ID_STAGE_OPEN_KEY 40004
#define ID_STAGE_SAVE_KEY 40005
#define ID_TEST_PLAY_KEY 40006
#define ID_LIST_PASTE 40007
#define ID_LIST_CLEAR 40008
#define ID_LIST_CUT 40009
#define ID_REDO_KEY 40010
#define ID_UNDO_KEY 40011
#define ID_LIST_DELETE 40032
#define ID_LIST_INSERT 40033
#define ID_STAGE_EDIT_D 40162
#define ID_STAGE_EDIT_SPACE 40163
#define ID_TEST_PLAY_F5 40165
// Test play: this stage (menu, toolbar) and the whole game (menu, key,
// toolbar).
#define ID_TEST_PLAY 40060
#define ID_TEST_PLAY_TOOL 40081
#define ID_TEST_PLAY_ALL 40131
#define ID_TEST_PLAY_ALL_KEY 40133
#define ID_TEST_PLAY_ALL_TOOL 40134
