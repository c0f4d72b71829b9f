/*
 * Runs the command chooser and the parameter dialogs it opens. A chooser button writes the kind
 * into the requested command and calls RunCommandDlg, which builds that kind's class through the
 * opener table or falls back to the bare dialog. Bound dialogs copy the command, bind their tables
 * to the copy in OnInitDialog, and write it back only when OK passes CanAccept.
 */
#include "editor/sheets/command_dlg_win32.h"

#include <functional>
#include <new>

#include "editor/controls/request_dialog_win32.h"
#include "editor/data/command_catalogue.h"
#include "editor/sheets/command_media_dlgs_win32.h"
#include "editor/sheets/command_misc_dlgs_win32.h"
#include "editor/sheets/data_sheets_resource.h"
#include "editor/sheets/command_move_dlgs_win32.h"
#include "editor/sheets/command_summon_dlgs_win32.h"
#include "editor/sheets/command_shot_dlgs_win32.h"

// Null unless set; the dialogs call it only after m_bInitDone is set, so a caller driving the
// controls already gets change handling.
void (*CommandDialogOpened)(cDlg* dlg) = nullptr;

namespace {

// The parameter dialogs built so far, by kind. Kinds 7 and 8 share one
// class on their own templates (262, 273).
const cCommandDlgRow kCommandDlgRows[] = {
    {0, nullptr},
    // Movements, turn and jump; the summons.
    {kCmdWait, MakeCommandDlg<cCmdWaitDlg>},
    {kCmdMoveLine, MakeCommandDlg<cCmdLineMoveDlg>},
    {kCmdMoveGround, MakeCommandDlg<cCmdGroundMoveDlg>},
    {kCmdMoveCircle, MakeCommandDlg<cCmdCircleMoveDlg>},
    {kCmdMoveCharge, MakeCommandDlg<cCmdChargeMoveDlg>},
    {kCmdMoveHoming, MakeCommandDlg<cCmdHomingMoveDlg>},
    {kCmdMoveAvoid, MakeCommandDlg<cCmdAvoidMoveDlg>},
    {kCmdMoveDisable, MakeCommandDlg<cCmdAvoidMoveDlg>},
    {kCmdTurn, MakeCommandDlg<cCmdTurnDlg>},
    {kCmdJump, MakeCommandDlg<cCmdJumpDlg>},
    {kCmdSummonBlock, MakeCommandDlg<cCmdBlockSummonDlg>},
    {kCmdSummonChara, MakeCommandDlg<cCmdCharaSummonDlg>},
    {kCmdSummonItem, MakeCommandDlg<cCmdItemSummonDlg>},
    // Shot and sword.
    {kCmdShot, MakeCommandDlg<cCmdShotDlg>},
    {kCmdSword, MakeCommandDlg<cCmdSwordDlg>},
    // Flow, stage and status commands; graphic, effect, sound and code commands.
    {kCmdFlowOp, MakeCommandDlg<cMiscCommandDlg>},
    {kCmdStageClear, MakeCommandDlg<cMiscCommandDlg>},
    {kCmdGameWait, MakeCommandDlg<cMiscCommandDlg>},
    {kCmdMessage, MakeCommandDlg<cCmdMessageDlg>},
    {kCmdWarp, MakeCommandDlg<cMiscCommandDlg>},
    {kCmdSetTarget, MakeCommandDlg<cMiscCommandDlg>},
    {kCmdStatusOp, MakeCommandDlg<cCmdStatusDlg>},
    {kCmdStatusOp2, MakeCommandDlg<cCmdStatus2Dlg>},
    {kCmdGetItem, MakeCommandDlg<cCmdGetItemDlg>},
    {kCmdChangeGraphic, MakeCommandDlg<cCmdGraphicDlg>},
    {kCmdChangeAnimeSet, MakeCommandDlg<cMediaCommandDlg>},
    {kCmdRunAnime, MakeCommandDlg<cMediaCommandDlg>},
    {kCmdRunEffect, MakeCommandDlg<cMediaCommandDlg>},
    {kCmdRunCharaEffect, MakeCommandDlg<cMediaCommandDlg>},
    {kCmdRunScrEffect, MakeCommandDlg<cMediaCommandDlg>},
    {kCmdShowPicture, MakeCommandDlg<cMediaCommandDlg>},
    {kCmdScreenColor, MakeCommandDlg<cCmdScreenColorDlg>},
    {kCmdChangeBack, MakeCommandDlg<cMediaCommandDlg>},
    {kCmdPlaySound, MakeCommandDlg<cCmdSoundDlg>},
    {kCmdPlayBgm, MakeCommandDlg<cCmdBgmDlg>},
    {kCmdRunCode, MakeCommandDlg<cCmdCodeDlg>},
};

// A linear scan; row 0 and any kind without a row give null, which RunCommandDlg turns into the
// bare dialog.
tMakeCommandDlg MakerOf(int kind) {
  for (const cCommandDlgRow& row : kCommandDlgRows)
    if (row.m_nKind == kind && row.m_pfnMake) return row.m_pfnMake;
  return nullptr;
}

}  // namespace

