#include "editor/sheets/sheet_page_win32.h"

#include <commctrl.h>
#include <windowsx.h>

#include <new>

#include "common/out_of_memory.h"
#include "editor/controls/list_setup_win32.h"
#include "editor/data/editor_globals.h"
#include "editor/sheets/db_combo.h"
#include "editor/sheets/graphic_picker_win32.h"
#include "editor/sheets/sheet_controls_win32.h"
#include "editor/sheets/sheet_entry.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/palette_draw_win32.h"
#include "editor/shell/stage_edit_state.h"
#include "editor/shell/stage_edit_wnd_win32.h"

namespace {

// ---- What differs between blocks and characters ----

cEdBlock*& EditPointer(const cEdBlock*) { return StageEditState.m_lpEditBlock; }
cEdChara*& EditPointer(const cEdChara*) { return StageEditState.m_lpEditChara; }
cVector<cEdBlock>& PaletteOf(const cEdBlock*, int kind) {
  return kind == kPaletteCommon ? CommonPalette.m_vBlockPal : EditStage.m_vBlockPal;
}
cVector<cEdChara>& PaletteOf(const cEdChara*, int kind) {
  return kind == kPaletteCommon ? CommonPalette.m_vCharaPal : EditStage.m_vCharaPal;
}
void ParentNames(cVector<std::string>& out, const cVector<cEdBlock>& list) { MakeNumberedNames(out, list); }
void ParentNames(cVector<std::string>& out, const cVector<cEdChara>& list) {
  MakeCharaPaletteNames(out, list);
}
int AppearPageKind(const cEdBlock*) { return kAppearBlockPage; }
int AppearPageKind(const cEdChara*) { return kAppearCharaPage; }
int32_t& RememberedTab(const cEdBlock*) { return EditConfig.m_nBlockSheetTab; }
int32_t& RememberedTab(const cEdChara*) { return EditConfig.m_nCharaSheetTab; }
void DrawPreview(cDib& dib, const cEdBlock& r) { DrawBlockImage(dib, 0, 0, r, 0); }
void DrawPreview(cDib& dib, const cEdChara& r) { DrawCharaImage(dib, 0, 0, r, 0); }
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
// A character opened without flows gets one default flow (kept even when
// the sheet is cancelled); blocks have none.
void PrepareEdited(cEdBlock*) {}
void PrepareEdited(cEdChara* r) {
  if (r) cFlowPageLists::PrepareBound(r->m_Flows);
}
void ItemNames(cVector<std::string>& out, const cEdBlock& r) {
  if (r.m_ItemKind == kPaletteCommon) MakeNumberedNames(out, CommonPalette.m_vItemPal);
  if (r.m_ItemKind == kPaletteStage) MakeNumberedNames(out, EditStage.m_vItemPal);
}
void ItemNames(cVector<std::string>&, const cEdChara&) {}
int ActionOf(const cEdBlock& r) { return r.m_Action; }
int ActionOf(const cEdChara&) { return -1; }
int ActionXOf(const cEdBlock& r) { return r.m_ActionX; }
int ActionXOf(const cEdChara&) { return 0; }
void SetActionX(cEdBlock& r, int x) { r.m_ActionX = x; }
void SetActionX(cEdChara&, int) {}
cGraphicRange GraphicRange(const cEdBlock& r) {
  return BlockGraphicRange(r.m_GraphicKind, Database.m_vBmpCharaExc.Size());
}
cGraphicRange GraphicRange(const cEdChara& r) {
  return CharaGraphicRange(r.m_GraphicKind, Database.m_vBmpCharaExc.Size());
}

// Group vectors of a row's control class.
enum {
  kPlaceCheck,
  kPlaceComboU8,
  kPlaceComboI8,
  kPlaceComboI16,
  kPlaceEditU8,
  kPlaceEditI8,
  kPlaceEditI16,
  kPlaceEditI32,
  kPlaceText,
  kPlaceList,
  kPlaceButton,
  kPlaceStatic,
  kPlacePicture,
};

int PlaceOf(eBindKind kind, bool u8, bool i8, bool i16, bool signed8) {
  switch (kind) {
    case kBindInherit:
    case kBindCheck:
      return kPlaceCheck;
    case kBindCombo:
      return u8 ? (signed8 ? kPlaceComboI8 : kPlaceComboU8) : i8 ? kPlaceComboI8 : kPlaceComboI16;
    case kBindEdit:
      return u8 ? kPlaceEditU8 : i8 ? kPlaceEditI8 : i16 ? kPlaceEditI16 : kPlaceEditI32;
    case kBindText:
      return kPlaceText;
    case kBindList:
      return kPlaceList;
    case kBindButton:
      return kPlaceButton;
    case kBindStatic:
      return kPlaceStatic;
    case kBindPicture:
      return kPlacePicture;
  }
  return kPlaceButton;
}

template <class T, class M>
void SetEditParam(cCtrlEditValParam<T>& p, const cCtrlBinding<M>& b, T* data) {
  p.Set(b.m_Id, data, static_cast<T>(b.m_Min), static_cast<T>(b.m_Max), b.m_SpinId);
}

}  // namespace

