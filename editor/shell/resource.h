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

// ---- The stage editor window: menu, toolbar, status bar and its commands,
// and the new-stage dialog.
#define IDC_STATUS_BAR 1
#define IDC_TOOLBAR 124
#define IDR_MENU_STAGE 128
#define IDD_NEW_STAGE 247
#define IDC_NEW_TEMPLATE 1247
#define IDC_NEW_TEMPLATE_BROWSE 1248
#define IDC_NEW_PALETTE_SOURCE 1310
#define IDC_NEW_PALETTE_FILE 1311
#define IDC_NEW_PALETTE_BROWSE 1312
#define ID_STAGE_SETTINGS 40013
#define ID_KIND_BLOCK_TOOL 40048
#define ID_KIND_CHARA_TOOL 40049
#define ID_KIND_ITEM_TOOL 40050
#define ID_UNDO 40052
#define ID_REDO 40053
#define ID_KIND_BLOCK 40054
#define ID_KIND_CHARA 40055
#define ID_KIND_ITEM 40056
#define ID_CLEAR_BLOCKS 40057
#define ID_CLEAR_CHARAS 40058
#define ID_CLEAR_ITEMS 40059
#define ID_BMP_CONVERT 40061
#define ID_PRJ_OPTION 40062
#define ID_DATABASE 40063
#define ID_WORLD_MAP 40064
#define ID_STAGE_OPEN 40074
#define ID_STAGE_SAVE_AS 40076
#define ID_STAGE_SAVE 40077
#define ID_STAGE_NEW 40079
#define ID_STAGE_PALETTE_LOAD 40083
#define ID_STAGE_PALETTE_SAVE 40084
#define ID_STAGE_OPTION 40085
#define ID_EDIT_OPTION 40086
#define ID_SYSTEM 40122
#define ID_COMMON_PALETTE_SAVE 40129
#define ID_STAGE_CLOSE 40130
#define ID_VIEW_COMMON_PALETTE 40148
#define ID_VIEW_STAGE_PALETTE 40149
#define ID_VIEW_GROUP 40150
#define ID_CLEAR_ALL 40161

