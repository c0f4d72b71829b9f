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

// The database pages' item dialogs: one sword position (223 "ソードの位置")
// and one effect frame (236 "アニメ"), with their controls.
#define IDD_SWORD_POS 223
#define IDD_EFFECT_FRAME 236
#define IDC_EFFECT_FRAME_CELL 1202
#define IDC_EFFECT_FRAME_CELL_SPIN 1203
#define IDC_EFFECT_FRAME_TIME 1204
#define IDC_EFFECT_FRAME_TIME_SPIN 1205
#define IDC_SWORD_POS_DIR 1128
#define IDC_SWORD_POS_OFS_X 1040
#define IDC_SWORD_POS_OFS_X_SPIN 1045
#define IDC_SWORD_POS_FLIP_X 1053
#define IDC_SWORD_POS_OFS_Y 1048
#define IDC_SWORD_POS_OFS_Y_SPIN 1049
#define IDC_SWORD_POS_FLIP_Y 1055
#define IDC_SWORD_POS_WIDTH 11210
#define IDC_SWORD_POS_WIDTH_SPIN 11212
#define IDC_SWORD_POS_HEIGHT 11211
#define IDC_SWORD_POS_HEIGHT_SPIN 11166
#define IDC_SWORD_POS_SRC_X 1216
#define IDC_SWORD_POS_SRC_X_SPIN 1217
#define IDC_SWORD_POS_SRC_Y 1218
#define IDC_SWORD_POS_SRC_Y_SPIN 1219
#define IDC_SWORD_POS_TIME 1113
#define IDC_SWORD_POS_TIME_SPIN 1114