// ---- The sheet ----

template <class Rec>
int cDataSheet<Rec>::CreatePages(const cPageBindings<Rec>* const* tables, int count, const char* title,
                                 int tab) {
  for (int i = 0; i < count; ++i) {
    auto* page = new (std::nothrow) cSheetPage<Rec>(*tables[i], this, i, m_lpParent);
    if (!page) {
      OutOfMemory();
      return 0;
    }
    AddPage(page, 1);
    m_vPages.push_back(page);
  }
  if (!Create(title)) return 0;
  if (tab > 0 && tab < count) SetCurPage(tab);
  return 1;
}

template <class Rec>
void cDataSheet<Rec>::PropagateWorkingCopy(const Rec& work, int from) {
  for (cSheetPage<Rec>* p : m_vPages)
    if (p->Index() != from) p->m_Work = work;
}

template <class Rec>
void cDataSheet<Rec>::StepEntry(int from, int step) {
  cSheetPage<Rec>* cur = Page(from);
  cSheetPage<Rec>* first = FirstPage();
  if (!cur || !first) return;
  cur->CtrlsToData();
  PropagateWorkingCopy(cur->m_Work, from);
  Rec* next = StepPaletteEntry(first->m_vPalette, cur->m_Work, &StageEditState.m_nSelIndex, step);
  if (!next) return;
  EditPointer(next) = next;
  const Rec entry = *next;
  for (cSheetPage<Rec>* p : m_vPages) {
    p->m_nLastAction = -1;
    p->LoadEntry(entry);
  }
}

// ---- Building a page ----

template <class Rec>
cSheetPage<Rec>::cSheetPage(const cPageBindings<Rec>& table, cDataSheet<Rec>* sheet, int index, cWnd* owner)
    : cDlg(static_cast<WORD>(table.m_DialogId), owner, kWndPage, &WndList),
      m_Table(table),
      m_lpDataSheet(sheet),
      m_nIndex(index),
      m_CondPage(MakeAppearCondPage(AppearPageKind(static_cast<Rec*>(nullptr)))) {
  const Rec* kind = nullptr;
  m_nMode = StageEditState.m_nEditMode;
  Rec* edited = EditPointer(kind);
  PrepareEdited(edited);
  if (index == 0 && m_nMode == kEditStageEntry) m_vPalette = PaletteOf(kind, kPaletteStage);
  if (index == 0 && m_nMode == kEditCommonEntry) m_vPalette = PaletteOf(kind, kPaletteCommon);
  if (edited) m_Work = *edited;
  BuildGroups();
  BindParams();
}

template <class Rec>
cSheetPage<Rec>::~cSheetPage() = default;

