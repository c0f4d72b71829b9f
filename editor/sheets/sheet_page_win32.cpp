/*
 * Runs the block, chara and item data sheets as property sheets whose pages are generated from
 * binding tables. Each page keeps its own working copy m_Work of the edited record. Leaving a page
 * or changing a value copies it to the other pages through PropagateWorkingCopy, and Apply on the
 * first page commits it through CommitSheet. Only page 0 holds the palette copy that the arrows
 * step through and that the commit writes back. The anonymous-namespace overloads, picked by a
 * null record pointer, supply what differs between the kinds, and the templates are instantiated
 * once per kind at the end.
 */
#include "editor/sheets/sheet_page_win32.h"

#include <commctrl.h>
#include <windowsx.h>

#include <new>

#include "common/out_of_memory.h"
#include "editor/controls/list_setup_win32.h"
#include "editor/data/editor_globals.h"
#include "editor/sheets/db_combo.h"
#include "editor/sheets/graphic_picker_win32.h"
#include "editor/sheets/item_command_win32.h"
#include "editor/sheets/sheet_controls_win32.h"
#include "editor/sheets/sheet_entry.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/palette_draw_win32.h"
#include "editor/shell/stage_edit_state.h"
#include "editor/shell/stage_edit_wnd_win32.h"

namespace {

// ---- What differs between blocks and characters ----

cEdBlock*& EditPointer(const cEdBlock*) { return StageEditState.m_lpEditBlock; }
// A reference is returned so that StepFromWork can point the global edit pointer at the stepped
// entry.
cEdChara*& EditPointer(const cEdChara*) { return StageEditState.m_lpEditChara; }
cEdItem*& EditPointer(const cEdItem*) { return StageEditState.m_lpEditItem; }
// Any kind other than common, kPaletteNone included, yields the open stage's list.
cVector<cEdBlock>& PaletteOf(const cEdBlock*, int kind) {
  return kind == kPaletteCommon ? CommonPalette.m_vBlockPal : EditStage.m_vBlockPal;
}
cVector<cEdChara>& PaletteOf(const cEdChara*, int kind) {
  return kind == kPaletteCommon ? CommonPalette.m_vCharaPal : EditStage.m_vCharaPal;
}
cVector<cEdItem>& PaletteOf(const cEdItem*, int kind) {
  return kind == kPaletteCommon ? CommonPalette.m_vItemPal : EditStage.m_vItemPal;
}
// Charas get their own palette names; blocks and items get plain numbered names.
void ParentNames(cVector<std::string>& out, const cVector<cEdBlock>& list) { MakeNumberedNames(out, list); }
void ParentNames(cVector<std::string>& out, const cVector<cEdChara>& list) {
  MakeCharaPaletteNames(out, list);
}
void ParentNames(cVector<std::string>& out, const cVector<cEdItem>& list) { MakeNumberedNames(out, list); }
int AppearPageKind(const cEdBlock*) { return kAppearBlockPage; }
int AppearPageKind(const cEdChara*) { return kAppearCharaPage; }
int AppearPageKind(const cEdItem*) { return kAppearItemPage; }
int32_t& RememberedTab(const cEdBlock*) { return EditConfig.m_nBlockSheetTab; }
int32_t& RememberedTab(const cEdChara*) { return EditConfig.m_nCharaSheetTab; }
int32_t& RememberedTab(const cEdItem*) { return EditConfig.m_nItemSheetTab; }
void DrawPreview(cDib& dib, const cEdBlock& r) { DrawBlockImage(dib, 0, 0, r, 0); }
void DrawPreview(cDib& dib, const cEdChara& r) { DrawCharaImage(dib, 0, 0, r, 0); }
void DrawPreview(cDib& dib, const cEdItem& r) { DrawItemImage(dib, 0, 0, r, 0); }
// Without a stage edit window, every window of WndList is enabled again instead.
void SheetClosed(const cEdBlock*) {
  if (CurStageEditWnd)
    CurStageEditWnd->OnBlockSheetClosed();
  else
    WndList.EnableAll(1);
}
void SheetClosed(const cEdChara*) {
  if (CurStageEditWnd)
    CurStageEditWnd->OnCharaSheetClosed();
  else
    WndList.EnableAll(1);
}
void SheetClosed(const cEdItem*) {
  if (CurStageEditWnd)
    CurStageEditWnd->OnItemSheetClosed();
  else
    WndList.EnableAll(1);
}
// A character opened without flows gets one default flow (kept even when
// the sheet is cancelled); blocks have none.
void PrepareEdited(cEdBlock*) {}
void PrepareEdited(cEdItem*) {}
// PrepareBound runs on the live record, before it is copied into m_Work, so what it adds stays
// even after a cancel.
void PrepareEdited(cEdChara* r) {
  if (r) cFlowPageLists::PrepareBound(r->m_Flows);
}
// Only blocks carry an item. The names follow the block's m_ItemKind, and any other source leaves
// the list empty.
void ItemNames(cVector<std::string>& out, const cEdBlock& r) {
  if (r.m_ItemKind == kPaletteCommon) MakeNumberedNames(out, CommonPalette.m_vItemPal);
  if (r.m_ItemKind == kPaletteStage) MakeNumberedNames(out, EditStage.m_vItemPal);
}
void ItemNames(cVector<std::string>&, const cEdChara&) {}
void ItemNames(cVector<std::string>&, const cEdItem&) {}
// -1 marks kinds without an action; SetRanges, ShowWork and OnChanged test for it to skip all
// action-X handling.
int ActionOf(const cEdBlock& r) { return r.m_Action; }
int ActionOf(const cEdChara&) { return -1; }
int ActionOf(const cEdItem&) { return -1; }
int ActionXOf(const cEdBlock& r) { return r.m_ActionX; }
int ActionXOf(const cEdChara&) { return 0; }
int ActionXOf(const cEdItem&) { return 0; }
void SetActionX(cEdBlock& r, int x) { r.m_ActionX = x; }
void SetActionX(cEdChara&, int) {}
void SetActionX(cEdItem&, int) {}
cGraphicRange GraphicRange(const cEdBlock& r) {
  return BlockGraphicRange(r.m_GraphicKind, Database.m_vBmpCharaExc.Size());
}
cGraphicRange GraphicRange(const cEdChara& r) {
  return CharaGraphicRange(r.m_GraphicKind, Database.m_vBmpCharaExc.Size());
}
// Items take the ranges of blocks.
cGraphicRange GraphicRange(const cEdItem& r) {
  return BlockGraphicRange(r.m_GraphicKind, Database.m_vBmpCharaExc.Size());
}

// Only items have an effect command list.
void BindCommandList(cCtrlListParam<cEdCommand>& p, cEdItem& r) {
  // The item's command list edits the working copy's m_Commands directly. For other kinds the
  // command-list group stays unbound.
  SetListParam(p, ItemCmdListSetup(), nullptr, &r.m_Commands, nullptr);
}
template <class R>
void BindCommandList(cCtrlListParam<cEdCommand>&, R&) {}

}  // namespace

