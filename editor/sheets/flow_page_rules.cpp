/*
 * Gives the flow page's window-free rules: the note text for each timing, the group combo's state,
 * and when the flow ID is fixed.
 */
#include "editor/sheets/flow_page_rules.h"

const char* FlowTimingNote(int timing) {
  if (timing == 3) return "※実行時間0の並列実行コマンド（P-0）のみ実行可";
  if (timing == 18) return "※移動・アクション系以外の並列実行コマンド（P-）のみ実行可";
  return " ";
}

cFlowGroupRule FlowGroupRule(int timing, int inherited) {
  if (inherited) return {false, false};
  return {timing == 0, timing != 0};
}

bool FlowIdFixed(int item_flow_op) { return item_flow_op == 1; }
