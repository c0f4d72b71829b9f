#include "editor/sheets/palette_list_pages.h"

#include "editor/shell/stage_edit_state.h"

const char* const kNoDistancePasteText = "「距離条件」の貼り付けはできません！";

const cItemListRule& ItemListRule(int kind) {
  // Anchors: conditions centred over the list; key conditions centred when
  // inserted and at the dialog's own place when edited; flow commands at
  // the list's top-left corner when inserted; item commands centred.
  static const cItemListRule kRules[] = {
      {0, 0, ChooseItemAnchor(false, 1), ChooseItemAnchor(false, 1)},  // appearance conditions
      {0, 1, ChooseItemAnchor(false, 1), ChooseItemAnchor(false, 1)},  // conditions of a flow
      {0, 0, ChooseItemAnchor(true, 1), ChooseItemAnchor(false, 0)},   // key conditions
      {1, 0, ChooseItemAnchor(true, 0), ChooseItemAnchor(false, 1)},   // commands of a flow
      {1, 0, ChooseItemAnchor(true, 1), ChooseItemAnchor(true, 1)},    // item effect commands
  };
  return kRules[kind >= 0 && kind < 5 ? kind : 0];
}

bool HasDistanceCondition(const cVector<cEdCondition>& conditions) {
  for (const cEdCondition& c : conditions)
    if (c.m_Kind == kCondDistance) return true;
  return false;
}

cItemListPage<cEdCondition> MakeAppearCondPage(int page) {
  return cItemListPage<cEdCondition>(kItemListAppearCond, AppearCondListSetup(), kBtnAppearInsert,
                                     kBtnAppearEdit, kBtnAppearDelete, page != kAppearCharaPage,
                                     &StageEditState.m_vCondClip);
}

cItemListPage<cEdCommand> MakeItemCmdPage() {
  return cItemListPage<cEdCommand>(kItemListItemCmd, ItemCmdListSetup(), kBtnCmdInsert, kBtnCmdEdit,
                                   kBtnCmdDelete, 0, &StageEditState.m_vItemCmdClip);
}

// ---- The flow page ----

void cFlowPageLists::PrepareBound(cVector<cEdFlow>& bound) {
  if (bound.empty()) bound.push_back(cEdFlow());
}

void cFlowPageLists::Bind(cVector<cEdFlow>* bound, cListCore<cEdFlow>* flows, iListBoxPort* flow_port,
                          cListCore<cEdCondition>* conds, iListBoxPort* cond_port,
                          cListCore<cEdKeyCondition>* keys, iListBoxPort* key_port,
                          cListCore<cEdCommand>* cmds, iListBoxPort* cmd_port) {
  PrepareBound(*bound);
  // The flow list first: it loads the first flow into the buffer that the
  // sub-lists then show.
  BindListSetup(*flows, flow_port, FlowListSetup(), bound, &m_vWork, &m_CurFlow);
  BindListSetup(*conds, cond_port, FlowCondListSetup(), nullptr, &m_CurFlow.m_Conditions, nullptr);
  BindListSetup(*keys, key_port, KeyCondListSetup(), nullptr, &m_CurFlow.m_KeyConditions, nullptr);
  BindListSetup(*cmds, cmd_port, FlowCmdListSetup(), nullptr, &m_CurFlow.m_Commands, nullptr);
  Connect(bound, flows, conds, keys, cmds);
}

void cFlowPageLists::Connect(cVector<cEdFlow>* bound, cListCore<cEdFlow>* flows,
                             cListCore<cEdCondition>* conds, cListCore<cEdKeyCondition>* keys,
                             cListCore<cEdCommand>* cmds) {
  m_lpBound = bound;
  m_lpFlows = flows;
  m_lpConds = conds;
  m_lpKeys = keys;
  m_lpCmds = cmds;
}

void cFlowPageLists::LoadClipboards() {
  m_lpFlows->m_vClip = StageEditState.m_vFlowClip;
  m_lpConds->m_vClip = StageEditState.m_vFlowCondClip;
  m_lpKeys->m_vClip = StageEditState.m_vKeyCondClip;
  m_lpCmds->m_vClip = StageEditState.m_vCmdClip;
}

void cFlowPageLists::SaveClipboards() {
  StageEditState.m_vFlowClip = m_lpFlows->m_vClip;
  StageEditState.m_vFlowCondClip = m_lpConds->m_vClip;
  StageEditState.m_vKeyCondClip = m_lpKeys->m_vClip;
  StageEditState.m_vCmdClip = m_lpCmds->m_vClip;
}

void cFlowPageLists::TakeInto(cVector<cEdFlow>& command_flows) {
  m_lpFlows->TakeData();
  if (m_lpBound) command_flows = *m_lpBound;
}

void cFlowPageLists::ShowOthers() {
  if (m_fnShowOthers) {
    m_fnShowOthers();
    return;
  }
  m_lpConds->ShowData();
  m_lpKeys->ShowData();
  m_lpCmds->ShowData();
}

void cFlowPageLists::RedrawAll() {
  m_lpFlows->Redraw();
  m_lpConds->Redraw();
  m_lpKeys->Redraw();
  m_lpCmds->Redraw();
}

enum { kSubInsert, kSubEdit, kSubDelete };

namespace {
// Ctrl+I or "新規挿入" of a sub-list, while that list has the focus.
template <class T>
bool IsPageInsert(const cListSetup<T>& setup, const cListCore<T>& list, int id) {
  if (!id || (id != setup.m_PageInsertAccel && id != setup.m_PageInsertMenu)) return false;
  return list.m_lpPort && list.m_lpPort->HasFocus();
}
}  // namespace