// ---- The sheet ----

template <class Rec>
int cDataSheet<Rec>::CreatePages(const cPageBindings<Rec>* const* tables, int count, const char* title,
                                 int tab) {
  // All pages are built before the sheet window is created; a failure in either step returns 0.
  return BuildPages(tables, count) && CreateSheet(title, tab);
}

template <class Rec>
int cDataSheet<Rec>::BuildPages(const cPageBindings<Rec>* const* tables, int count) {
  for (int i = 0; i < count; ++i) {
    // The page index decides which page copies the palette (index 0 only) and is the from argument
    // of propagation.
    auto* page = new (std::nothrow) cSheetPage<Rec>(*tables[i], this, i, m_lpParent);
    // On allocation failure, the pages built so far stay added to the sheet and 0 is returned.
    if (!page) {
      OutOfMemory();
      return 0;
    }
    AddPage(page, 1);
    m_vPages.push_back(page);
  }
  return 1;
}

template <class Rec>
int cDataSheet<Rec>::CreateSheet(const char* title, int tab) {
  if (!Create(title)) return 0;
  // The remembered tab is used only when it names an existing page past the first. 0 or an
  // out-of-range value leaves the sheet on its first page.
  if (tab > 0 && tab < m_Pages.Size()) SetCurPage(tab);
  return 1;
}

