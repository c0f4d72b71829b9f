// The item command chooser (dialog 216) and the item's flow-change dialog
// (217) as data: the chooser's rows (the buttons of the command chooser,
// the first 21 used, one per item command kind), the dialog each kind
// opens (kind 1 its own, kinds 2-21 the dialog of the flow command kind
// k + 15), and the rules of 217. The Win32 side is item_command_win32.*.
#pragma once
#include "common/containers.h"
#include "editor/data/command.h"
#include "editor/data/command_catalogue.h"
#include "editor/sheets/command_chooser_table.h"
#include "editor/sheets/sheet_bindings.h"

enum { kIdItemCmdChooser = 216, kIdItemCmdFlowDlg = 217 };
// Rows 1..21 are the item command kinds; 22..45 keep hidden buttons.
enum { kItemCmdChooserUsed = 22, kItemCmdFlowChange = 1 };

// One row of the item chooser (row 0 and rows past the table: row 0).
const cCmdEntry& ItemCommandChooserRow(int row);
// The item kind whose button this is (1..21), or -1.
int ItemCommandKindOfButton(int button_id);
// The flow command kind whose dialog item kind k opens (k + 15 for 2..21),
// or 0 for the flow change and kinds outside the table.
int ItemKindDialogFlowKind(int item_kind);

// Dialog 217: 操作 (parameter 0) and 削除ID (parameter 1).
enum { kIdItemFlowOp = 1178, kIdItemFlowDelId = 1096, kIdItemFlowSetup = 1179 };
enum { kItemFlowAdd = 0, kItemFlowChange = 1, kItemFlowDelete = 2 };
// Their texts are ItemFlowOpNames and ItemFlowIdNames of the catalogue.
// What 操作 enables: 削除ID for 変更 and 削除, "フローの設定" for 追加 and 変更.
struct cItemFlowEnables {
  int m_bDelId;
  int m_bSetup;
};
cItemFlowEnables ItemFlowEnables(int op);
// The bound controls of 217: 操作 and 削除ID on parameters 0 and 1, and
// the "フローの設定" button.
const cPageBindings<cEdCommand>& ItemFlowDlgBindings();
// Before the flow page opens on a flow change: a command without flows
// gets one default flow.
void PrepareItemFlows(cEdCommand& cmd);