// The one generic routine: one control group per table row, in the
// vector of its class.
template <class Rec>
void cSheetPage<Rec>::BuildGroups() {
  for (int i = 0; i < m_Table.m_nRows; ++i) {
    const cCtrlBinding<Rec>& b = m_Table.m_lpRows[i];
    const cFieldRef<Rec>& f = b.m_Field;
    const int place =
        PlaceOf(b.m_Kind, f.m_pU8 != nullptr, f.m_pI8 != nullptr, f.m_pI16 != nullptr, b.m_bSigned8);
    int at = 0;
    switch (place) {
      case kPlaceCheck:
        at = m_Checks.Size(), m_Checks.emplace_back();
        break;
      case kPlaceComboU8:
        at = m_CombosU8.Size(), m_CombosU8.emplace_back();
        break;
      case kPlaceComboI8:
        at = m_CombosI8.Size(), m_CombosI8.emplace_back();
        break;
      case kPlaceComboI16:
        at = m_CombosI16.Size(), m_CombosI16.emplace_back();
        break;
      case kPlaceEditU8:
        at = m_EditsU8.Size(), m_EditsU8.emplace_back();
        break;
      case kPlaceEditI8:
        at = m_EditsI8.Size(), m_EditsI8.emplace_back();
        break;
      case kPlaceEditI16:
        at = m_EditsI16.Size(), m_EditsI16.emplace_back();
        break;
      case kPlaceEditI32:
        at = m_EditsI32.Size(), m_EditsI32.emplace_back();
        break;
      case kPlaceText:
        at = m_Texts.Size(), m_Texts.emplace_back();
        break;
      case kPlaceList:
        at = m_Lists.Size(), m_Lists.emplace_back();
        break;
      case kPlaceButton:
        at = m_Buttons.Size(), m_Buttons.emplace_back();
        break;
      case kPlaceStatic:
        at = m_Statics.Size(), m_Statics.emplace_back();
        break;
      case kPlacePicture:
        at = m_Pictures.Size(), m_Pictures.emplace_back();
        break;
    }
    m_RowPlace.push_back({place, at});
    // The handler table: arrows, pickers, and every value control.
    cCtrlHandler h;
    h.m_wId = static_cast<uint16_t>(b.m_Id);
    if (b.m_Kind == kBindButton) {
      h.m_nKind = kCtrlPlain;
      if (b.m_Id == kIdStepPrev) h.m_pfnHandler = StepPrevThunk;
      if (b.m_Id == kIdStepNext) h.m_pfnHandler = StepNextThunk;
      if (b.m_Id == 1446 || b.m_Id == 1445) h.m_pfnHandler = PickThunk;
    } else if (b.m_Kind == kBindCombo) {
      h.m_nKind = kCtrlCombo, h.m_pfnHandler = ChangedThunk;
    } else if (b.m_Kind == kBindCheck || b.m_Kind == kBindInherit) {
      h.m_nKind = kCtrlCheck, h.m_pfnHandler = ChangedThunk;
    } else if (b.m_Kind == kBindEdit) {
      h.m_nKind = kCtrlEditVal, h.m_pfnHandler = PreviewThunk;
    }
    if (h.m_pfnHandler) m_Triggers.push_back(h);
  }
}

// Points every group's parameters at m_Work (again after each load: the
// inherit flags may live in a new buffer).
template <class Rec>
void cSheetPage<Rec>::BindParams() {
  for (int i = 0; i < m_Table.m_nRows; ++i) {
    const cCtrlBinding<Rec>& b = m_Table.m_lpRows[i];
    const cFieldRef<Rec>& f = b.m_Field;
    const int at = m_RowPlace[i].second;
    const cVector<std::string>* names = b.m_lpNames;
    switch (b.m_Names) {
      case kNamesInheritSource:
        names = &InheritSourceNames(m_nMode);
        break;
      case kNamesParent:
        names = &m_vParentNames;
        break;
      case kNamesItemSource:
        names = &ItemSourceNames(m_nMode);
        break;
      case kNamesItemEntry:
        names = &m_vItemNames;
        break;
      case kNamesAnimeSet:
        names = &m_vAnimeSetNames;
        break;
      case kNamesCharaEffect:
        names = &m_vCharaEffectNames;
        break;
      case kNamesEffect:
        names = &m_vEffectNames;
        break;
      case kNamesFixed:
        break;
    }
    switch (m_RowPlace[i].first) {
      case kPlaceCheck: {
        uint8_t* data = b.m_Kind == kBindInherit
                            ? (m_Work.m_bbInherit.InRange(b.m_Flag) ? &m_Work.m_bbInherit[b.m_Flag] : nullptr)
                            : &(m_Work.*f.m_pU8);
        m_Checks[at].m_Param.Set(b.m_Id, data);
        break;
      }
      case kPlaceComboU8:
        m_CombosU8[at].m_Param.Set(b.m_Id, &(m_Work.*f.m_pU8), names, b.m_Min);
        break;
      case kPlaceComboI8: {
        int8_t* data = f.m_pU8 ? reinterpret_cast<int8_t*>(&(m_Work.*f.m_pU8)) : &(m_Work.*f.m_pI8);
        m_CombosI8[at].m_Param.Set(b.m_Id, data, names, b.m_Min);
        break;
      }
      case kPlaceComboI16:
        m_CombosI16[at].m_Param.Set(b.m_Id, &(m_Work.*f.m_pI16), names, b.m_Min);
        break;
      case kPlaceEditU8:
        SetEditParam(m_EditsU8[at].m_Param, b, &(m_Work.*f.m_pU8));
        break;
      case kPlaceEditI8:
        SetEditParam(m_EditsI8[at].m_Param, b, &(m_Work.*f.m_pI8));
        break;
      case kPlaceEditI16:
        SetEditParam(m_EditsI16[at].m_Param, b, &(m_Work.*f.m_pI16));
        break;
      case kPlaceEditI32:
        SetEditParam(m_EditsI32[at].m_Param, b, &(m_Work.*f.m_pI32));
        break;
      case kPlaceText:
        m_Texts[at].m_Param.Set(b.m_Id, &(m_Work.*f.m_pStr), b.m_Max + 1, 1);
        break;
      case kPlaceList:
        SetListParam(m_Lists[at].m_Param, AppearCondListSetup(), nullptr, &m_Work.m_Conditions, nullptr);
        break;
      case kPlaceButton:
        m_Buttons[at].m_Param.Set(b.m_Id);
        break;
      case kPlaceStatic:
        m_Statics[at].m_Param.Set(b.m_Id);
        break;
      case kPlacePicture:
        m_Pictures[at].m_Param.Set(b.m_Id, 32, 32);
        break;
    }
  }
}