template <class Rec>
void cDataSheet<Rec>::PropagateWorkingCopy(const Rec& work, int from) {
  // from is the page that sent the copy and keeps its own; -1, as passed by StepFromWork,
  // overwrites every page.
  for (cSheetPage<Rec>* p : m_vPages)
    if (p->Index() != from) p->m_Work = work;
}

template <class Rec>
void cDataSheet<Rec>::StepEntry(int from, int step) {
  cSheetPage<Rec>* cur = Page(from);
  if (!cur) return;
  // The stepping page's controls are read first, so edits made there are written back into the
  // palette before the step.
  cur->CtrlsToData();
  StepFromWork(cur->m_Work, step);
}

template <class Rec>
void cDataSheet<Rec>::StepFromWork(const Rec& work, int step) {
  cSheetPage<Rec>* first = FirstPage();
  if (!first) return;
  // The copy is needed because work may be a page's m_Work, which the propagation and LoadEntry
  // below overwrite.
  const Rec current = work;  // work may be a page's own copy, reloaded below
  PropagateWorkingCopy(current, -1);
  // The palette lives on the first page, and m_nSelIndex moves in place. On a 4-entry palette,
  // index 3 plus 1 wraps to 1; entry 0 is never reached.
  Rec* next = StepPaletteEntry(first->m_vPalette, current, &StageEditState.m_nSelIndex, step);
  if (!next) return;
  // From here on, the edit pointer points into the first page's palette copy, not into the stage's
  // or common list.
  EditPointer(next) = next;
  const Rec entry = *next;
  for (cSheetPage<Rec>* p : m_vPages) {
    // m_nLastAction is reset so that the next ShowWork takes the new entry's action as its
    // baseline.
    p->m_nLastAction = -1;
    p->LoadEntry(entry);
  }
  if (m_fnStepped) m_fnStepped();
}

// ---- Building a page ----

template <class Rec>
cSheetPage<Rec>::cSheetPage(const cPageBindings<Rec>& table, cDataSheet<Rec>* sheet, int index, cWnd* owner)
    : cDlg(static_cast<WORD>(table.m_DialogId), owner, kWndPage, &WndList),
      m_Table(table),
      m_lpDataSheet(sheet),
      m_nIndex(index),
      m_Bound(table),
      m_CondPage(MakeAppearCondPage(AppearPageKind(static_cast<Rec*>(nullptr)))),
      m_CmdPage(MakeItemCmdPage()) {
  const Rec* kind = nullptr;
  // The edit mode is read once here; it decides the palette copy, the name sources and the
  // numbered controls for the page's whole life.
  m_nMode = StageEditState.m_nEditMode;
  Rec* edited = EditPointer(kind);
  PrepareEdited(edited);
  // Only page 0 copies a palette, and only in the two entry modes. Placed and default editing
  // leave m_vPalette empty, so StepPaletteEntry returns null and the arrows do nothing.
  if (index == 0 && m_nMode == kEditStageEntry) m_vPalette = PaletteOf(kind, kPaletteStage);
  if (index == 0 && m_nMode == kEditCommonEntry) m_vPalette = PaletteOf(kind, kPaletteCommon);
  // Without an edited record, m_Work keeps its default-constructed state.
  if (edited) m_Work = *edited;
  BuildGroups();
  BindParams();
}

template <class Rec>
cSheetPage<Rec>::~cSheetPage() = default;

