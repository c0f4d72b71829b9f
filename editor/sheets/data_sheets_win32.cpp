/*
 * Opens the block, character and item data sheets and tracks which one is current. Each
 * constructor registers its sheet in StageEditState, sets OpenDataSheet and clears the other two
 * kinds. Each destructor clears only what still points at itself. The Open template resolves the
 * entry by mode, deletes the slot's old sheet, writes the edit state, disables the other windows
 * and creates the new sheet. ConnectDataSheetHooks installs lambdas into StageEditUiHooks so the
 * stage editor can open sheets for placed cells and palette entries.
 */
#include "editor/sheets/data_sheets_win32.h"

#include <new>

#include "common/out_of_memory.h"
#include "editor/data/editor_globals.h"
#include "editor/sheets/chara_flow_page_win32.h"
#include "editor/sheets/chara_group_wnd_win32.h"
#include "editor/sheets/condition_text.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/stage_edit_state.h"
#include "editor/shell/stage_edit_wnd_win32.h"

// Three slots per kind, indexed by DataSheetSlotOfMode.
cDataSheetSlots DataSheetSlots;

// Example: the common entry mode gives 1, the default entry mode gives 2, and placed or stage
// entries give 0.
int DataSheetSlotOfMode(int mode) { return mode == kEditCommonEntry ? 1 : mode == kEditDefaultEntry ? 2 : 0; }

cBlockDataSheet::cBlockDataSheet(cWnd* owner, cWndList* list) : cDataSheet<cEdBlock>(owner, list) {
  StageEditState.m_lpCurBlockSheet = this;
  OpenDataSheet = kOpenSheetBlock;
  StageEditState.m_lpCurCharaSheet = nullptr;
  StageEditState.m_lpCurItemSheet = nullptr;
}

cBlockDataSheet::~cBlockDataSheet() {
  // Clears only while still registered, because a later sheet's constructor may already have
  // replaced or cleared the pointer.
  if (StageEditState.m_lpCurBlockSheet == this) StageEditState.m_lpCurBlockSheet = nullptr;
  if (OpenDataSheet == kOpenSheetBlock) OpenDataSheet = kOpenSheetNone;
}

int cBlockDataSheet::Create() {
  const cPageBindings<cEdBlock>* tables[] = {&BlockPageBindings()};
  return CreatePages(tables, 1, "ブロックデータ", EditConfig.m_nBlockSheetTab);
}

cCharaDataSheet::cCharaDataSheet(cWnd* owner, cWndList* list) : cDataSheet<cEdChara>(owner, list) {
  StageEditState.m_lpCurCharaSheet = this;
  OpenDataSheet = kOpenSheetChara;
  StageEditState.m_lpCurBlockSheet = nullptr;
  StageEditState.m_lpCurItemSheet = nullptr;
}

cCharaDataSheet::~cCharaDataSheet() {
  if (StageEditState.m_lpCurCharaSheet == this) StageEditState.m_lpCurCharaSheet = nullptr;
  if (OpenDataSheet == kOpenSheetChara) OpenDataSheet = kOpenSheetNone;
}

int cCharaDataSheet::Create() {
  const cPageBindings<cEdChara>* tables[] = {&CharaBasicBindings(), &CharaGraphicBindings(),
                                             &CharaStatusBindings()};
  // The three binding pages are built first. The flow page is added by hand, so the sheet is
  // finished with CreateSheet rather than CreatePages.
  if (!BuildPages(tables, 3)) return 0;
  // Tab 4: the flows of the working copy.
  auto* flows = new (std::nothrow) cCharaFlowPage(kFlowPageSheetTab, this, nullptr, 0, 0, m_lpParent);
  if (!flows) {
    OutOfMemory();
    // Returns 0 as a failed BuildPages would, so Open deletes the sheet and enables the windows
    // again.
    return 0;
  }
  AddPage(flows, 1);
  // Whenever the sheet calls m_fnStepped, the flow page reloads from the first page's working
  // copy. Without a first page, nothing is loaded.
  m_fnStepped = [this, flows] {
    if (FirstPage()) flows->LoadEntry(FirstPage()->m_Work);
  };
  return CreateSheet("キャラデータ", EditConfig.m_nCharaSheetTab);
}

cItemDataSheet::cItemDataSheet(cWnd* owner, cWndList* list) : cDataSheet<cEdItem>(owner, list) {
  StageEditState.m_lpCurItemSheet = this;
  OpenDataSheet = kOpenSheetItem;
  StageEditState.m_lpCurBlockSheet = nullptr;
  StageEditState.m_lpCurCharaSheet = nullptr;
}

cItemDataSheet::~cItemDataSheet() {
  if (StageEditState.m_lpCurItemSheet == this) StageEditState.m_lpCurItemSheet = nullptr;
  if (OpenDataSheet == kOpenSheetItem) OpenDataSheet = kOpenSheetNone;
}

int cItemDataSheet::Create() {
  const cPageBindings<cEdItem>* tables[] = {&ItemBasicBindings(), &ItemEffectBindings()};
  return CreatePages(tables, 2, "アイテムデータ", EditConfig.m_nItemSheetTab);
}