// ---- The world map editor (modeless 152 with menu 155 and popup 163), its
// chip palette 154 and event palette 158, the event dialog 161 and the
// settings dialog 153, with their commands and controls.
#define IDD_WORLD_MAP 152
#define IDD_WORLD_MAP_SETTING 153
#define IDD_MAP_CHIP_PALETTE 154
#define IDR_MENU_WORLD_MAP 155
#define IDD_EVENT_PALETTE 158
#define IDD_WORLD_EVENT 161
#define IDR_POPUP_WORLD_MAP 163
#define ID_WM_SAVE 40015
#define ID_WM_NEW 40028
#define ID_WM_CUT 40038
#define ID_WM_COPY 40039
#define ID_WM_PASTE 40040
#define ID_WM_DELETE 40043
#define ID_WM_KIND_EVENT 40050
#define ID_WM_EXIT 40055
#define ID_WM_SETTINGS 40056
#define ID_WM_CLEAR_CHIPS 40066
#define ID_WM_CLEAR_EVENTS 40068
#define ID_WM_KIND_CHIP_TOOL 40071
#define ID_WM_KIND_EVENT_TOOL 40072
#define ID_WM_KIND_CHIP 40073
#define ID_WM_EVENT_EDIT 50059
#define IDC_WM_EVENT_NAME 1002
#define IDC_WM_OPT_BEFORE 1035
#define IDC_WM_OPT_AUTO_NO 1036
#define IDC_WM_OPT_PLACED 1037
#define IDC_WM_GROUP 1053
#define IDC_WM_INSERT 1066
#define IDC_WM_DELETE 1067
#define IDC_WM_PREVIEW 1070
#define IDC_WM_EDIT 1226
#define IDC_WM_TEMPLATES 1241
#define IDC_WM_COUNT 11071
#define IDC_WM_GRAPHIC 1032
#define IDC_WM_TYPE 1033
#define IDC_WM_PASS 1036
#define IDC_WM_REPLAY 1037
#define IDC_WM_COND_WORLD 1242
#define IDC_WM_COND_WORLD_SPIN 1243
#define IDC_WM_GAME_CLEAR 1244
#define IDC_WM_WORLD_NO 1245
#define IDC_WM_WORLD_NO_SPIN 1246
#define IDC_WM_STAGE 1247
#define IDC_WM_STAGE_BROWSE 1248
#define IDC_WM_COND_VAR 1249
#define IDC_WM_RENAME 1250
#define IDC_WM_COND_VALUE 1251
#define IDC_WM_COND_VALUE_SPIN 1252
#define IDC_WM_COND_CMP 1253
#define IDC_WM_PAGES 1254
#define IDC_WM_WORLD_NAME 1255
#define IDC_WM_COND_SCORE 1256
#define IDC_WM_COND_SCORE_SPIN 1257
#define IDC_WMS_WIDTH 11210
#define IDC_WMS_WIDTH_SPIN 11212
#define IDC_WMS_HEIGHT 11211
#define IDC_WMS_HEIGHT_SPIN 11166
#define IDC_WMS_START_X 1213
#define IDC_WMS_START_X_SPIN 1214
#define IDC_WMS_START_Y 1215
#define IDC_WMS_START_Y_SPIN 1216
#define IDC_WMS_COLOR 1257
#define IDC_WMS_COLOR_SPIN 1258
#define IDC_WMS_PREVIEW 1259
#define IDC_WMS_USE_IMAGE 1035
#define IDC_WMS_IMAGE 1255
#define IDC_WMS_BROWSE 1256
#define IDC_WMS_CANVAS 1075
// ---- The project options sheet (pages 193, 146), the system settings sheet
// (pages 248, 277, 249, 250, 251, 272) and the bitmap conversion tool (188);
// templates in editor/tools/settings_dialogs.rc.
#define IDD_PRJ_INHERIT 146
#define IDD_BMP_CONVERT 188
#define IDD_PRJ_GENERAL 193
#define IDD_SYS_GENERAL 248
#define IDD_SYS_SOUND 249
#define IDD_SYS_STATUS 250
#define IDD_SYS_TERMS 251
#define IDD_SYS_INI 272
#define IDD_SYS_GAME 277

// ---- The palette windows (dialog 103, toolbar 122, menu 168, popup 179),
// the data move dialog, the stage settings pages and background dialog,
// and the stage and edit options, with their commands.
#define IDD_PALETTE 103
#define IDC_PALETTE_TOOLBAR 122
#define IDD_STAGE_BACK 136
#define IDD_DATA_MOVE 138
#define IDD_STAGE_BASIC 144
#define IDR_MENU_PALETTE 168
#define IDR_MENU_PALETTE_POPUP 179
#define IDD_EDIT_OPTION 194
#define IDD_STAGE_OPTION 195
#define IDD_STAGE_ADVANCED 241
#define IDD_STAGE_ADVANCED2 242
#define ID_PEN_PENCIL 40044
#define ID_PEN_LINE 40045
#define ID_PEN_RECT 40046
#define ID_PEN_FILL 40047
#define ID_PEN_EDIT 40087
#define ID_PALETTE_COUNT 40088
#define ID_PALETTE_MOVE 40089
#define ID_RCLICK_SHEET 40139
#define ID_RCLICK_MENU 40140
#define ID_PALETTE_EDIT 40141
#define ID_PALETTE_CUT 40142
#define ID_PALETTE_COPY 40143
#define ID_PALETTE_PASTE 40144
#define ID_PALETTE_DELETE 40145
#define ID_PALETTE_INSERT_NEW 40146
#define ID_PALETTE_INSERT_COPIED 40147
#define ID_PALETTE_APPEND_COPIED 40151
#define ID_PALETTE_APPEND_NEW 40152
