#include "editor/controls/ctrl_group_report.h"

#include "common/log.h"
#include "common/msg_box.h"

// The same message goes to the log and the debug box.
void ReportMissingCtrlId(unsigned id) {
  Log("コントロールID 【%u】 が見つかりません！", id);
  DebugBoxf("コントロールID 【%u】 が見つかりません！", id);
}