// The one generic routine: one control group per table row, in the
// vector of its class.
// The handler table: arrows, pickers, and every value control.
template <class Rec>
void cSheetPage<Rec>::BuildGroups() {
  for (int i = 0; i < m_Table.m_nRows; ++i) {
    const cCtrlBinding<Rec>& b = m_Table.m_lpRows[i];
    cCtrlHandler h;
    h.m_wId = static_cast<uint16_t>(b.m_Id);
    if (b.m_Kind == kBindButton) {
      h.m_nKind = kCtrlPlain;
      if (b.m_Id == kIdStepPrev) h.m_pfnHandler = StepPrevThunk;
      if (b.m_Id == kIdStepNext) h.m_pfnHandler = StepNextThunk;
      // 1446 and 1445 are the two picker buttons; Pick tells them apart.
      if (b.m_Id == 1446 || b.m_Id == 1445) h.m_pfnHandler = PickThunk;
    } else if (b.m_Kind == kBindCombo) {
      h.m_nKind = kCtrlCombo, h.m_pfnHandler = ChangedThunk;
    } else if (b.m_Kind == kBindCheck || b.m_Kind == kBindInherit) {
      h.m_nKind = kCtrlCheck, h.m_pfnHandler = ChangedThunk;
    } else if (b.m_Kind == kBindEdit) {
      h.m_nKind = kCtrlEditVal, h.m_pfnHandler = PreviewThunk;
    }
    // Rows that got no handler, such as texts, lists, statics, pictures and other buttons, add no
    // trigger.
    if (h.m_pfnHandler) m_Triggers.push_back(h);
  }
}

// Points every group's parameters at m_Work (again after each load: the
// inherit flags may live in a new buffer).
template <class Rec>
void cSheetPage<Rec>::BindParams() {
  // The names callback maps each dynamic name source to a vector owned by the page, so
  // RefreshNames can refill those vectors in place. Every other source falls back to the row's
  // fixed m_lpNames table.
  m_Bound.Bind(
      m_Work,
      [this](const cCtrlBinding<Rec>& b) -> const cVector<std::string>* {
        switch (b.m_Names) {
          case kNamesInheritSource:
            return &InheritSourceNames(m_nMode);
          case kNamesParent:
            return &m_vParentNames;
          case kNamesItemSource:
            return &ItemSourceNames(m_nMode);
          case kNamesItemEntry:
            return &m_vItemNames;
          case kNamesAnimeSet:
            return &m_vAnimeSetNames;
          case kNamesCharaEffect:
            return &m_vCharaEffectNames;
          case kNamesEffect:
            return &m_vEffectNames;
          case kNamesSound:
            return &m_vSoundNames;
          default:
            return b.m_lpNames;
        }
      },
      [this](typename cBoundCtrls<Rec>::tListGroup& g) {
        // The appearance-condition list edits m_Work.m_Conditions directly.
        SetListParam(g.m_Param, AppearCondListSetup(), nullptr, &m_Work.m_Conditions, nullptr);
      },
      [this](typename cBoundCtrls<Rec>::tCmdListGroup& g) { BindCommandList(g.m_Param, m_Work); });
}

template <class Rec>
cCtrl* cSheetPage<Rec>::Find(int id) {
  return m_Bound.Find(id);
}

// ---- Showing the working copy ----

template <class Rec>
void cSheetPage<Rec>::LoadEntry(const Rec& record) {
  m_Work = record;
  BindParams();
  // Before the dialog exists, only the copy and the bindings change; OnInitDialog shows them
  // later.
  if (!m_bInitDone) return;
  AttachCtrlGroups(m_Bound.m_Checks);
  ShowWork();
  // After a load, the condition list and the command list are both put back on their first row.
  if (m_Bound.m_Lists.Size()) m_Bound.m_Lists[0].m_Ctrl.SetCurSel(0, 1);
  if (CmdList()) CmdList()->SetCurSel(0, 1);
}

