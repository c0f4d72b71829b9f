// The flow page's rules apart from its window: the note under the timing,
// the group combo that only "常時" offers, and how the page is used (tab 4
// of the chara sheet or the modal "フローデータ" of an item command).
#pragma once
#include <string>

enum eFlowPageUse { kFlowPageSheetTab, kFlowPageDialog };
enum { kIdFlowPage = 201, kIdFlowNote = 1417, kIdFlowTiming = 1089, kIdFlowGroup = 1097, kIdFlowIdCombo = 1096 };
enum { kIdFlowInherit = 1024, kIdFlowStepPrev = 1021, kIdFlowStepNext = 1022, kIdFlowPreview = 1060 };

// The note 1417 for a timing: P-0 for "死亡した時", P- for "ステージ開始前",
// a blank otherwise.
const char* FlowTimingNote(int timing);
// The group combo is enabled for timing "常時" unless the flows are
// inherited; any other timing sets the group to "-".
struct cFlowGroupRule {
  bool m_bEnabled;
  bool m_bClearGroup;
};
cFlowGroupRule FlowGroupRule(int timing, int inherited);
// With 操作 "変更" (1) the dialog's flow ID is fixed to the command's ID.
bool FlowIdFixed(int item_flow_op);