template <class Rec>
void cSheetPage<Rec>::Attach() {
  RegisterCtrlGroups(m_Checks);
  RegisterCtrlGroups(m_CombosU8);
  RegisterCtrlGroups(m_CombosI8);
  RegisterCtrlGroups(m_CombosI16);
  RegisterCtrlGroups(m_EditsU8);
  RegisterCtrlGroups(m_EditsI8);
  RegisterCtrlGroups(m_EditsI16);
  RegisterCtrlGroups(m_EditsI32);
  RegisterCtrlGroups(m_Texts);
  RegisterCtrlGroups(m_Lists);
  RegisterCtrlGroups(m_Buttons);
  RegisterCtrlGroups(m_Statics);
  RegisterCtrlGroups(m_Pictures);
}

template <class Rec>
cCtrl* cSheetPage<Rec>::Find(int id) {
  for (int i = 0; i < m_Table.m_nRows; ++i) {
    if (m_Table.m_lpRows[i].m_Id != id) continue;
    const int at = m_RowPlace[i].second;
    switch (m_RowPlace[i].first) {
      case kPlaceCheck:
        return &m_Checks[at].m_Ctrl;
      case kPlaceComboU8:
        return &m_CombosU8[at].m_Ctrl;
      case kPlaceComboI8:
        return &m_CombosI8[at].m_Ctrl;
      case kPlaceComboI16:
        return &m_CombosI16[at].m_Ctrl;
      case kPlaceEditU8:
        return &m_EditsU8[at].m_Ctrl;
      case kPlaceEditI8:
        return &m_EditsI8[at].m_Ctrl;
      case kPlaceEditI16:
        return &m_EditsI16[at].m_Ctrl;
      case kPlaceEditI32:
        return &m_EditsI32[at].m_Ctrl;
      case kPlaceText:
        return &m_Texts[at].m_Ctrl;
      case kPlaceList:
        return &m_Lists[at].m_Ctrl;
      case kPlaceButton:
        return &m_Buttons[at].m_Ctrl;
      case kPlaceStatic:
        return &m_Statics[at].m_Ctrl;
      case kPlacePicture:
        return &m_Pictures[at].m_Ctrl;
    }
  }
  return nullptr;
}

// ---- Showing the working copy ----

template <class Rec>
void cSheetPage<Rec>::LoadEntry(const Rec& record) {
  m_Work = record;
  BindParams();
  if (!m_bInitDone) return;
  AttachCtrlGroups(m_Checks);
  ShowWork();
  if (m_Lists.Size()) m_Lists[0].m_Ctrl.SetCurSel(0, 1);
}

