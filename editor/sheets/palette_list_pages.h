// What the palette data sheets' pages do with their record lists (the
// Win32 pages only wire these to their controls):
// - cItemListPage<T>: a page with one list that edits through an item
//   dialog (the appearance conditions of the block, character and item
//   pages, the item's effect commands): insert through the dialog with
//   roll-back, edit, delete, the paste check of the block and item pages,
//   commands by key and menu, the global clipboard.
// - cFlowPageLists: the flow page's four lists as one unit (flows, and the
//   conditions, key conditions and commands of the current flow), also
//   when the page runs as the modal dialog "フローデータ".
// The item dialogs are reached through iRequestItemDialog<cEditRequest>.
#pragma once
#include <cstdint>
#include <functional>

#include "editor/controls/palette_list_setups.h"
#include "editor/controls/request_item_dialog.h"

// The lists that open an item dialog, and how each opens it.
enum { kItemListAppearCond, kItemListFlowCond, kItemListKeyCond, kItemListFlowCmd, kItemListItemCmd };
struct cItemListRule {
  int m_bCommandList;  // inserting needs a current row, deleting a record row
  int m_bFlowFlag;     // the request's flow flag
  cItemAnchor m_InsertAnchor, m_EditAnchor;
};
const cItemListRule& ItemListRule(int kind);

// Buttons of the lists, and the list notifications the pages act on.
enum {
  kBtnAppearInsert = 1041,
  kBtnAppearEdit = 1042,
  kBtnAppearDelete = 1043,
  kBtnFlowInsert = 1066,
  kBtnFlowDelete = 1067,
  kBtnCmdInsert = 1068,
  kBtnCmdEdit = 1070,
  kBtnCmdDelete = 1069,
  kBtnCondInsert = 1083,
  kBtnCondEdit = 1084,
  kBtnCondDelete = 1085,
  kBtnKeyInsert = 1091,
  kBtnKeyEdit = 1092,
  kBtnKeyDelete = 1093,
};
enum { kNotifySelChange = 1, kNotifyDblClk = 2 };
// The paste check's message.
extern const char* const kNoDistancePasteText;

// Inserting through the item dialog: command lists need a current row; a
// default record goes in at the current row (appended on the separator
// row); OK makes the row after it current, Cancel takes it out again.
template <class T>
int PageInsertRecord(cListCore<T>& list, iRequestItemDialog<cEditRequest>& dialog, int kind) {
  const cItemListRule& rule = ItemListRule(kind);
  if (rule.m_bCommandList && list.GetCurSel() == -1) return 0;
  return InsertAndEditWithRequest(list, dialog, rule.m_bFlowFlag, 0, rule.m_InsertAnchor, 1);
}
// Editing the current record; nothing without one.
template <class T>
int PageEditRecord(cListCore<T>& list, iRequestItemDialog<cEditRequest>& dialog, int kind) {
  if (list.GetCurDataIndex() == -1) return 0;
  const cItemListRule& rule = ItemListRule(kind);
  return EditWithRequest(list, dialog, rule.m_bFlowFlag, 0, rule.m_EditAnchor);
}
// Deleting every selected record (the list beeps when none went); command
// lists only while a record row is current.
template <class T>
int PageDeleteRecords(cListCore<T>& list, int kind) {
  if (ItemListRule(kind).m_bCommandList && list.GetCurDataIndex() == -1) return 0;
  return list.Delete(-1, 0);
}
// Offers a command to the list's accelerator ids, then its popup ids.
template <class T>
int OfferListCommand(cListCore<T>& list, uint32_t wparam) {
  return list.OnAccelCommand(wparam) || list.OnMenuCommand(wparam);
}
// True when the command is one of the list's cut, paste or delete ids.
template <class T>
bool IsChangingCommand(const cListCore<T>& list, int id) {
  for (int slot : {kListSlotCut, kListSlotPaste, kListSlotDelete})
    if ((list.m_wAccelId[slot] && list.m_wAccelId[slot] == id) ||
        (list.m_wMenuId[slot] && list.m_wMenuId[slot] == id))
      return true;
  return false;
}

