// The movement command dialogs as data: ウエイト (207), the six movements
// (208, 259, 260, 261, 214, 262), 移動の無効化 (273, the class of 262 on a
// template with the time controls only), 向き変更 (263) and ジャンプ (243).
// Their binding tables, a new command's defaults, the enabling rules (read
// from the values the controls show) and the OK rule of the movements set
// by speed and distance. Nothing here includes windows.h.
#pragma once
#include <string>

#include "common/containers.h"
#include "editor/data/command.h"
#include "editor/sheets/command_bindings.h"
#include "editor/sheets/sheet_rules.h"

// The tables of a movement dialog by template id; null for another id.
const cCommandDlgTables* MoveDlgTables(int dialog_id);
// The movement dialogs' template ids, in kind order (kinds 1 to 10).
extern const int kMoveDlgIds[10];

// A new command's defaults: a fresh move block where the dialog keeps its
// values there, then the dialog's own values (time 1, top speed 200, ...).
void SetMoveNewDefaults(int dialog_id, cEdCommand& cmd);

// What the controls look like for the values they show.
struct cMoveDlgView {
  cEnableList m_Enable;     // {id, enabled}, one entry an id
  cEnableList m_Show;       // {id, shown}
  std::string m_RatioLine;  // the text of 1440 while it shows
  cVector<int> m_Cleared;   // check boxes the rules cleared in the record
};
// The enabling of a dialog; cmd holds what the controls show and gets the
// check marks the rules take away.
cMoveDlgView MoveDlgView(int dialog_id, cEdCommand& cmd);

// OK of a movement set by speed and distance needs |distance ÷ speed| of at
// least 0.1; every other setting and dialog is accepted.
bool MoveDlgAccepts(int dialog_id, const cEdCommand& cmd);

// Controls the rules name.
enum {
  kIdMoveSpecType = 1126,
  kIdMoveRatioLine = 1440,
  kIdMoveRatioNote = 1441,
};