template <class Rec>
void cSheetPage<Rec>::RefreshNames() {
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
  // The lists whose texts change are filled again.
  for (int i = 0; i < m_Table.m_nRows; ++i) {
    const cCtrlBinding<Rec>& b = m_Table.m_lpRows[i];
    if (b.m_Kind != kBindCombo || b.m_Names == kNamesFixed) continue;
    const int at = m_RowPlace[i].second;
    switch (m_RowPlace[i].first) {
      case kPlaceComboU8:
        m_CombosU8[at].m_Ctrl.SetItemsVec(m_CombosU8[at].m_Param.m_lpStrings);
        break;
      case kPlaceComboI8:
        m_CombosI8[at].m_Ctrl.SetItemsVec(m_CombosI8[at].m_Param.m_lpStrings);
        break;
      case kPlaceComboI16:
        m_CombosI16[at].m_Ctrl.SetItemsVec(m_CombosI16[at].m_Param.m_lpStrings);
        break;
    }
  }
}

// Graphic number, frame and action X take the ranges of their kind.
template <class Rec>
void cSheetPage<Rec>::SetRanges() {
  const cGraphicRange g = GraphicRange(m_Work);
  if (FindBinding(m_Table, 1036)) {
    if (auto* no = dynamic_cast<cCtrlEditVal<int16_t>*>(Find(1036)))
      no->SetRange(static_cast<int16_t>(g.m_NoMin), static_cast<int16_t>(g.m_NoMax));
    if (auto* frame = dynamic_cast<cCtrlEditVal<int16_t>*>(Find(1038)))
      frame->SetRange(static_cast<int16_t>(g.m_FrameMin), static_cast<int16_t>(g.m_FrameMax));
  }
  if (ActionOf(m_Work) >= 0 && FindBinding(m_Table, 1130)) {
    const cActionRange& a = BlockActionRange(ActionOf(m_Work));
    if (auto* x = dynamic_cast<cCtrlEditVal<int32_t>*>(Find(1130))) x->SetRange(a.m_Min, a.m_Max);
  }
}

template <class Rec>
void cSheetPage<Rec>::ShowWork() {
  if (!m_hWnd) return;
  m_bGuard = 1;
  if (ActionOf(m_Work) >= 0 && m_nLastAction == -1) m_nLastAction = ActionOf(m_Work);
  RefreshNames();
  SetRanges();
  DataToCtrls();
  if (m_Lists.Size()) m_Lists[0].m_Ctrl.Fill();
  const int numbered = m_nMode == kEditStageEntry || m_nMode == kEditCommonEntry;
  for (int id : {kIdStepPrev, kIdStepNext, kIdEntryNo}) ShowWindow(Item(id), numbered ? SW_SHOW : SW_HIDE);
  if (numbered) SetEntryNoText(Item(kIdEntryNo), StageEditState.m_nSelIndex);
  m_bGuard = 0;
  ApplyEnables();
  DrawPreviews();
}

template <class Rec>
void cSheetPage<Rec>::ApplyEnables() {
  cEnableList list;
  PageEnables(m_Table, m_Work, m_nMode, list);
  for (const auto& e : list)
    if (cCtrl* c = Find(e.first)) c->Enable(e.second ? TRUE : FALSE);
}

