/*
 * Runs the parameter dialogs of kinds 25 to 36 on the ruled base, which binds their controls and
 * applies the media tables, defaults, enabling view and accept step bundled in kMediaRules. Each
 * subclass lets the base handle a message or command first and then adds its own part: the graphic
 * and colour dialogs repaint a preview from the working copy m_Work, the sound and BGM dialogs
 * play the current choice, and the code dialog adds variable combos and checks the statement
 * before OK. The previews draw nothing until m_bInitDone is set, so they are safe to call during
 * binding. The database, EditorMci and EditorBgm are shared editor globals.
 */
#include "editor/sheets/command_media_dlgs_win32.h"

#include "common/bgm_win32.h"
#include "common/mci_winmm.h"
#include "common/msg_box.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/editor_globals.h"
#include "editor/sheets/expr_check.h"
#include "editor/sheets/graphic_picker_win32.h"
#include "editor/sheets/sheet_controls_win32.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/palette_draw_win32.h"

namespace {

// The rule set the ruled base calls for every media dialog: the kind's tables, the defaults of a
// new command, the enabling view and the accept step.
const cCommandRules kMediaRules = {MediaCommandTables, SetMediaCommandDefaults, MediaCommandView,
                                   AcceptMediaCommand};

// A parameter past the end of the working copy's list reads as 0.
int32_t Param(const cEdCommand& cmd, int i) { return cmd.m_Params.InRange(i) ? cmd.m_Params[i] : 0; }

enum { kIdGraphicKind = 1254, kIdGraphicNo = 1036, kIdGraphicPick = 1446, kIdGraphicShift = 1038 };
enum { kIdGraphicPreview = 1070, kIdColorPreview = 1249, kIdSound = 1131, kIdBgm = 11222, kIdBgmPlay = 1309 };
enum { kIdCode = 1377 };

}  // namespace

cMediaCommandDlg::cMediaCommandDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list,
                                   cCtrl* anchor, int centre)
    : cRuledCommandDlg(id, parent, kind, request, list, anchor, centre, kMediaRules) {}

void cMediaCommandDlg::FillLists() {
  if (m_bInitDone) return;  // the database does not change while the dialog is open
  cMediaList l = MediaDbList(m_Work.FlowKind(), Database);
  // An id of 0 means the kind has no database combo, so nothing is filled.
  if (l.m_Id) m_Names[l.m_Id].assign(l.m_Texts.begin(), l.m_Texts.end());
}

// ---- 232 グラフィックの変更 ----

LRESULT cCmdGraphicDlg::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // The base handles the message first; any WM_COMMAND then repaints the preview so a changed
  // kind, number or offset shows at once.
  const LRESULT r = cMediaCommandDlg::OnMessage(hwnd, message, wparam, lparam);
  if (message == WM_COMMAND) OnPaint();
  return r;
}

void cCmdGraphicDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  if (LOWORD(wparam) == kIdGraphicPick && HIWORD(wparam) == BN_CLICKED) {
    // The controls are taken into m_Work first, so the picker starts from the kind and number as
    // currently shown rather than the last stored values.
    CtrlsToData();
    int16_t cell = static_cast<int16_t>(Param(m_Work, 1));
    // The number edit is set only when the picker reports a choice; UpdateCtrls then refits the
    // ranges and redraws either way.
    if (PickGraphicByKind(&cell, Param(m_Work, 0), this, GetDlgItem(m_hWnd, kIdGraphicPick)))
      if (auto* e = CtrlAs<cCtrlEditVal<int32_t>>(kIdGraphicNo)) e->SetValue(cell);
    UpdateCtrls();
    return;
  }
  cMediaCommandDlg::OnCommand(wparam, lparam);
}

void cCmdGraphicDlg::UpdateCtrls() {
  cMediaCommandDlg::UpdateCtrls();
  // The ranges follow the graphic kind in p0 and the count of character-specific bitmaps.
  const cGraphicRanges r = GraphicRanges(Param(m_Work, 0), Database.m_vBmpCharaExc.Size());
  if (auto* no = CtrlAs<cCtrlEditVal<int32_t>>(kIdGraphicNo)) {
    // TakeData then ShowData re-reads the value under the new range 1..m_NoMax and shows it again.
    no->SetRange(1, r.m_NoMax);
    no->TakeData();
    no->ShowData();
  }
  if (auto* shift = CtrlAs<cCtrlEditVal<int32_t>>(kIdGraphicShift)) {
    // With m_ShiftMax 3 the offset runs from -3 to 3; a zero maximum leaves the old range in place
    // and only disables the edit.
    if (r.m_ShiftMax) shift->SetRange(-r.m_ShiftMax, r.m_ShiftMax);
    shift->Enable(r.m_ShiftMax ? TRUE : FALSE);
    shift->TakeData();
    shift->ShowData();
  }
  if (cCtrl* pick = Ctrl(kIdGraphicPick)) pick->Enable(r.m_Picker ? TRUE : FALSE);
  OnPaint();
}

