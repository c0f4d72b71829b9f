// The command chooser (dialog 205) as data: one row per command kind with
// its button and the template of its parameter dialog, the spare buttons
// after them, the buttons' places, and the fitting of a command's
// parameter list to its kind when a dialog opens. The Win32 chooser and
// its openers (command_dlg_win32.*) read these rows.
#pragma once
#include <cstdint>

#include "common/containers.h"
#include "editor/data/command.h"
#include "editor/data/command_catalogue.h"

enum { kIdCommandChooser = 205 };
// Rows: 0 empty, 1..36 the command kinds, 37..45 the spare buttons.
enum { kCmdChooserRows = 46, kCmdChooserFirstSpare = 37 };

// One row of a command chooser table.
struct cCmdEntry {
  uint16_t m_nCtrlId;  // the button; 0 none
  uint16_t m_nDlgId;   // the parameter dialog's template; 0 none
  int32_t m_nFlags;    // 0 in every row
  int32_t m_bUse;      // 1: the button is captioned and shown
};
const cCmdEntry& CommandChooserRow(int row);  // rows outside the table give row 0
// The kind whose button this is (1..36), or -1 (spare buttons too).
int CommandKindOfButton(int button_id);

// A button's place in dialog units.
struct cDluRect {
  int x, y, w, h;
};
cDluRect CommandButtonRect(int row);

// Sizes the parameter list to the kind's catalogue count: new values 0,
// the first ones kept, extra ones cut. A kind outside its catalogue keeps
// the list as it is.
void FitCommandParams(cEdCommand& cmd);