// ---- The base ----

cCommandDlg::cCommandDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list,
                         cCtrl* anchor, int centre)
    : cEditDlgBase(id, parent, kind, list, anchor, centre), m_Request(request) {
  // Fitting in the base constructor runs before a derived constructor copies the command, so
  // cBoundCommandDlg's m_Work already has the list sized for the kind.
  if (cEdCommand* cmd = Command()) FitCommandParams(*cmd);
}

void cCommandDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  if (HWND canvas = GetDlgItem(m_hWnd, 1006)) ShowWindow(canvas, SW_HIDE);
}

void cCommandDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  cDlg::OnCommand(wparam, lparam);
  const int id = LOWORD(wparam);
  // CanAccept may veto and keep the dialog open; otherwise the controls are read first, so Commit
  // hands over current values.
  if (id == 1000 || id == IDOK) {
    if (!CanAccept()) return;
    CtrlsToData();
    Commit();
    End(1);
    return;
  }
  if (id == 1001 || id == IDCANCEL) {
    // Cancel reads no controls; a bound dialog's command stays as it was because only its copy was
    // edited.
    End(0);
    return;
  }
  // Notifications sent while OnInitDialog fills the controls arrive before m_bInitDone is set and
  // never run UpdateCtrls.
  if (m_bInitDone && FindChangedCtrl(wparam)) UpdateCtrls();
}

void cBareCommandDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cCommandDlg::OnInitDialog(wparam, lparam);
  if (const cEdCommand* cmd = Command())
    if (const cCommandKind* kind = FindCommandKind(cmd->m_IsItemCommand, cmd->m_Kind))
      SetWindowTextA(m_hWnd, kind->m_Name.c_str());
  DataToCtrls();
  UpdateCtrls();
  m_bInitDone = 1;
  if (CommandDialogOpened) CommandDialogOpened(this);
}

// ---- The bound dialogs ----

cBoundCommandDlg::cBoundCommandDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list,
                                   cCtrl* anchor, int centre, const cCommandDlgTables& tables)
    : cCommandDlg(id, parent, kind, request, list, anchor, centre), m_Tables(tables) {
  // Without a command the copy stays default-built, and Commit writes nowhere because it checks
  // Command() too.
  if (const cEdCommand* cmd = Command()) m_Work = *cmd;
  // Blocks are added to the copy only, so the command gains them just when OK commits.
  EnsureCommandBlocks(m_Work, m_Tables);
  if (m_Tables.m_pCommand) m_BoundCommand = std::make_unique<cBoundCtrls<cEdCommand>>(*m_Tables.m_pCommand);
  if (m_Tables.m_pMove) m_BoundMove = std::make_unique<cBoundCtrls<cEdMove>>(*m_Tables.m_pMove);
  if (m_Tables.m_pShot) m_BoundShot = std::make_unique<cBoundCtrls<cEdShot>>(*m_Tables.m_pShot);
}

namespace {

template <class Rec>
void BindTable(cBoundCtrls<Rec>* bound, Rec* work, const std::function<const cVector<std::string>*(int)>& names) {
  // A bound table whose block is missing in the copy is skipped, so no control is tied to a null
  // record.
  if (!bound || !work) return;
  // Rows marked kNamesDialog take their texts from the dialog's Names(id); other rows use the list
  // they carry.
  bound->Bind(
      *work,
      [&names](const cCtrlBinding<Rec>& b) { return b.m_Names == kNamesDialog ? names(b.m_Id) : b.m_lpNames; },
      nullptr);
}
template <class Rec>
void RegisterTable(cBoundCtrls<Rec>* bound, Rec* work, cDlg& dlg) {
  if (bound && work) bound->Register(dlg);
}

}  // namespace

void cBoundCommandDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cCommandDlg::OnInitDialog(wparam, lparam);
  // Defaults go into the copy before binding and DataToCtrls, so a new command opens showing them.
  if (m_Request.m_bNew) NewDefaults(m_Work);
  const std::function<const cVector<std::string>*(int)> names = [this](int id) { return Names(id); };
  BindTable(m_BoundCommand.get(), &m_Work, names);
  BindTable(m_BoundMove.get(), m_Work.m_Move.get(), names);
  BindTable(m_BoundShot.get(), m_Work.m_Shot.get(), names);
  OnBound();
  RegisterTable(m_BoundCommand.get(), &m_Work, *this);
  RegisterTable(m_BoundMove.get(), m_Work.m_Move.get(), *this);
  RegisterTable(m_BoundShot.get(), m_Work.m_Shot.get(), *this);
  DataToCtrls();
  UpdateCtrls();
  m_bInitDone = 1;
  OnPaint();  // a preview is drawn on opening, not only after a change
  if (CommandDialogOpened) CommandDialogOpened(this);
}

