// The shot (209) and sword (224) command dialogs as data: their binding
// tables, the new-command defaults, the enabling rules, the item lists of
// "取得アイテム" and the shot preview's source cell. The
// Win32 dialogs (command_shot_dlgs_win32.*) read these; nothing here
// includes windows.h.
#pragma once
#include <string>

#include "common/containers.h"
#include "editor/data/command.h"
#include "editor/sheets/command_bindings.h"
#include "editor/sheets/sheet_rules.h"

enum { kIdShotDlg = 209, kIdSwordDlg = 224 };

// Controls the dialogs handle besides their tables' rows.
enum {
  kIdShotGraphic = 1036,
  kIdShotPick = 1446,
  kIdShotPreview = 1070,
  kIdShotFormation = 12641,
  kIdShotMoveType = 1265,
  kIdShotAimTarget = 1063,
  kIdShotPosByAngle = 1062,
  kIdShotFormLabel0 = 1151,  // 1151..1153 formation, 1154..1156 move type
  kIdShotMoveLabel0 = 1154,
  kIdCmdSound = 1131,
  kIdCmdTime = 1113,
  kIdSwordType = 1221,
  kIdItemSource = 1270,
  kIdItemEntry = 12640,
};
// The formation's and the move type's parameter edits, in order.
extern const int kShotFormEditIds[3];
extern const int kShotMoveEditIds[3];

const cCommandDlgTables& ShotDlgTables();
const cCommandDlgTables& SwordDlgTables();

// A new ショット or ソード (kind 11 or 12): its defaults, in a command that
// holds a shot block.
void ShotNewDefaults(cEdCommand& cmd);
void SwordNewDefaults(cEdCommand& cmd);

// {id, enabled} of the controls the dialog's check boxes and the item
// source govern, from the block's values (the sword has only the faction
// and item rules).
void ShotDlgEnables(const cEdShot& shot, bool sword, cEnableList& out);

// Numbered names of the item entries (1 and up) of the palette an item
// source names: 1 the common palette, 2 the open stage; 0 none.
void ItemEntryNames(cVector<std::string>& out, int source);

// The 16 x 16 cell of the shot sheet (bmp\Shot.bmp: columns of 30 cells,
// 32 dots apart) that graphic n shows; false for a number off the sheet.
enum { kShotGraphicMax = 119 };
bool ShotPreviewCell(int n, int& x, int& y);
