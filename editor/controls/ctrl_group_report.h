// The report of a control id that no group of a dialog has (a set-up
// mistake of the dialog). Portable, so it is tested without a window.
#pragma once

// Writes "コントロールID 【id】 が見つかりません！" to the report log and, while
// the error log is on, shows it in the debug box. The Editor keeps running.
void ReportMissingCtrlId(unsigned id);