// Command rows are searched first, then movement, then shot, so an id present in two tables
// resolves to the earlier one.
cCtrl* cBoundCommandDlg::Ctrl(int id) {
  cCtrl* c = m_BoundCommand ? m_BoundCommand->Find(id) : nullptr;
  if (!c && m_BoundMove) c = m_BoundMove->Find(id);
  if (!c && m_BoundShot) c = m_BoundShot->Find(id);
  return c;
}

void cBoundCommandDlg::Commit() {
  if (cEdCommand* cmd = Command()) *cmd = m_Work;
}

int RunCommandDlg(int kind, cDlg* parent, const cEditRequest& request, cCtrl* anchor, cCommandDlg** holder) {
  const cCmdEntry& row = CommandChooserRow(kind);
  // Row 0, unused rows and spare rows open nothing and return 0; a kind outside 0..45 reads row 0
  // and also ends here.
  if (!row.m_bUse || kind >= kCmdChooserFirstSpare) return 0;
  const tMakeCommandDlg make = MakerOf(kind);
  // A kind with a maker gets its class on the row's template; one without gets cBareCommandDlg on
  // IDD_COMMAND_BARE. Both get the chooser's request and anchor.
  return RunItemDialogObject(holder, [&] {
    return make ? make(row.m_nDlgId, parent, request, anchor)
                : MakeCommandDlg<cBareCommandDlg>(IDD_COMMAND_BARE, parent, request, anchor);
  });
}

// ---- The chooser ----

cCommandChooserDlg::cCommandChooserDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request,
                                       cWndList* list, cCtrl* anchor, int centre)
    : cChooserDlgBase(id, parent, kind, list, anchor, centre), m_Request(request), m_lpAnchor(anchor) {}

void cCommandChooserDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  if (HWND canvas = GetDlgItem(m_hWnd, 1006)) ShowWindow(canvas, SW_HIDE);
  // Row numbers equal kinds, so CommandCatalog is indexed by row. A button the template lacks is
  // skipped, and spare rows, whose m_bUse is 0, are hidden.
  for (int row = 1; row < kCmdChooserRows; ++row) {
    const cCmdEntry& e = CommandChooserRow(row);
    HWND button = GetDlgItem(m_hWnd, e.m_nCtrlId);
    if (!button) continue;
    if (e.m_bUse)
      SetWindowTextA(button, CommandCatalog[row].m_Name.c_str());
    else
      ShowWindow(button, SW_HIDE);
  }
  DataToCtrls();
  // An existing command goes straight to its kind's dialog; kind 0 has no
  // button and the chooser shows.
  const cEdCommand* cmd = static_cast<const cEdCommand*>(m_Request.m_pData);
  // New requests, item commands and kind 0, whose row has no button, give 0 here, so the chooser
  // stays up.
  const int button =
      !m_Request.m_bNew && cmd && !cmd->m_IsItemCommand ? CommandChooserRow(cmd->m_Kind).m_nCtrlId : 0;
  // A spare button maps to kind -1 and is not pressed.
  const bool pressed = button && CommandKindOfButton(button) > 0;
  // SendMessage runs OnCommand at once, so the kind's dialog runs and the chooser ends before
  // m_bInitDone is set.
  if (pressed) SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
  m_bInitDone = 1;
  if (!pressed && CommandDialogOpened) CommandDialogOpened(this);
}

void cCommandChooserDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  cDlg::OnCommand(wparam, lparam);
  const int kind = CommandKindOfButton(LOWORD(wparam));
  if (kind <= 0) return;
  // The kind is written before the parameter dialog is built, so its constructor fits the
  // parameter list to the new kind; the command is also marked non-item.
  if (auto* cmd = static_cast<cEdCommand*>(m_Request.m_pData)) {
    cmd->m_IsItemCommand = 0;
    cmd->m_Kind = static_cast<uint8_t>(kind);
  }
  // m_lpDlg holds the parameter dialog while it runs; the chooser ends with RunCommandDlg's
  // return, which is 0 when the kind opens nothing.
  End(RunCommandDlg(kind, this, m_Request, m_lpAnchor, &m_lpDlg));
}

std::unique_ptr<iRequestItemDialog<cEditRequest>> MakeCommandChooser(cDlg* page, cCtrl* list) {
  return std::make_unique<cRequestDialogOf<cCommandChooserDlg, cEditRequest>>(page, list, nullptr,
                                                                              kIdCommandChooser, nullptr, nullptr);
}