// True when a distance condition is among the records.
bool HasDistanceCondition(const cVector<cEdCondition>& conditions);

// A page with one list edited through an item dialog.
template <class T>
class cItemListPage {
 public:
  // kind: kItemListAppearCond or kItemListItemCmd; the buttons of the list;
  // paste_check on the block and item pages; the Editor's global clipboard.
  cItemListPage(int kind, const cListSetup<T>& setup, int insert_button, int edit_button, int delete_button,
                int paste_check, cVector<T>* global_clip)
      : m_nKind(kind),
        m_Setup(setup),
        m_InsertButton(insert_button),
        m_EditButton(edit_button),
        m_DeleteButton(delete_button),
        m_bPasteCheck(paste_check),
        m_lpGlobalClip(global_clip) {}

  // WM_INITDIALOG: the global clipboard into the list's; WM_DESTROY back.
  void LoadClipboard() {
    if (m_lpList && m_lpGlobalClip) m_lpList->m_vClip = *m_lpGlobalClip;
  }
  void SaveClipboard() {
    if (m_lpList && m_lpGlobalClip) *m_lpGlobalClip = m_lpList->m_vClip;
  }

  // A WM_COMMAND of the page: 1 when it was the list's (its buttons, its
  // notifications, its commands by key and menu); the list is then redrawn
  // and, when its records changed (not after a selection, a copy or a
  // cancelled dialog), the sheet told of the change.
  int OnCommand(uint32_t wparam) {
    if (!m_lpList) return 0;
    cListCore<T>& list = *m_lpList;
    const cVector<T> before = list.m_lpWork ? *list.m_lpWork : cVector<T>();
    const int id = static_cast<int>(wparam & 0xFFFF), code = static_cast<int>((wparam >> 16) & 0xFFFF);
    if (id == m_Setup.m_Id) {
      if (code == kNotifySelChange)
        list.OnSelChange();
      else if (code == kNotifyDblClk)
        Edit();
      else
        return 0;
    } else if (code == 0 && id == m_InsertButton) {
      Insert();
    } else if (code == 0 && id == m_EditButton) {
      Edit();
    } else if (code == 0 && id == m_DeleteButton) {
      PageDeleteRecords(list, m_nKind);
    } else if (m_bPasteCheck && IsPasteCommand(id) && PasteRefused()) {
      return 1;  // nothing pasted, nothing refreshed
    } else if (id && (id == m_Setup.m_PageInsertAccel || id == m_Setup.m_PageInsertMenu) && HasFocus()) {
      Insert();
    } else if (OfferListCommand(list, wparam)) {
      list.Fill();
    } else {
      return 0;
    }
    list.Redraw();
    const bool changed = list.m_lpWork && *list.m_lpWork != before;
    if (changed && m_fnChanged) m_fnChanged();
    return 1;
  }

  int Insert() { return m_lpDialog ? PageInsertRecord(*m_lpList, *m_lpDialog, m_nKind) : 0; }
  int Edit() { return m_lpDialog ? PageEditRecord(*m_lpList, *m_lpDialog, m_nKind) : 0; }

  int m_nKind;
  cListSetup<T> m_Setup;
  int m_InsertButton, m_EditButton, m_DeleteButton;
  int m_bPasteCheck;
  cVector<T>* m_lpGlobalClip;
  cListCore<T>* m_lpList = nullptr;                        // the page's list, once attached
  iRequestItemDialog<cEditRequest>* m_lpDialog = nullptr;  // its item dialog
  std::function<void()> m_fnChanged;                       // PSM_CHANGED to the sheet

 private:
  // Ctrl+I and "新規挿入" are the list's only while it has the focus (the
  // accelerator is translated for the focused list, the popup menu opens
  // on it); another list of the same window may share the ids.
  bool HasFocus() const { return m_lpList->m_lpPort && m_lpList->m_lpPort->HasFocus(); }
  bool IsPasteCommand(int id) const {
    return id == m_Setup.m_AccelIds[kListSlotPaste] || id == m_Setup.m_MenuIds[kListSlotPaste];
  }
  bool PasteRefused();
};