// A sub-list's insert, edit or delete; while no flow is current there is
// no flow to change: insert and delete beep, edit does nothing.
template <class T>
int cFlowPageLists::SubCommand(cListCore<T>& list, iRequestItemDialog<cEditRequest>* dialog, int kind,
                               int action) {
  if (NoFlow()) {
    if (action != kSubEdit && list.m_lpPort) list.m_lpPort->Beep();
    return 0;
  }
  int done = 0;
  if (action == kSubInsert) {
    if (dialog) done = PageInsertRecord(list, *dialog, kind);
    StoreFlow();  // after either outcome
    return done;
  }
  done =
      action == kSubEdit ? (dialog ? PageEditRecord(list, *dialog, kind) : 0) : PageDeleteRecords(list, kind);
  if (done) StoreFlow();
  return done;
}

// A command by key or menu offered to a sub-list: with no flow current its
// cut, paste and delete beep (copy still works).
template <class T>
int cFlowPageLists::SubListCommand(cListCore<T>& list, uint32_t wparam, bool* taken) {
  const int id = static_cast<int>(wparam & 0xFFFF);
  if (NoFlow() && IsChangingCommand(list, id) && list.m_lpPort && list.m_lpPort->HasFocus()) {
    list.m_lpPort->Beep();
    *taken = true;
    return 1;
  }
  if (!OfferListCommand(list, wparam)) return 0;
  *taken = true;
  list.Fill();
  StoreFlow();
  return 1;
}

int cFlowPageLists::OnCommand(uint32_t wparam) {
  if (!m_lpFlows) return 0;
  const int id = static_cast<int>(wparam & 0xFFFF), code = static_cast<int>((wparam >> 16) & 0xFFFF);
  bool handled = true;
  // The sheet hears of a change of the flows only (not of a selection, a
  // copy or a cancelled dialog).
  const cVector<cEdFlow> before = m_vWork;  // every flow edit is stored there at once
  if (id == kIdFlowList && code == kNotifySelChange) {
    m_lpFlows->OnSelChange();
    ShowOthers();
  } else if (id == kIdFlowCondList || id == kIdKeyCondList || id == kIdCommandList) {
    const int which = id == kIdFlowCondList ? 0 : id == kIdKeyCondList ? 1 : 2;
    if (code == kNotifySelChange) {
      if (which == 0) m_lpConds->OnSelChange();
      if (which == 1) m_lpKeys->OnSelChange();
      if (which == 2) m_lpCmds->OnSelChange();
    } else if (code == kNotifyDblClk) {
      if (which == 0) SubCommand(*m_lpConds, m_lpCondDialog, kItemListFlowCond, kSubEdit);
      if (which == 1) SubCommand(*m_lpKeys, m_lpKeyDialog, kItemListKeyCond, kSubEdit);
      if (which == 2) SubCommand(*m_lpCmds, m_lpCmdDialog, kItemListFlowCmd, kSubEdit);
    } else {
      handled = false;
    }
  } else if (code == 0 && id == kBtnFlowInsert) {
    if (m_lpFlows->InsertNew()) ShowOthers();
  } else if (code == 0 && id == kBtnFlowDelete) {
    if (m_lpFlows->Delete(-1, 0)) ShowOthers();
  } else if (code == 0 && (id == kBtnCondInsert || id == kBtnCondEdit || id == kBtnCondDelete)) {
    SubCommand(*m_lpConds, m_lpCondDialog, kItemListFlowCond, id - kBtnCondInsert);
  } else if (code == 0 && (id == kBtnKeyInsert || id == kBtnKeyEdit || id == kBtnKeyDelete)) {
    SubCommand(*m_lpKeys, m_lpKeyDialog, kItemListKeyCond, id - kBtnKeyInsert);
  } else if (code == 0 && id == kBtnCmdInsert) {
    SubCommand(*m_lpCmds, m_lpCmdDialog, kItemListFlowCmd, kSubInsert);
  } else if (code == 0 && id == kBtnCmdEdit) {
    SubCommand(*m_lpCmds, m_lpCmdDialog, kItemListFlowCmd, kSubEdit);
  } else if (code == 0 && id == kBtnCmdDelete) {
    SubCommand(*m_lpCmds, m_lpCmdDialog, kItemListFlowCmd, kSubDelete);
  } else if (IsPageInsert(FlowCondListSetup(), *m_lpConds, id)) {
    SubCommand(*m_lpConds, m_lpCondDialog, kItemListFlowCond, kSubInsert);
  } else if (IsPageInsert(KeyCondListSetup(), *m_lpKeys, id)) {
    SubCommand(*m_lpKeys, m_lpKeyDialog, kItemListKeyCond, kSubInsert);
  } else if (IsPageInsert(FlowCmdListSetup(), *m_lpCmds, id)) {
    SubCommand(*m_lpCmds, m_lpCmdDialog, kItemListFlowCmd, kSubInsert);
  } else {
    // By key or menu, in the order flows, conditions, key conditions,
    // commands; the first list that takes the command ends the offer.
    bool taken = false;
    if (OfferListCommand(*m_lpFlows, wparam)) {
      taken = true;
      ShowOthers();
    } else if (!SubListCommand(*m_lpConds, wparam, &taken) && !SubListCommand(*m_lpKeys, wparam, &taken)) {
      SubListCommand(*m_lpCmds, wparam, &taken);
    }
    handled = taken;
  }
  if (!handled) return 0;
  RedrawAll();
  if (m_vWork != before && m_fnChanged) m_fnChanged();
  return 1;
}