template <class Rec>
void cSheetPage<Rec>::RefreshNames() {
  // Parent names are built only on pages with the parent combo, and stay empty when the record
  // inherits from nothing.
  if (FindBinding(m_Table, kIdInheritParent)) {
    m_vParentNames.clear();
    if (m_Work.m_InheritKind != kPaletteNone)
      ParentNames(m_vParentNames, PaletteOf(static_cast<Rec*>(nullptr), m_Work.m_InheritKind));
  }
  m_vItemNames.clear();
  ItemNames(m_vItemNames, m_Work);
  m_vAnimeSetNames.clear();
  m_vCharaEffectNames.clear();
  m_vEffectNames.clear();
  FillDbCombo(m_vAnimeSetNames, Database.m_vAnimeSet, nullptr, 0, 2, 1);
  FillDbCombo(m_vCharaEffectNames, Database.m_vCharaEffect, "なし", 0, 3, 0);
  FillDbCombo(m_vEffectNames, Database.m_vEffect, "なし", 0, 2, 0);
  if (FindBinding(m_Table, kIdItemSound)) {
    m_vSoundNames.clear();
    FillDbCombo(m_vSoundNames, Database.m_vSound, "なし", 0, 2, 0);
    // If filling left the sound list empty, a lone "なし" row is added so the combo still has a row
    // 0.
    if (m_vSoundNames.empty()) m_vSoundNames.push_back("なし");
  }
  // The lists whose texts change are filled again.
  m_Bound.RefillNamed();
}

// Graphic number, frame and action X take the ranges of their kind.
template <class Rec>
void cSheetPage<Rec>::SetRanges() {
  const cGraphicRange g = GraphicRange(m_Work);
  // The range of 1038 is set only on pages that also bind 1036.
  if (FindBinding(m_Table, 1036)) {
    if (auto* no = dynamic_cast<cCtrlEditVal<int16_t>*>(Find(1036)))
      no->SetRange(static_cast<int16_t>(g.m_NoMin), static_cast<int16_t>(g.m_NoMax));
    if (auto* frame = dynamic_cast<cCtrlEditVal<int16_t>*>(Find(1038)))
      frame->SetRange(static_cast<int16_t>(g.m_FrameMin), static_cast<int16_t>(g.m_FrameMax));
  }
  // Only blocks (action >= 0), and only on a page binding 1130, get the action-X range of their
  // current action.
  if (ActionOf(m_Work) >= 0 && FindBinding(m_Table, 1130)) {
    const cActionRange& a = BlockActionRange(ActionOf(m_Work));
    // dynamic_cast yields null when the control is not an int32 edit, and then no range is set.
    if (auto* x = dynamic_cast<cCtrlEditVal<int32_t>*>(Find(1130))) x->SetRange(a.m_Min, a.m_Max);
  }
}

template <class Rec>
void cSheetPage<Rec>::ShowWork() {
  // Nothing is shown before the page window exists.
  if (!m_hWnd) return;
  // m_bGuard keeps OnCommand from treating the notifications that filling sends as user edits.
  m_bGuard = 1;
  // The first action shown after a load or step becomes the last action that OnChanged passes on.
  if (ActionOf(m_Work) >= 0 && m_nLastAction == -1) m_nLastAction = ActionOf(m_Work);
  RefreshNames();
  SetRanges();
  DataToCtrls();
  if (m_Bound.m_Lists.Size()) m_Bound.m_Lists[0].m_Ctrl.Fill();
  if (CmdList()) CmdList()->Fill();
  // The arrows and the entry number appear only when a stage or common palette entry is edited;
  // they are hidden for placed cells and defaults.
  const int numbered = m_nMode == kEditStageEntry || m_nMode == kEditCommonEntry;
  for (int id : {kIdStepPrev, kIdStepNext, kIdEntryNo}) ShowWindow(Item(id), numbered ? SW_SHOW : SW_HIDE);
  if (numbered) SetEntryNoText(Item(kIdEntryNo), StageEditState.m_nSelIndex);
  m_bGuard = 0;
  // Enables are applied after the guard is lifted, once the controls show m_Work's values.
  ApplyEnables();
  DrawPreviews();
  // The commands the controls sent while they were filled held the lists'
  // drawing (cDlg::OnCommand) and the guard let none of them end it: the
  // condition and command lists draw again, whatever showed the page (a
  // tab change, Apply, a step).
  RedrawList();
}

template <class Rec>
void cSheetPage<Rec>::ApplyEnables() {
  cEnableList list;
  PageEnables(m_Table, m_Work, m_nMode, list);
  // Pairs whose id has no control on this page are skipped.
  for (const auto& e : list)
    if (cCtrl* c = Find(e.first)) c->Enable(e.second ? TRUE : FALSE);
}