template <class Rec>
void cSheetPage<Rec>::DrawPreviews() {
  if (!m_bInitDone) return;
  for (auto& group : m_Pictures) {
    cCtrlPicture& pic = group.m_Ctrl;
    if (!pic.m_hWnd) continue;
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
  Attach();
  if (IsFirst() && m_Lists.Size()) {
    cCtrlList<cEdCondition>& list = m_Lists[0].m_Ctrl;
    SetListCommands(list, AppearCondListSetup());
    m_CondPage.m_lpList = &list;
    m_CondPage.m_fnChanged = [this] {
      if (m_hSheet) SendMessageA(m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
    };
    m_CondPage.LoadClipboard();
  }
  ShowWork();
  if (m_Lists.Size()) m_Lists[0].m_Ctrl.SetCurSel(0, 1);
  m_bInitDone = 1;
  DrawPreviews();
}

template <class Rec>
void cSheetPage<Rec>::OnCommand(WPARAM wparam, LPARAM lparam) {
  cDlg::OnCommand(wparam, lparam);
  if (!m_bInitDone || m_bGuard) return;
  const uint32_t w = static_cast<uint32_t>(wparam);
  if (IsFirst() && m_Lists.Size() && m_CondPage.OnCommand(w)) return;
  for (const cCtrlHandler& h : m_Triggers) {
    if (!h.Matches(w)) continue;
    m_nLastId = LOWORD(wparam);
    h.m_pfnHandler(this);
    if (m_hSheet) SendMessageA(m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
    break;
  }
  RedrawList();
}

template <class Rec>
void cSheetPage<Rec>::OnChanged(int id) {
  CtrlsToData();
  const cCtrlBinding<Rec>* b = FindBinding(m_Table, id);
  const bool box_checked = b && b->m_Kind == kBindInherit && m_Work.m_bbInherit.InRange(b->m_Flag) &&
                           m_Work.m_bbInherit[b->m_Flag];
  const bool source = id == kIdInheritSource || id == kIdInheritParent;
  if (ActionOf(m_Work) >= 0 && id == 1263)
    SetActionX(m_Work, OnBlockActionChanged(&m_nLastAction, ActionOf(m_Work), ActionXOf(m_Work)));
  ApplyValueRules(m_Table, m_Work, Database.m_vBmpCharaExc.Size());
  // A checked box (and a new parent) takes the parent's values at once.
  if (box_checked || source) m_Work.Inherit();
  ShowWork();
  // The other pages follow what this page changed in their groups.
  if (m_lpDataSheet) m_lpDataSheet->PropagateWorkingCopy(m_Work, m_nIndex);
}

template <class Rec>
void cSheetPage<Rec>::Pick(int id) {
  CtrlsToData();
  int picked = id == 1446 ? PickGraphicByKind(&m_Work.m_GraphicNo, m_Work.m_GraphicKind, this, Item(id))
                          : PickGraphicCell(&m_Work.m_MarkNo, kPickSheetMarks, this, Item(id));
  if (picked) ShowWork();
}

template <class Rec>
void cSheetPage<Rec>::Commit() {
  if (m_lpDataSheet && m_lpDataSheet->CurPage() == this) CtrlsToData();
  CommitSheet(StageEditState, EditStage, m_Work, m_vPalette);
  m_bCommitted = 1;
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
      case PSN_SETACTIVE:
        ShowWork();
        break;
      case PSN_KILLACTIVE:
        CtrlsToData();
        if (m_lpDataSheet) m_lpDataSheet->PropagateWorkingCopy(m_Work, m_nIndex);
        SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, FALSE);
        return TRUE;
      case PSN_APPLY:
        if (IsFirst()) {
          if (m_lpDataSheet) RememberedTab(static_cast<Rec*>(nullptr)) = m_lpDataSheet->GetCurPage();
          Commit();
        }
        SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, PSNRET_NOERROR);
        return TRUE;
      case PSN_RESET:
        if (IsFirst() && m_lpDataSheet)
          RememberedTab(static_cast<Rec*>(nullptr)) = m_lpDataSheet->GetCurPage();
        break;
    }
  }
  if (message == WM_CONTEXTMENU && IsFirst() && m_Lists.Size()) {
    cCtrlList<cEdCondition>& list = m_Lists[0].m_Ctrl;
    POINT p = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    if (reinterpret_cast<HWND>(wparam) == list.m_hWnd && list.SelectAt(p)) {
      TrackPopupMenu(list.m_hMenu);
      RedrawList();
      return TRUE;
    }
  }
  if (message == WM_CLOSE) {
    End(0);
    return TRUE;
  }
  if (message == WM_DESTROY && IsFirst()) {
    m_CondPage.SaveClipboard();
    SheetClosed(static_cast<Rec*>(nullptr));
  }
  return DlgProc(hwnd, message, wparam, lparam);
}

template <class Rec>
void cSheetPage<Rec>::OnPaint() {
  DrawPreviews();
}

template <class Rec>
void cSheetPage<Rec>::ChangedThunk(void* page) {
  auto* p = static_cast<cSheetPage<Rec>*>(page);
  p->OnChanged(p->m_nLastId);
}
// A typed number reaches the working copy at once, so the previews show it.
template <class Rec>
void cSheetPage<Rec>::PreviewThunk(void* page) {
  auto* p = static_cast<cSheetPage<Rec>*>(page);
  if (cCtrl* c = p->Find(p->m_nLastId)) c->TakeData();
  p->DrawPreviews();
}
template <class Rec>
void cSheetPage<Rec>::StepPrevThunk(void* page) {
  auto* p = static_cast<cSheetPage<Rec>*>(page);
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

template class cDataSheet<cEdBlock>;
template class cDataSheet<cEdChara>;
template class cSheetPage<cEdBlock>;
template class cSheetPage<cEdChara>;