namespace {

cEdBlock* EntryOf(cEdBlock*, int mode, int index) {
  // Default mode ignores index and always returns the project's default record.
  if (mode == kEditDefaultEntry) return &PrjOptionData.m_DefBlock;
  cVector<cEdBlock>& list = mode == kEditCommonEntry ? CommonPalette.m_vBlockPal : EditStage.m_vBlockPal;
  // An index outside the palette gives null, and Open then fails before touching any state.
  return list.InRange(index) ? &list[index] : nullptr;
}
cEdChara* EntryOf(cEdChara*, int mode, int index) {
  if (mode == kEditDefaultEntry) return &PrjOptionData.m_DefChara;
  cVector<cEdChara>& list = mode == kEditCommonEntry ? CommonPalette.m_vCharaPal : EditStage.m_vCharaPal;
  return list.InRange(index) ? &list[index] : nullptr;
}
cEdItem* EntryOf(cEdItem*, int mode, int index) {
  if (mode == kEditDefaultEntry) return &PrjOptionData.m_DefItem;
  cVector<cEdItem>& list = mode == kEditCommonEntry ? CommonPalette.m_vItemPal : EditStage.m_vItemPal;
  return list.InRange(index) ? &list[index] : nullptr;
}
// Returning a reference lets Open both read and assign the edit pointer of that record type.
cEdBlock*& EditPointer(cEdBlock*) { return StageEditState.m_lpEditBlock; }
cEdChara*& EditPointer(cEdChara*) { return StageEditState.m_lpEditChara; }
cEdItem*& EditPointer(cEdItem*) { return StageEditState.m_lpEditItem; }

template <class Sheet, class Rec>
Sheet* Open(int mode, int index, Sheet** slot, cWnd* owner) {
  cStageEditState& st = StageEditState;
  // Placed mode uses the edit pointer already set, so a null pointer opens nothing. The null casts
  // only choose the overload for Rec.
  Rec* entry = mode == kEditPlaced ? EditPointer(static_cast<Rec*>(nullptr))
                                   : EntryOf(static_cast<Rec*>(nullptr), mode, index);
  if (!entry) return nullptr;
  // The old sheet goes first: its closing handler enables the windows
  // again and clears the edit pointers.
  SafeDelete(*slot);
  // Written after SafeDelete, so the old sheet's clean-up cannot clear the new edit pointer.
  st.m_nEditMode = mode;
  EditPointer(static_cast<Rec*>(nullptr)) = entry;
  // The selected index changes only for stage and common entries; placed and default modes keep
  // the old one.
  if (mode == kEditStageEntry || mode == kEditCommonEntry) st.m_nSelIndex = index;
  WndList.EnableAll(0);
  Sheet* sheet = new (std::nothrow) Sheet(owner, &WndList);
  if (!sheet) {
    OutOfMemory();
    return nullptr;
  }
  *slot = sheet;
  // On a failed Create, the slot is emptied and the windows disabled above are enabled again.
  if (!sheet->Create()) {
    SafeDelete(*slot);
    WndList.EnableAll(1);
    return nullptr;
  }
  // Registers the sheet with the window list, which clears the slot when the user closes the
  // sheet.
  AddPageEntry(&WndList, sheet, slot);
  return sheet;
}

}  // namespace

cBlockDataSheet* OpenBlockSheet(int mode, int index, cBlockDataSheet** slot, cWnd* owner) {
  return Open<cBlockDataSheet, cEdBlock>(mode, index, slot, owner);
}

cCharaDataSheet* OpenCharaSheet(int mode, int index, cCharaDataSheet** slot, cWnd* owner) {
  return Open<cCharaDataSheet, cEdChara>(mode, index, slot, owner);
}

cItemDataSheet* OpenItemSheet(int mode, int index, cItemDataSheet** slot, cWnd* owner) {
  return Open<cItemDataSheet, cEdItem>(mode, index, slot, owner);
}

int OpenPaletteEntrySheet(int kind, int mode, int index, cWnd* owner) {
  const int s = DataSheetSlotOfMode(mode);
  // Any other kind opens nothing and gives 0.
  if (kind == kEntryBlock) return OpenBlockSheet(mode, index, &DataSheetSlots.m_lpBlock[s], owner) != nullptr;
  if (kind == kEntryChara) return OpenCharaSheet(mode, index, &DataSheetSlots.m_lpChara[s], owner) != nullptr;
  if (kind == kEntryItem) return OpenItemSheet(mode, index, &DataSheetSlots.m_lpItem[s], owner) != nullptr;
  return 0;
}

void ConnectDataSheetHooks() {
  StageEditUiHooks.m_pOpenCellSheet = [](int kind) {
    cStageEditWnd* wnd = CurStageEditWnd;
    // Placed cells always use slot 0 with index 0, and the lambda returns as soon as one sheet
    // opens.
    if (kind == kEntryBlock && OpenBlockSheet(kEditPlaced, 0, &DataSheetSlots.m_lpBlock[0], wnd)) return;
    if (kind == kEntryChara && OpenCharaSheet(kEditPlaced, 0, &DataSheetSlots.m_lpChara[0], wnd)) return;
    if (kind == kEntryItem && OpenItemSheet(kEditPlaced, 0, &DataSheetSlots.m_lpItem[0], wnd)) return;
    // A sheet that could not be opened counts as closed at once.
    if (!wnd) return;
    if (kind == kEntryBlock) wnd->OnBlockSheetClosed();
    if (kind == kEntryChara) wnd->OnCharaSheetClosed();
    if (kind == kEntryItem) wnd->OnItemSheetClosed();
  };
  StageEditUiHooks.m_pOpenEntrySheet = [](int kind, int mode, int index) {
    return OpenPaletteEntrySheet(kind, mode, index, CurStageEditWnd);
  };
  StageEditUiHooks.m_pShowGroupWnd = ShowCharaGroupWnd;
  StageEditUiHooks.m_pRedrawGroupWnd = RedrawCharaGroupWnd;
}
