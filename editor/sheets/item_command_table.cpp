/*
 * Builds the item chooser's rows once from the command chooser's rows and answers lookups on them.
 * Each row reuses the command chooser row's button; row 1 opens dialog 217, and later used rows
 * open the dialog of command chooser row r + 15. The flow-change dialog's enables and bindings are
 * fixed tables here.
 */
#include "editor/sheets/item_command_table.h"

#include "editor/sheets/palette_list_pages.h"

namespace {

struct cItemTable {
  cCmdEntry rows[kCmdChooserRows];
  cItemTable() {
    rows[0] = {0, 0, 0, 0};
    for (int r = 1; r < kCmdChooserRows; ++r) {
      const int used = r < kItemCmdChooserUsed;
      uint16_t dialog = 0;
      if (r == kItemCmdFlowChange) dialog = kIdItemCmdFlowDlg;
      // Example: row 2 takes the dialog of command chooser row 17; unused rows keep dialog 0 and
      // m_bUse 0.
      if (used && r > kItemCmdFlowChange) dialog = CommandChooserRow(r + 15).m_nDlgId;
      // The same buttons as the command chooser.
      rows[r] = {CommandChooserRow(r).m_nCtrlId, dialog, 0, used};
    }
  }
};
// Built on first use: it reads the command chooser's rows, another file's
// table.
const cItemTable& ItemTable() {
  static const cItemTable table;
  return table;
}

}  // namespace

const cCmdEntry& ItemCommandChooserRow(int row) {
  // Rows out of range fall back to row 0, whose entry is all zero.
  return ItemTable().rows[row >= 0 && row < kCmdChooserRows ? row : 0];
}

int ItemCommandKindOfButton(int button_id) {
  for (int r = 1; r < kItemCmdChooserUsed; ++r)
    if (button_id && ItemTable().rows[r].m_nCtrlId == button_id) return r;
  return -1;
}

int ItemKindDialogFlowKind(int item_kind) {
  // Example: item kind 5 opens flow kind 20; kind 1 and kinds of 22 or more answer 0.
  return item_kind > kItemCmdFlowChange && item_kind < kItemCmdChooserUsed ? item_kind + 15 : 0;
}

cItemFlowEnables ItemFlowEnables(int op) {
  return {op == kItemFlowChange || op == kItemFlowDelete, op == kItemFlowAdd || op == kItemFlowChange};
}

void PrepareItemFlows(cEdCommand& cmd) { cFlowPageLists::PrepareBound(cmd.m_SubFlows); }

const cPageBindings<cEdCommand>& ItemFlowDlgBindings() {
  static const cCtrlBinding<cEdCommand> rows[] = {
      {kIdItemFlowOp, kBindCombo, {.m_nParam = 0}, 0, 0, 0, &ItemFlowOpNames},
      {kIdItemFlowDelId, kBindCombo, {.m_nParam = 1}, 0, 0, 0, &ItemFlowIdNames},
      {kIdItemFlowSetup, kBindButton},
  };
  static const cPageBindings<cEdCommand> page = {kIdItemCmdFlowDlg, rows, 3, 0, 0};
  return page;
}
