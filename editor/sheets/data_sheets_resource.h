// Template ids of the data sheets' pages, the character group window and
// the graphic picker (data_sheets.rc).
#pragma once

#define IDD_BLOCK_DATA 137
#define IDD_CHARA_BASIC 140
#define IDD_CHARA_STATUS 143
#define IDD_CHARA_GRAPHIC 200
#define IDD_CHARA_GROUP 271
#define IDD_GRAPHIC_PICKER 276

// The condition chooser, the condition dialogs, the key condition dialog and
// the command chooser; the bare command dialog stands in for the parameter
// dialogs not built yet (an id of this work's own range).
#define IDD_COND_CHOOSER 170
#define IDD_COND_COMMON_VAR 196
#define IDD_COND_STAGE_VAR 197
#define IDD_COND_CHARA_VAR 218
#define IDD_COND_STATUS 269
#define IDD_COND_STATUS2 274
#define IDD_COND_STATUS3 275
#define IDD_COND_DISTANCE 219
#define IDD_KEY_COND 204
#define IDD_COMMAND_CHOOSER 205
#define IDD_COMMAND_BARE 23520
#define IDD_CHARA_FLOW 201

// The movement command dialogs (kinds 1 to 10; 273 runs the class of 262)
// and the summon command dialogs (kinds 13 to 15).
#define IDD_CMD_WAIT 207
#define IDD_CMD_LINE_MOVE 208
#define IDD_CMD_GROUND_MOVE 259
#define IDD_CMD_CIRCLE_MOVE 260
#define IDD_CMD_CHARGE_MOVE 261
#define IDD_CMD_HOMING_MOVE 214
#define IDD_CMD_AVOID_MOVE 262
#define IDD_CMD_NO_MOVE 273
#define IDD_CMD_TURN 263
#define IDD_CMD_JUMP 243
#define IDD_CMD_BLOCK_SUMMON 258
#define IDD_CMD_CHARA_SUMMON 256
#define IDD_CMD_ITEM_SUMMON 257

// Command dialogs of flows, stages and statuses, and of graphics, effects,
// sound and code.
#define IDD_CMD_FLOW_OP 225
#define IDD_CMD_STAGE_CLEAR 245
#define IDD_CMD_GAME_WAIT 244
#define IDD_CMD_MESSAGE 239
#define IDD_CMD_WARP 264
#define IDD_CMD_TARGET 265
#define IDD_CMD_STATUS 215
#define IDD_CMD_STATUS2 266
#define IDD_CMD_GET_ITEM 268
#define IDD_CMD_GRAPHIC 232
#define IDD_CMD_ANIME_SET 230
#define IDD_CMD_ANIME 227
#define IDD_CMD_EFFECT 234
#define IDD_CMD_CHARA_EFFECT 213
#define IDD_CMD_SCR_EFFECT 231
#define IDD_CMD_PICTURE 233
#define IDD_CMD_SCREEN_COLOR 238
#define IDD_CMD_BACK 240
#define IDD_CMD_SOUND 228
#define IDD_CMD_BGM 229
#define IDD_CMD_CODE 252

// The item data sheet's pages (202, 203), the item command chooser (216)
// and the item's flow-change dialog (217).
#define IDD_ITEM_BASIC 202
#define IDD_ITEM_EFFECT 203
#define IDD_ITEM_CMD_CHOOSER 216
#define IDD_ITEM_CMD_FLOW 217

// Shot and sword command dialogs.
#define IDD_CMD_SHOT 209
#define IDD_CMD_SWORD 224