void cCmdGraphicDlg::OnPaint() {
  // Nothing is drawn before the dialog has finished initialising.
  if (!m_bInitDone) return;
  auto* picture = CtrlAs<cCtrlPicture>(kIdGraphicPreview);
  if (!picture || !picture->m_Dib[1].GetDC()) return;
  // A temporary character carries only the graphic kind, number and offset from p0..p2, so
  // DrawCharaImage renders the cell as it would for a character.
  cEdChara chara;
  chara.m_GraphicKind = static_cast<uint8_t>(Param(m_Work, 0));
  chara.m_GraphicNo = static_cast<int16_t>(Param(m_Work, 1));
  chara.m_GraphicShift = static_cast<int16_t>(Param(m_Work, 2));
  // The DIB is cleared first so the previous cell does not show through the new one.
  picture->m_Dib[1].Clear(0);
  DrawCharaImage(picture->m_Dib[1], 0, 0, chara, 0);
  picture->Present();
}

// ---- 238 画面の色を変更 ----

void cCmdScreenColorDlg::OnBound() {
  m_Sliders.resize(4);
  for (int i = 0; i < 4; ++i) {
    const cColorSlider& s = kColorSliders[i];
    // A parameter the working copy lacks is bound as a null pointer.
    int32_t* data = m_Work.m_Params.InRange(s.m_Param) ? &m_Work.m_Params[s.m_Param] : nullptr;
    // Each trackbar runs from 0 to its table maximum, with the table's page size, a line step of 1
    // and its value box.
    m_Sliders[i].m_Param.Set(s.m_Id, data, 0, s.m_Max, s.m_Page, 1, s.m_EditId);
  }
  RegisterCtrlGroups(m_Sliders);
}

LRESULT cCmdScreenColorDlg::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  const LRESULT r = cMediaCommandDlg::OnMessage(hwnd, message, wparam, lparam);
  // Trackbar moves arrive as WM_HSCROLL, so both messages repaint the colour.
  if (message == WM_HSCROLL || message == WM_COMMAND) OnPaint();
  return r;
}

void cCmdScreenColorDlg::UpdateCtrls() {
  cMediaCommandDlg::UpdateCtrls();
  // The trackbars are the dialog's own controls: the rules' enabling is
  // applied to them here.
  const bool restore = Param(m_Work, 4) != 0;
  // A nonzero p4 disables all four trackbars; otherwise all are enabled.
  for (auto& s : m_Sliders) s.m_Ctrl.Enable(restore ? FALSE : TRUE);
  OnPaint();
}

void cCmdScreenColorDlg::OnPaint() {
  // Only the first three trackbars feed the preview, so fewer than three means nothing to paint.
  if (!m_bInitDone || m_Sliders.Size() < 3) return;
  auto* picture = CtrlAs<cCtrlPicture>(kIdColorPreview);
  if (!picture || !picture->m_Dib[1].GetDC()) return;
  picture->m_Dib[1].ClearRGB(m_Sliders[0].m_Ctrl.GetPos(), m_Sliders[1].m_Ctrl.GetPos(),
                             m_Sliders[2].m_Ctrl.GetPos());
  picture->Present();
}

// ---- 228 効果音の再生 ----

void cCmdSoundDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  // The selection is played as soon as it changes, before the base takes it into the working copy.
  if (LOWORD(wparam) == kIdSound && HIWORD(wparam) == CBN_SELCHANGE)
    if (auto* combo = CtrlAs<cCtrlCombo<int32_t>>(kIdSound)) PlaySelectedSound(m_hWnd, &EditorMci, combo->GetData());
  cMediaCommandDlg::OnCommand(wparam, lparam);
}

// ---- 229 BGMの再生 ----

void cCmdBgmDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  const int id = LOWORD(wparam);
  if (id == kIdBgmPlay && HIWORD(wparam) == BN_CLICKED) {
    auto* combo = CtrlAs<cCtrlCombo<int32_t>>(kIdBgm);
    // Without the combo the selection counts as 0; BgmTrialEntry returns 0 for the stop entry or
    // an entry past the list, and nothing plays.
    const int entry = BgmTrialEntry(combo ? combo->GetData() : 0, Database.m_vBgm.Size());
    if (!entry) return;
    // The file is loaded into slot 0 first; a failure of either the load or the play shows the
    // error box.
    if (!EditorBgm.SetFile(0, Database.m_vBgm[entry].m_strFile.c_str()) || !EditorBgm.Play(0, 0, 1, 0, 1))
      ErrorBoxf("読み込み失敗！");
    return;
  }
  // A trial ends with the dialog, whichever way it closes.
  if (id == 1000 || id == IDOK || id == 1001 || id == IDCANCEL) EditorBgm.Stop();
  // Every other command, the closing ones included after the stop, goes on to the base.
  cMediaCommandDlg::OnCommand(wparam, lparam);
}

// ---- 252 コードの実行 ----

cCmdCodeDlg::cCmdCodeDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list,
                         cCtrl* anchor, int centre)
    : cMediaCommandDlg(id, parent, kind, request, list, anchor, centre), m_Vars(kCodeVarIds) {}

void cCmdCodeDlg::OnBound() {
  cMediaCommandDlg::OnBound();
  // The variable combos are registered after the base has bound the table's controls.
  m_Vars.Register(*this);
}

void cCmdCodeDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  // The variable combos and rename buttons are handled by m_Vars; any command it does not take
  // goes to the base.
  if (m_Vars.OnCommand(*this, wparam)) return;
  cMediaCommandDlg::OnCommand(wparam, lparam);
}

bool cCmdCodeDlg::CanAccept() {
  std::string text;
  // Without the text control the empty string is checked.
  if (auto* code = CtrlAs<cCtrlText>(kIdCode)) code->GetText(text);
  return CheckExpression(text, 0) != 0;
}
