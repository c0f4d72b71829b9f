// What a command parameter dialog binds: the command's own fields and its
// parameters (rows with m_nParam), and the movement and shot blocks it
// edits. Each dialog names its tables; the Win32 side (cBoundCommandDlg)
// reads them through cBoundCtrls.
#pragma once
#include <initializer_list>

#include "editor/data/command.h"
#include "editor/sheets/sheet_bindings.h"

struct cCommandDlgTables {
  const cPageBindings<cEdCommand>* m_pCommand = nullptr;
  const cPageBindings<cEdMove>* m_pMove = nullptr;  // null: the dialog edits no movement block
  const cPageBindings<cEdShot>* m_pShot = nullptr;  // null: no shot block
};

// Gives the command a default movement or shot block where the dialog binds
// one and the command has none (a damaged file, or a kind-0 command given
// its kind in the chooser), so no control is bound into a missing block.
void EnsureCommandBlocks(cEdCommand& cmd, const cCommandDlgTables& tables);

// The first parameter row of the table outside a list of `count`
// parameters, or 0 when every row fits.
int ParamRowOutside(const cPageBindings<cEdCommand>& page, int count);

// A dialog's table joined from shared row groups (a group several dialogs
// have is written once and listed in each dialog's join).
template <class Rec>
using tBindRows = cVector<cCtrlBinding<Rec>>;
template <class Rec>
struct cJoinedPage {
  tBindRows<Rec> m_Rows;
  cPageBindings<Rec> m_Page;
  cJoinedPage(int dialog_id, std::initializer_list<const tBindRows<Rec>*> groups) {
    for (const tBindRows<Rec>* g : groups) m_Rows.insert(m_Rows.end(), g->begin(), g->end());
    m_Page = {dialog_id, m_Rows.data(), static_cast<int>(m_Rows.size()), 0, 0};
  }
  cJoinedPage(const cJoinedPage&) = delete;
  cJoinedPage& operator=(const cJoinedPage&) = delete;
};

// Row groups of the command's own fields that several dialogs join. Built
// on first use, so a table of another file may join them while it is made.
const tBindRows<cEdCommand>& CmdTimeRows();   // "並列実行", the time and the clone time
const tBindRows<cEdCommand>& CmdAnimeRows();  // the anime list
const tBindRows<cEdCommand>& CmdSoundRows();  // the sound list
const tBindRows<cEdCommand>& CmdMuteRows();   // the off-screen sound box
