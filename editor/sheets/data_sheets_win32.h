// The block, chara and item data sheets ("ブロックデータ", "キャラデータ",
// "アイテムデータ") and how
// they are opened: on a placed cell (mode 0), a stage or common palette
// entry (modes 1 and 2) or the project default entry (mode 3).
#pragma once
#include "editor/sheets/sheet_page_win32.h"

// One page: cBlockDataPage (137).
class cBlockDataSheet : public cDataSheet<cEdBlock> {
 public:
  // Becomes StageEditState's current block sheet (the others are cleared).
  cBlockDataSheet(cWnd* owner, cWndList* list);
  ~cBlockDataSheet() override;
  // Builds the page, creates the sheet and opens the remembered tab.
  int Create();
};

// Pages 1-3: cCharaBasicPage (140), cCharaGraphicPage (200),
// cCharaStatusPage (143).
class cCharaDataSheet : public cDataSheet<cEdChara> {
 public:
  cCharaDataSheet(cWnd* owner, cWndList* list);
  ~cCharaDataSheet() override;
  int Create();
};

// Pages 1-2: cItemBasicPage (202), cItemEffectPage (203).
class cItemDataSheet : public cDataSheet<cEdItem> {
 public:
  cItemDataSheet(cWnd* owner, cWndList* list);
  ~cItemDataSheet() override;
  int Create();
};

// The opener's duties: sets the edit mode and (modes 1 to 3) the edit
// pointer and index, disables the other windows, deletes the sheet the
// slot holds, creates the new one into the slot (which the window list
// clears when the user closes it). Mode 0 expects the edit pointer set.
// The sheet, or null when it could not be made.
cBlockDataSheet* OpenBlockSheet(int mode, int index, cBlockDataSheet** slot, cWnd* owner);
cCharaDataSheet* OpenCharaSheet(int mode, int index, cCharaDataSheet** slot, cWnd* owner);
cItemDataSheet* OpenItemSheet(int mode, int index, cItemDataSheet** slot, cWnd* owner);

// The entry point of the palette windows and the project options: opens
// the sheet of kind (kEntryBlock, kEntryChara, kEntryItem) on entry index in mode, in
// the slot of that owner kind (DataSheetSlot). 1 when a sheet opened.
int OpenPaletteEntrySheet(int kind, int mode, int index, cWnd* owner);

// Slots by opener: 0 placed cells and stage palette, 1 common palette,
// 2 project default (until the project options hold their own).
struct cDataSheetSlots {
  cBlockDataSheet* m_lpBlock[3] = {};
  cCharaDataSheet* m_lpChara[3] = {};
  cItemDataSheet* m_lpItem[3] = {};
};
extern cDataSheetSlots DataSheetSlots;
int DataSheetSlotOfMode(int mode);

// The stage editor's hooks for the sheets of placed cells and for the
// group window; called once the stage editor window exists.
void ConnectDataSheetHooks();