template <class Rec>
void cSheetPage<Rec>::DrawPreviews() {
  // Before OnInitDialog finishes, nothing is drawn.
  if (!m_bInitDone) return;
  for (auto& group : m_Bound.m_Pictures) {
    cCtrlPicture& pic = group.m_Ctrl;
    if (!pic.m_hWnd) continue;
    // Buffer 1 is cleared to black before each draw, so nothing of the previous record remains in
    // it.
    pic.m_Dib[1].Clear(RGB(0, 0, 0));
    DrawPreview(pic.m_Dib[1], m_Work);
    pic.Present();
  }
}

// ---- Messages ----

template <class Rec>
void cSheetPage<Rec>::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  ShowWindow(Item(kIdCanvas), SW_HIDE);
  m_Bound.Register(*this);
  // Only the first page wires the appearance-condition list and its chooser. Its clipboard is
  // loaded here and saved on WM_DESTROY.
  if (IsFirst() && m_Bound.m_Lists.Size()) {
    cCtrlList<cEdCondition>& list = m_Bound.m_Lists[0].m_Ctrl;
    SetListCommands(list, AppearCondListSetup());
    m_CondPage.m_lpList = &list;
    m_lpCondChooser = MakeCondChooser(this, &list);
    m_CondPage.m_lpDialog = m_lpCondChooser.get();
    // Edits made through the chooser light the sheet's Apply button for this page.
    m_CondPage.m_fnChanged = [this] {
      if (m_hSheet) SendMessageA(m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
    };
    m_CondPage.LoadClipboard();
  }
  // Any page with a command list (the item effect page) wires its own chooser and clipboard the
  // same way.
  if (cCtrlList<cEdCommand>* cmds = CmdList()) {
    SetListCommands(*cmds, ItemCmdListSetup());
    m_CmdPage.m_lpList = cmds;
    m_lpCmdChooser = MakeItemCommandChooser(this, cmds);
    m_CmdPage.m_lpDialog = m_lpCmdChooser.get();
    m_CmdPage.m_fnChanged = [this] {
      if (m_hSheet) SendMessageA(m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
    };
    m_CmdPage.LoadClipboard();
  }
  // This ShowWork runs while m_bInitDone is still 0, so its DrawPreviews draws nothing. The
  // previews are drawn after the flag is set.
  ShowWork();
  if (m_Bound.m_Lists.Size()) m_Bound.m_Lists[0].m_Ctrl.SetCurSel(0, 1);
  if (CmdList()) CmdList()->SetCurSel(0, 1);
  m_bInitDone = 1;
  DrawPreviews();
}

template <class Rec>
void cSheetPage<Rec>::OnCommand(WPARAM wparam, LPARAM lparam) {
  // The base handler sees every command, even while the guard is up.
  cDlg::OnCommand(wparam, lparam);
  // Nothing reacts before init, or while ShowWork is filling the controls.
  if (!m_bInitDone || m_bGuard) return;
  const uint32_t w = static_cast<uint32_t>(wparam);
  // The condition and command lists consume their own commands before the value triggers are
  // tried.
  if (IsFirst() && m_Bound.m_Lists.Size() && m_CondPage.OnCommand(w)) return;
  if (CmdList() && m_CmdPage.OnCommand(w)) return;
  // m_bPicked is cleared first, so only a pick made by this command counts.
  m_bPicked = 0;
  for (const cCtrlHandler& h : m_Triggers) {
    if (!h.Matches(w)) continue;
    // The id is stored for the thunk, which receives only the page pointer.
    m_nLastId = LOWORD(wparam);
    h.m_pfnHandler(this);
    break;
  }
  // Apply lights for a changed value (the name too, which has no handler)
  // or a picked graphic; the arrows load another entry and change nothing.
  if ((FindEditedCtrl(wparam) || m_bPicked) && m_hSheet)
    SendMessageA(m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
  m_bPicked = 0;
  RedrawList();
}

template <class Rec>
void cSheetPage<Rec>::OnChanged(int id) {
  // The controls are read back first, so every rule below works on the current values.
  CtrlsToData();
  const cCtrlBinding<Rec>* b = FindBinding(m_Table, id);
  // Only an inherit box whose flag is now set counts as checked; unchecking a box keeps the
  // current values.
  const bool box_checked = b && b->m_Kind == kBindInherit && m_Work.m_bbInherit.InRange(b->m_Flag) &&
                           m_Work.m_bbInherit[b->m_Flag];
  const bool source = id == kIdInheritSource || id == kIdInheritParent;
  // On a block page, a change of control 1263 recomputes action X through OnBlockActionChanged,
  // from the last action and the current values.
  if (ActionOf(m_Work) >= 0 && id == 1263)
    SetActionX(m_Work, OnBlockActionChanged(&m_nLastAction, ActionOf(m_Work), ActionXOf(m_Work)));
  // The value rules run before Inherit, so values taken from the parent are not changed by them
  // afterwards.
  ApplyValueRules(m_Table, m_Work, Database.m_vBmpCharaExc.Size());
  // A checked box (and a new parent) takes the parent's values at once.
  if (box_checked || source) m_Work.Inherit();
  ShowWork();
  // The other pages follow what this page changed in their groups.
  if (m_lpDataSheet) m_lpDataSheet->PropagateWorkingCopy(m_Work, m_nIndex);
  // Choosing a sound lets the author hear it ("なし" plays nothing).
  if (id == kIdItemSound && b) PlaySelectedSound(m_hWnd, &EditorMci, BoundValue(*b, m_Work));
}

template <class Rec>
void cSheetPage<Rec>::Pick(int id) {
  CtrlsToData();
  // 1446 picks a graphic number by the record's graphic kind; any other id reaching here picks a
  // mark cell.
  int picked = id == 1446 ? PickGraphicByKind(&m_Work.m_GraphicNo, m_Work.m_GraphicKind, this, Item(id))
                          : PickGraphicCell(&m_Work.m_MarkNo, kPickSheetMarks, this, Item(id));
  if (picked) ShowWork();
  // m_bPicked tells OnCommand to light Apply after a successful pick.
  m_bPicked = picked ? 1 : 0;
}

template <class Rec>
void cSheetPage<Rec>::Commit() {
  // Controls are read back only when this page is the visible one; otherwise m_Work is what the
  // other pages propagated to it.
  if (m_lpDataSheet && m_lpDataSheet->CurPage() == this) CtrlsToData();
  // m_vPalette is filled only on page 0, which is the only page that commits (PSN_APPLY on the
  // first page).
  CommitSheet(StageEditState, EditStage, m_Work, m_vPalette);
  m_bCommitted = 1;
  // A default entry is saved with the project options: the page that
  // opened the sheet gets its Apply lit.
  if (m_nMode == kEditDefaultEntry)
    if (auto* owner = dynamic_cast<cDlg*>(m_lpParentClass))
      if (owner->m_hWnd && owner->m_hSheet)
        SendMessageA(owner->m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(owner->m_hWnd), 0);
  // The stage edit window refreshes its state and palettes and repaints to show the committed
  // data.
  if (CurStageEditWnd) {
    CurStageEditWnd->UpdateStates();
    CurStageEditWnd->RedrawPalettes();
    if (CurStageEditWnd->m_hWnd) InvalidateRect(CurStageEditWnd->m_hWnd, nullptr, FALSE);
  }
}

template <class Rec>
LRESULT cSheetPage<Rec>::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NOTIFY && lparam) {
    const NMHDR* n = reinterpret_cast<const NMHDR*>(lparam);
    switch (n->code) {
      // Becoming active shows the working copy again, which another page may have changed
      // meanwhile.
      case PSN_SETACTIVE:
        ShowWork();
        break;
      case PSN_KILLACTIVE:
        // Leaving a page reads its controls and passes the copy to the other pages; FALSE lets the
        // page change go ahead.
        CtrlsToData();
        if (m_lpDataSheet) m_lpDataSheet->PropagateWorkingCopy(m_Work, m_nIndex);
        SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, FALSE);
        return TRUE;
      case PSN_APPLY:
        // Only the first page records the tab and commits, so one Apply writes the record once.
        if (IsFirst()) {
          if (m_lpDataSheet) RememberedTab(static_cast<Rec*>(nullptr)) = m_lpDataSheet->GetCurPage();
          Commit();
        }
        SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, PSNRET_NOERROR);
        return TRUE;
      case PSN_RESET:
        // Cancel only records the current tab; nothing is committed.
        if (IsFirst() && m_lpDataSheet)
          RememberedTab(static_cast<Rec*>(nullptr)) = m_lpDataSheet->GetCurPage();
        break;
    }
  }
  if (message == WM_CONTEXTMENU) {
    // A right click is consumed only when it hits a row of the condition list (first page only) or
    // of the command list.
    const bool popped = (IsFirst() && m_Bound.m_Lists.Size() && PopupOver(m_Bound.m_Lists[0].m_Ctrl, wparam, lparam)) ||
                        (CmdList() && PopupOver(*CmdList(), wparam, lparam));
    if (popped) return TRUE;
  }
  // The command clipboard is saved on any page with a command list; the condition clipboard and
  // the closed notification happen only on the first page.
  if (message == WM_DESTROY && CmdList()) m_CmdPage.SaveClipboard();
  if (message == WM_CLOSE) {
    // WM_CLOSE ends the dialog with 0 and is not passed on to DlgProc.
    End(0);
    return TRUE;
  }
  if (message == WM_DESTROY && IsFirst()) {
    m_CondPage.SaveClipboard();
    SheetClosed(static_cast<Rec*>(nullptr));
  }
  return DlgProc(hwnd, message, wparam, lparam);
}