// Only the appearance conditions have a paste check: a distance condition
// in the list's clipboard is refused with a message.
template <class T>
bool cItemListPage<T>::PasteRefused() {
  return false;
}
template <>
inline bool cItemListPage<cEdCondition>::PasteRefused() {
  if (!HasDistanceCondition(m_lpList->m_vClip)) return false;
  ErrorBoxf("%s", kNoDistancePasteText);
  return true;
}

// The appearance-condition page of the block data page, character page 1
// and item page 1 (the paste check on the block and item pages), and the
// effect-command page of item page 2, on the Editor's global clipboards.
enum { kAppearBlockPage, kAppearCharaPage, kAppearItemPage };
cItemListPage<cEdCondition> MakeAppearCondPage(int page);
cItemListPage<cEdCommand> MakeItemCmdPage();

// The flow page's four lists kept in step: the sub-lists edit the lists of
// the current-flow buffer in place, and every change of a sub-list writes
// the buffer back into the flow's row at once.
class cFlowPageLists {
 public:
  // A bound flow list without flows gets one default flow.
  static void PrepareBound(cVector<cEdFlow>& bound);
  // Binds the four lists over ports (the portable build; the Win32 page
  // attaches its cCtrlList objects with the same vectors and Connect()s).
  void Bind(cVector<cEdFlow>* bound, cListCore<cEdFlow>* flows, iListBoxPort* flow_port,
            cListCore<cEdCondition>* conds, iListBoxPort* cond_port, cListCore<cEdKeyCondition>* keys,
            iListBoxPort* key_port, cListCore<cEdCommand>* cmds, iListBoxPort* cmd_port);
  void Connect(cVector<cEdFlow>* bound, cListCore<cEdFlow>* flows, cListCore<cEdCondition>* conds,
               cListCore<cEdKeyCondition>* keys, cListCore<cEdCommand>* cmds);

  // WM_INITDIALOG: the global clipboards into the four lists; WM_DESTROY back.
  void LoadClipboards();
  void SaveClipboards();

  // A WM_COMMAND of the page: 1 when it concerned the four lists; then every
  // list is redrawn and the sheet told of the change.
  int OnCommand(uint32_t wparam);
  // A value control of the flow changed (its data already taken into the
  // buffer): the flow's row is stored.
  void OnValueChanged() { StoreFlow(); }
  // Control 1000 of the modal "フローデータ": the working flows into the
  // bound copy, and that into the item command's flow list.
  void TakeInto(cVector<cEdFlow>& command_flows);

  // True while no flow is current (the separator row of the flow list).
  bool NoFlow() const { return !m_lpFlows || m_lpFlows->GetCurDataIndex() == -1; }
  void StoreFlow() {
    if (m_lpFlows) m_lpFlows->StoreCurData();
  }

  cVector<cEdFlow>* m_lpBound = nullptr;
  cVector<cEdFlow> m_vWork;  // the flow list's working vector
  cEdFlow m_CurFlow;         // the current-flow buffer the sub-lists edit
  cListCore<cEdFlow>* m_lpFlows = nullptr;
  cListCore<cEdCondition>* m_lpConds = nullptr;
  cListCore<cEdKeyCondition>* m_lpKeys = nullptr;
  cListCore<cEdCommand>* m_lpCmds = nullptr;
  iRequestItemDialog<cEditRequest>* m_lpCondDialog = nullptr;
  iRequestItemDialog<cEditRequest>* m_lpKeyDialog = nullptr;
  iRequestItemDialog<cEditRequest>* m_lpCmdDialog = nullptr;
  // Shows the flow's data in every other control (the Win32 page:
  // DataToCtrlsExcept without the flow list, then its inherit state);
  // without it the three sub-lists are refilled.
  std::function<void()> m_fnShowOthers;
  std::function<void()> m_fnChanged;  // PSM_CHANGED to the sheet

 private:
  void ShowOthers();
  void RedrawAll();
  template <class T>
  int SubCommand(cListCore<T>& list, iRequestItemDialog<cEditRequest>* dialog, int kind, int action);
  template <class T>
  int SubListCommand(cListCore<T>& list, uint32_t wparam, bool* taken);
};