// A right click over a row of the list selects it and opens its popup.
template <class Rec>
template <class T>
bool cSheetPage<Rec>::PopupOver(cCtrlList<T>& list, WPARAM wparam, LPARAM lparam) {
  POINT p = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  // The message must come from the list's own window and the point must select a row; otherwise
  // the default handling continues.
  if (reinterpret_cast<HWND>(wparam) != list.m_hWnd || !list.SelectAt(p)) return false;
  TrackPopupMenu(list.m_hMenu);
  // The list is drawn again after the menu closes, whatever its command changed.
  RedrawList();
  return true;
}

template <class Rec>
void cSheetPage<Rec>::OnPaint() {
  DrawPreviews();
}

template <class Rec>
void cSheetPage<Rec>::ChangedThunk(void* page) {
  auto* p = static_cast<cSheetPage<Rec>*>(page);
  // m_nLastId was stored by OnCommand just before the thunk was called.
  p->OnChanged(p->m_nLastId);
}
// A typed number reaches the working copy at once, so the previews show it.
template <class Rec>
void cSheetPage<Rec>::PreviewThunk(void* page) {
  auto* p = static_cast<cSheetPage<Rec>*>(page);
  // Only the typed control is read back, so no rules, enables or propagation run while the user
  // types.
  if (cCtrl* c = p->Find(p->m_nLastId)) c->TakeData();
  p->DrawPreviews();
}
template <class Rec>
void cSheetPage<Rec>::StepPrevThunk(void* page) {
  auto* p = static_cast<cSheetPage<Rec>*>(page);
  // Stepping goes through the sheet, which reads this page's controls and then reloads every page.
  if (p->m_lpDataSheet) p->m_lpDataSheet->StepEntry(p->m_nIndex, -1);
}
template <class Rec>
void cSheetPage<Rec>::StepNextThunk(void* page) {
  auto* p = static_cast<cSheetPage<Rec>*>(page);
  if (p->m_lpDataSheet) p->m_lpDataSheet->StepEntry(p->m_nIndex, +1);
}
template <class Rec>
void cSheetPage<Rec>::PickThunk(void* page) {
  auto* p = static_cast<cSheetPage<Rec>*>(page);
  p->Pick(p->m_nLastId);
}

// Explicit instantiations for the three record kinds; the templates are defined only here.
template class cDataSheet<cEdBlock>;
template class cDataSheet<cEdChara>;
template class cDataSheet<cEdItem>;
template class cSheetPage<cEdBlock>;
template class cSheetPage<cEdChara>;
template class cSheetPage<cEdItem>;
