/*
 * The Win32 database window is a property sheet of ten tab pages. Each page edits one Database
 * list through a working record m_Work that is bound to its controls. cDbPage::OnInitDialog fills
 * the controls once. OnCommand then routes every command through the shared list buttons, the file
 * choosers and the page's own PageCommand, copies changed controls back with TakeValueCtrls and
 * StoreCurrent, and marks the sheet changed. The two animation tabs share PreviewStepper: the
 * sheet's OnTick advances their preview, and DatabasePreviewPace paces it at 60 ticks a second.
 * Apply commits every page and then saves the whole database.
 */
#include "editor/tools/database_sheet_win32.h"

#include <commctrl.h>
#include <windowsx.h>
#include <prsht.h>

#include <cstring>
#include <new>

#include "common/bgm_win32.h"
#include "common/file_dialogs_win32.h"
#include "common/frame_timer.h"
#include "common/mci_winmm.h"
#include "common/msg_box.h"
#include "common/out_of_memory.h"
#include "common/palette.h"
#include "common/paths.h"
#include "common/wnd_list_win32.h"
#include "editor/data/editor_globals.h"
#include "editor/data/editor_globals_win32.h"
#include "editor/controls/anime_slot_edit.h"
#include "editor/data/palette_entry.h"
#include "editor/sheets/graphic_picker_win32.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/input_dialogs_win32.h"
#include "editor/shell/palette_draw_win32.h"
#include "editor/shell/resource.h"
#include "editor/shell/stage_edit_wnd_win32.h"
#include "editor/shell/tool_window_hooks_win32.h"
#include "editor/tools/database_sheet_resource.h"

// The open sheet. OpenDatabaseSheet hands its address to OpenSheet, and DatabasePreviewPace treats
// null as no window.
cDatabaseSheet* DatabaseSheet = nullptr;
// Set by RunPatternDlg to the animation whose pattern is being edited, and left pointing at it
// after the dialog ends.
cEdAnime* EditAnime = nullptr;

namespace {

// Control ids that several page resources share; the pages look up their bound controls by these
// ids through the FindGroupCtrl wrappers.
enum {
  kIdName = 1002,
  kIdPath = 1003,
  kIdCanvas = 1006,
  kIdBrowse = 1055,
  kIdNew = 1066,
  kIdClear = 1056,
  kIdCount = 11071,
  kIdNameFromFile = 14390,
  kIdPlay = 1309,
  kIdPreview = 1070,
  kIdSampleKind = 1254,
  kIdSampleGraphic = 1036,
  kIdSampleFrame = 1038,
  kIdPicker = 1446,
};
// Text limits passed to the name and path edits; DlgText's buffer is kPathBytes + 8 bytes, so a
// full-length path is read back whole.
enum { kNameBytes = 12, kPathBytes = 260 };

// Each chooser lists the browse button, the edit that receives the chosen path, the dialog's start
// folder, its title, the zero-separated filter list and the default extension.
const cDbChooser kCharaBmpChooser = {kIdBrowse,         kIdPath, "bmp\\chara_sp\\", "専用bmpの選択",
                                     "BitmapFile ( *.bmp )\0*.bmp\0", "bmp"};
// Button 1209 fills edit 1208 (the left bitmap) and button 1211 fills edit 1210 (the right bitmap)
// on the sword type page.
const cDbChooser kSwordChoosers[] = {
    {1209, 1208, "bmp\\sword\\", "ビットマップの選択", "BitmapFile ( *.bmp )\0*.bmp\0", "bmp"},
    {1211, 1210, "bmp\\sword\\", "ビットマップの選択", "BitmapFile ( *.bmp )\0*.bmp\0", "bmp"},
};
const cDbChooser kEffectChooser = {kIdBrowse, kIdPath, "bmp\\effect\\", "ビットマップの選択",
                                   "BitmapFile ( *.bmp )\0*.bmp\0", "bmp"};
const cDbChooser kPictureChooser = {kIdBrowse, kIdPath, "bmp\\picture\\", "ビットマップの選択",
                                    "BitmapFile ( *.bmp )\0*.bmp\0", "bmp"};
const cDbChooser kSoundChooser = {kIdBrowse, kIdPath, "wave", "効果音の選択", "WaveFile ( *.wav )\0*.wav\0", "wav"};
const cDbChooser kBgmChooser = {kIdBrowse,  kIdPath, "bgm\\", "BGMの選択", "BgmFile ( *.mid;*.ogg )\0*.mid;*.ogg\0",
                                "mid;ogg"};

// True only for BST_CHECKED, so an indeterminate three-state box counts as off.
bool IsChecked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

// GetDlgItemTextA cuts longer text to the buffer and ends it with a zero, so at most kPathBytes +
// 7 characters come back.
std::string DlgText(HWND dialog, int id) {
  char text[kPathBytes + 8] = {};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

// Linear search by parameter id over any control group vector; it returns the first match's
// control, or null. The return type follows the group's m_Ctrl type, so one template serves every
// group kind.
template <class G>
auto FindGroupCtrl(G& groups, int id) -> decltype(&groups[0].m_Ctrl) {
  for (auto& g : groups)
    if (g.m_Param.m_Id == id) return &g.m_Ctrl;
  return nullptr;
}

}  // namespace

// ---- The common page ----------------------------------------------------------------

cDbPage::cDbPage(WORD resource_id, cDatabaseSheet* sheet, cWndList* list, int flags)
    : cSettingsPage(resource_id, sheet, list, kIdCanvas, flags), m_lpDbSheet(sheet) {
  // Every database page registers the New, Clear and data count buttons before its own controls.
  for (int id : {kIdNew, kIdClear, kIdCount}) Button(id);
}

// These lookups return null when the page bound no control with that id, so callers test the
// result.
cCtrlPlain* cDbPage::ButtonCtrl(int id) { return FindGroupCtrl(m_Buttons, id); }
cCtrlEditVal<int16_t>* cDbPage::ShortCtrl(int id) { return FindGroupCtrl(m_ShortValues, id); }
cCtrlEditVal<int32_t>* cDbPage::IntCtrl(int id) { return FindGroupCtrl(m_Values, id); }
cCtrlPicture* cDbPage::PictureCtrl(int id) { return FindGroupCtrl(m_Pictures, id); }

void cDbPage::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  // The kIdCanvas control passed to cSettingsPage is hidden as soon as the dialog exists.
  if (HWND canvas = GetDlgItem(m_hWnd, kIdCanvas)) ShowWindow(canvas, SW_HIDE);
  RegisterList();
  RegisterCtrlGroups(m_Checks);
  RegisterCtrlGroups(m_ByteChecks);
  RegisterCtrlGroups(m_Values);
  RegisterCtrlGroups(m_ByteValues);
  RegisterCtrlGroups(m_ShortValues);
  RegisterCtrlGroups(m_Combos);
  RegisterCtrlGroups(m_ByteCombos);
  RegisterCtrlGroups(m_Texts);
  RegisterCtrlGroups(m_Buttons);
  RegisterCtrlGroups(m_Pictures);
  // InitPage runs after the common groups are registered and before the record is loaded, so
  // page-specific groups such as the slot list exist when the data arrives.
  InitPage();
  LoadCurrent();
  ListSelectFirst();
  // Loaded runs before the controls are filled, so page-side state (the set page's sample values)
  // is already in place for DataToCtrls.
  Loaded();
  // m_bBusy is set while the controls are filled, so OnCommand ignores the notifications they
  // send.
  m_bBusy = 1;
  DataToCtrls();
  m_bBusy = 0;
  // From here on OnCommand, OnMessage and the previews act; before this point they return early.
  m_bInitDone = 1;
  Shown();
  UpdateSteps();
  // The commands the controls sent while they were filled hold the lists'
  // drawing until the next redraw.
  RedrawList();
}

// The sequence every record switch uses (selection, New, Clear, count, list keys): Loaded prepares
// page state, RefreshRecord fills the controls, and Shown applies per-record rules afterwards.
void cDbPage::RecordChanged() {
  Loaded();
  RefreshRecord();
  Shown();
}

// Copies every bound value control back into the working record, then lets the page copy its own
// state. Buttons and pictures hold no data and are not taken.
void cDbPage::TakeValueCtrls() {
  for (auto& g : m_Checks) g.m_Ctrl.TakeData();
  for (auto& g : m_ByteChecks) g.m_Ctrl.TakeData();
  for (auto& g : m_Values) g.m_Ctrl.TakeData();
  for (auto& g : m_ByteValues) g.m_Ctrl.TakeData();
  for (auto& g : m_ShortValues) g.m_Ctrl.TakeData();
  for (auto& g : m_Combos) g.m_Ctrl.TakeData();
  for (auto& g : m_ByteCombos) g.m_Ctrl.TakeData();
  for (auto& g : m_Texts) g.m_Ctrl.TakeData();
  TakePageData();
}

void cDbPage::RefreshRecord() {
  m_bBusy = 1;
  // The list control is skipped so its selection and scroll position survive the refill.
  DataToCtrlsExcept(ListCtrl());
  m_bBusy = 0;
}

// Returns true only when it rewrote the name edit. Pages whose m_nNameSource is 0 do nothing. The
// name edit is disabled while the box is checked. For example, "bmp\picture\title.bmp" gives
// "title"; a path whose file name has no '.' leaves the name alone.
bool cDbPage::UpdateNameFromFile() {
  if (!m_nNameSource || !m_hWnd) return false;
  const bool on = IsChecked(m_hWnd, kIdNameFromFile);
  EnableWindow(GetDlgItem(m_hWnd, kIdName), !on);
  if (!on) return false;
  std::string name;
  if (!NameFromFile(DlgText(m_hWnd, m_nNameSource), &name)) return false;
  cCtrlText* edit = TextCtrl(kIdName);
  if (!edit || DlgText(m_hWnd, kIdName) == name) return false;
  // The rewrite is made under m_bBusy so it does not start a nested command pass; OnCommand stores
  // it through the true result instead.
  m_bBusy = 1;
  edit->SetText(name);
  m_bBusy = 0;
  return true;
}

// A cancelled dialog returns without touching ended, so OnCommand carries on; ended becomes 1 only
// when PathToRelative fails.
void cDbPage::RunChooser(const cDbChooser& c, int* ended) {
  char buffer[kPathBytes] = {};
  if (!OpenFileDialog(m_hWnd, buffer, sizeof buffer, c.m_Folder, c.m_Title, c.m_Filter, c.m_Ext, 0, nullptr))
    return;
  // Without a readable current folder the choice is dropped; a file with
  // no relative form (another drive) keeps its absolute path.
  if (!PathToRelative(buffer)) {
    *ended = 1;
    return;
  }
  // The path lands in whichever text control the page bound to c.m_Edit; if the page has no such
  // control, nothing is written.
  if (cCtrlText* edit = TextCtrl(c.m_Edit)) edit->SetText(buffer);
}

void cDbPage::OnCommand(WPARAM wparam, LPARAM lparam) {
  // The stamp is taken before the base handling, so EditedSince can tell whether this command
  // changed any edit.
  const int edits = EditStamp();
  cDlg::OnCommand(wparam, lparam);
  // Commands that arrive while controls are being filled, or before init, get only the base
  // handling.
  if (m_bBusy || !m_bInitDone) return;
  const int id = LOWORD(wparam), code = HIWORD(wparam);
  cCtrl* list = ListCtrl();
  if (id == m_nListId) {
    if (code == LBN_SELCHANGE) {
      ListSelChange();
      RecordChanged();
    }
  } else if (id == kIdNew && code == BN_CLICKED) {
    if (ListAppend()) {
      RecordChanged();
    }
  } else if (id == kIdClear && code == BN_CLICKED) {
    if (ListClear()) {
      RecordChanged();
    }
  } else if (id == kIdCount && code == BN_CLICKED) {
    // The prompt starts at the count of shown records; InputValue limits the answer to
    // 1..m_nMaxCount, and the record is reloaded only if ListSetCount accepts the new count.
    int n = ListShownCount();
    if (InputValue(this, nullptr, &n, 1, m_nMaxCount, "データ数", ButtonCtrl(kIdCount), 0) && ListSetCount(n)) {
      RecordChanged();
    }
  } else {
    for (int i = 0; i < m_nChoosers; ++i)
      if (id == m_lpChoosers[i].m_Button && code == BN_CLICKED) {
        int ended = 0;
        RunChooser(m_lpChoosers[i], &ended);
        // A dropped choice ends the command here, before any store, redraw or change mark.
        if (ended) return;
      }
    // kEnd from the page (a failed music trial) skips the key handling, store and redraw steps
    // below.
    if (PageCommand(id, code, wparam) == kEnd) return;
  }
  // List keys can move or remove records, so a handled key reloads the shown record; other keys go
  // to the page's inner list.
  if (ListKeyCommand(wparam)) {
    RecordChanged();
  } else {
    InnerKeyCommand(wparam);
  }
  // UpdateSteps runs first, so a name rewritten from the file counts as a change even when no
  // control reported one.
  const bool updated = UpdateSteps();
  if (updated || FindChangedCtrl(wparam)) {
    TakeValueCtrls();
    StoreCurrent();
  }
  // AfterStore runs on every command that gets this far, stored or not; the animation pages use it
  // to hand the current pattern to the preview.
  AfterStore();
  (void)list;
  RedrawList();
  // The sheet is marked changed only when the name rule wrote something or an edit changed since
  // the stamp.
  if (updated || EditedSince(wparam, edits)) Changed();
}

LRESULT cDbPage::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CONTEXTMENU && hwnd == m_hWnd && m_bInitDone) {
    const POINT p = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    // ListPopupAt gives null when the click is not on one of the page's lists, and the message
    // then goes to the base handler.
    if (HMENU menu = ListPopupAt(reinterpret_cast<HWND>(wparam), p)) {
      TrackPopupMenu(menu);
      RedrawList();
      return TRUE;
    }
  }
  // Each time this tab becomes active after setup, LoadCurrent runs again before the base handling
  // of the notification.
  if (message == WM_NOTIFY && lparam && hwnd == m_hWnd &&
      reinterpret_cast<NMHDR*>(lparam)->code == static_cast<UINT>(PSN_SETACTIVE) && m_bInitDone)
    LoadCurrent();
  return cSettingsPage::OnMessage(hwnd, message, wparam, lparam);
}

// ---- File pages -------------------------------------------------------------------------

template <class T>
cDbFilePage<T>::cDbFilePage(WORD resource_id, cDatabaseSheet* sheet, cWndList* list, int flags, cVector<T>* db,
                            const cRecordListSpec<T>& list_setup, const cDbChooser* chooser, int play_kind)
    : cDbListPage<T>(resource_id, sheet, list, flags, db, list_setup), m_nPlayKind(play_kind) {
  // Every file page binds a name, the name-from-file box and the file path; the play button is
  // bound only when play_kind is nonzero.
  this->Text(kIdName, &this->m_Work.m_strName, kNameBytes);
  this->Check(kIdNameFromFile, &this->m_Work.m_bNameFromFile);
  this->Text(kIdPath, &this->m_Work.m_strFile, kPathBytes);
  this->Button(kIdBrowse);
  if (play_kind) this->Button(kIdPlay);
  // The name rule reads the path edit, so the record's name follows its file's name.
  this->m_nNameSource = kIdPath;
  this->m_lpChoosers = chooser;
  this->m_nChoosers = 1;
}

// Returns 1 when MciPlayFile starts playing; otherwise it shows the load-failure box and returns
// 0.
int PlaySoundFile(HWND owner, const std::string& path) {
  char file[kPlayPathBuffer] = {};
  // A stored path longer than the player's buffer is refused, never cut.
  if (FitsPlayBuffer(path)) {
    // FitsPlayBuffer guarantees size < 260, so the copy with its zero fits; a 259-byte path copies
    // exactly 260 bytes.
    std::memcpy(file, path.c_str(), path.size() + 1);
    if (MciPlayFile(owner, &EditorMci, 0, file, 0)) return 1;
  }
  ErrorBoxf("読み込み失敗！");
  return 0;
}

// Applies the same length rule before EditorBgm receives the path; it returns 1 on play and 0
// after showing the failure box.
int PlayMusicFile(const std::string& path) {
  if (FitsPlayBuffer(path)) {
    EditorBgm.SetFile(0, path.c_str());
    if (EditorBgm.Play(0, 0, 1, 0, 1)) return 1;
  }
  ErrorBoxf("読み込み失敗！");
  return 0;
}

template <class T>
int cDbFilePage<T>::PageCommand(int id, int code, WPARAM) {
  // Anything but a click on an enabled play button leaves the command to the common steps.
  if (id != kIdPlay || code != BN_CLICKED || !m_nPlayKind) return cDbPage::kGoOn;
  const std::string& path = this->m_Work.m_strFile;
  // An empty path plays nothing and shows no box.
  if (path.empty()) return cDbPage::kGoOn;
  if (m_nPlayKind == kPlaySound) {
    PlaySoundFile(this->m_hWnd, path);
    return cDbPage::kGoOn;
  }
  // Only a failed music trial returns kEnd; a failed sound trial still lets OnCommand finish.
  return PlayMusicFile(path) ? cDbPage::kGoOn : cDbPage::kEnd;
}

// These explicit instantiations let the template members stay in this file; a further record type
// needs its own line here.
template class cDbFilePage<cEdPicture>;
template class cDbFilePage<cEdSound>;
template class cDbFilePage<cEdBgm>;
template class cDbFilePage<cEdBmpCharaExc>;

cCharaBmpPage::cCharaBmpPage(cDatabaseSheet* sheet, cWndList* list)
    : cDbFilePage(IDD_DB_CHARA_BMP, sheet, list, 0, &Database.m_vBmpCharaExc, CharaBmpListSpec, &kCharaBmpChooser) {
  // Check 14391 sets m_bLarge, and UpdateSteps enables the size combo only while it is checked.
  Check(14391, &m_Work.m_bLarge);
  m_Combos.push_back({});
  // The size combo is appended straight to m_Combos, and OnInitDialog registers it with the rest
  // of that group.
  m_Combos.back().m_Param.Set(1266, &m_Work.m_nSize, &HugeSizeNames, 2);
}

bool cCharaBmpPage::UpdateSteps() {
  if (cCtrlCombo<int32_t>* size = ComboCtrl(1266)) size->Enable(IsChecked(m_hWnd, 14391));
  // The combo's state is never a data change; only the name rule's result counts.
  return UpdateNameFromFile();
}

void cCharaBmpPage::Commit() {
  cDbListPage::Commit();
  // After the base commit, the character bitmaps are rebuilt from the stored list. A failure is
  // only reported, and because Apply commits twice, the rebuild runs twice per Apply.
  if (!LoadCharaSpBitmaps(CharaSpBitmaps, Database.m_vBmpCharaExc)) ErrorBoxf("キャラの専用bmpの生成に失敗しました！");
}

// ---- Animation previews ----------------------------------------------------------

void cAnimePreview::Draw(cCtrlPicture* picture, int kind, int graphic, int frame) {
  // Without a picture control or its window, nothing is drawn.
  if (!picture || !picture->m_hWnd) return;
  cDib& dib = picture->m_Dib[1];
  dib.Clear(RGB(0, 0, 0));
  // The throwaway character carries only the graphic kind, number and frame; facing, mark, flight,
  // invincibility and block are cleared so each preview looks the same.
  cEdChara chara;
  chara.m_GraphicKind = static_cast<uint8_t>(kind);
  chara.m_GraphicNo = static_cast<int16_t>(graphic);
  chara.m_GraphicShift = static_cast<int16_t>(frame);
  chara.m_FaceRight = 0;
  chara.m_MarkShow = 0;
  chara.m_Flight = 0;
  chara.m_Invincible = 0;
  chara.m_Block = 0;
  DrawCharaImage(dib, 0, 0, chara, 0);
  picture->Present();
}

namespace {
// The sample rule on a page's three sample controls and its 一覧 button.
void ApplySampleRule(cDbPage& page, int kind) {
  // The own-bitmap count includes record 0. For example, 5 records allow graphics 1..4, and 0 or 1
  // records still allow 1..1.
  const cSampleControls s = SampleControls(kind, Database.m_vBmpCharaExc.Size());
  cCtrlEditVal<int16_t>* graphic = page.ShortCtrl(kIdSampleGraphic);
  cCtrlEditVal<int16_t>* frame = page.ShortCtrl(kIdSampleFrame);
  // m_bBusy stays set while ranges are applied, so the edits' updates do not count as user
  // commands.
  page.m_bBusy = 1;
  if (frame) {
    frame->Enable(s.m_bFrameEnabled);
    // Only the character and own-bitmap kinds reset the frame range (0..19 and 0..239); other
    // kinds disable the frame edit and keep its range.
    if (s.m_bFrameRange) {
      frame->SetRange(static_cast<int16_t>(s.m_FrameMin), static_cast<int16_t>(s.m_FrameMax));
      frame->OnUpdate();
    }
  }
  if (graphic) {
    graphic->SetRange(static_cast<int16_t>(s.m_GraphicMin), static_cast<int16_t>(s.m_GraphicMax));
    graphic->OnUpdate();
  }
  page.m_bBusy = 0;
  // The picker stays enabled except for the own-bitmap kind.
  EnableWindow(GetDlgItem(page.m_hWnd, kIdPicker), s.m_bPicker);
}

// CB_GETCURSEL returns CB_ERR (-1) when nothing is selected, which maps to row 0 here.
int ComboValue(HWND dialog, int id) {
  const LRESULT row = SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0);
  return row < 0 ? 0 : static_cast<int>(row);
}

// "一覧": the graphic picker of the sample kind into the graphic edit.
void PickSample(cDbPage& page) {
  // The picker starts at the graphic edit's value, or at 1 when the page has no graphic edit.
  int16_t cell = page.ShortCtrl(kIdSampleGraphic) ? page.ShortCtrl(kIdSampleGraphic)->GetValue() : 1;
  if (PickGraphicByKind(&cell, ComboValue(page.m_hWnd, kIdSampleKind), &page, GetDlgItem(page.m_hWnd, kIdPicker)))
    page.ShortCtrl(kIdSampleGraphic)->SetValue(cell);
}

// Nothing is drawn before init or without both sample edits. For example, start frame 3 on slot 2
// with shift 10 and stepper frame 4 draws frame 17; the animation page passes slot -1, so it never
// gets the shift.
void DrawPagePreview(cDbPage& page, int slot, int fly_shift, int advance) {
  if (!page.m_bInitDone) return;
  cCtrlEditVal<int16_t>* graphic = page.ShortCtrl(kIdSampleGraphic);
  cCtrlEditVal<int16_t>* start = page.ShortCtrl(kIdSampleFrame);
  if (!graphic || !start) return;
  const int frame = PreviewFrame(PreviewStepper, start->GetValue(), slot, fly_shift, advance);
  cAnimePreview::Draw(page.PictureCtrl(kIdPreview),
                      ComboValue(page.m_hWnd, kIdSampleKind), graphic->GetValue(), frame);
}

// Returns 1 only when the dialog ends with 1 (OK). The dialog's address sits in *holder while
// DoModal runs, and SafeDelete disposes of it afterwards.
int RunPatternDlg(cDbPage& page, cCtrl* anchor, cEdAnime& anime, int slot, int fly_shift,
                  cAnimePatternDlg** holder) {
  EditAnime = &anime;
  // The dialog gives a frameless animation one frame to edit; Cancel takes
  // it back, so the animation stays as it was.
  const bool had_frames = !anime.m_vFrames.empty();
  *holder = new (std::nothrow) cAnimePatternDlg(&page, page.m_lpWndList, anchor, &anime, slot, fly_shift);
  // An allocation failure reports out of memory and counts as a cancel.
  if (!*holder) {
    OutOfMemory();
    return 0;
  }
  const INT_PTR result = (*holder)->DoModal(0);
  SafeDelete(*holder);
  if (result != 1 && !had_frames) anime.m_vFrames.clear();
  return result == 1;
}
}  // namespace

// ---- Tab 0: animation sets ----------------------------------------------------------

cAnimeSetPage::cAnimeSetPage(cDatabaseSheet* sheet, cWndList* list)
    : cDbListPage(IDD_DB_ANIME_SET, sheet, list, kAnswerApply | kAnswerDestroy, &Database.m_vAnimeSet,
                  AnimeSetListSpec) {
  Text(kIdName, &m_Work.m_strName, kNameBytes);
  Value(1201, &m_Work.m_nFlyShift, 0, 999, 1202);
  Value(1199, &m_Work.m_nInvincibleShift, 0, 999, 1200);
  Value(1263, &m_Work.m_nBlockShift, 0, 999, 1264);
  SetupAnimeSlotList(m_cgSlotList.m_Param, &m_Work);
  // The set page binds the sample controls to page fields rather than m_Work, because a set keeps
  // its sample values in slot 0 (see Loaded and TakePageData).
  ByteCombo(kIdSampleKind, &m_nSampleKind, &GraphicKindNames);
  ShortValue(kIdSampleGraphic, &m_nSampleGraphic, 1, 119, 1037);
  ShortValue(kIdSampleFrame, &m_nSampleFrame, 0, 19, 1039);
  Button(1067);
  Button(kIdPicker);
  Picture(kIdPreview);
}

// Gives -1 before the slot list has a window; -1 also keeps the flight shift out of PreviewFrame.
int cAnimeSetPage::CurSlot() { return m_cgSlotList.m_Ctrl.m_hWnd ? m_cgSlotList.m_Ctrl.GetCurDataIndex() : -1; }

// A set without slots keeps the sample values shown for the previous record.
void cAnimeSetPage::Loaded() {
  if (!m_Work.m_vAnime.empty()) {
    const cEdAnime& slot0 = m_Work.m_vAnime[0];
    m_nSampleKind = slot0.m_nSampleKind;
    m_nSampleGraphic = slot0.m_nSampleGraphic;
    m_nSampleFrame = slot0.m_nSampleFrame;
  }
  if (m_cgSlotList.m_Ctrl.m_hWnd) m_Slots.RefillInner();
}

// The mirror of Loaded: the page's sample values go back into slot 0, and a set without slots
// drops them.
void cAnimeSetPage::TakePageData() {
  if (m_Work.m_vAnime.empty()) return;
  cEdAnime& slot0 = m_Work.m_vAnime[0];
  slot0.m_nSampleKind = m_nSampleKind;
  slot0.m_nSampleGraphic = m_nSampleGraphic;
  slot0.m_nSampleFrame = m_nSampleFrame;
}

void cAnimeSetPage::InitPage() {
  // The slot list is not one of the common groups, so it is registered here, before OnInitDialog
  // loads the record.
  RegisterCtrlGroup(m_cgSlotList);
  InitListCommands(m_cgSlotList.m_Ctrl, AnimeSlotListSpec);
}

// The sample rule never counts as a data change, so this page always returns false.
bool cAnimeSetPage::UpdateSteps() {
  UpdateSampleControls(1);
  return false;
}

void cAnimeSetPage::UpdateSampleControls(int redraw) {
  ApplySampleRule(*this, ComboValue(m_hWnd, kIdSampleKind));
  if (redraw) DrawPreview(kIdPreview, 0);
}

// The stepper gets the selected slot's pattern after every command, and Assign restarts it; with
// no slot selected (-1) the last pattern keeps playing.
void cAnimeSetPage::AfterStore() {
  const int slot = CurSlot();
  if (m_Work.m_vAnime.InRange(slot)) SetPreviewAnime(m_Work.m_vAnime[slot]);
}

void cAnimeSetPage::DrawPreview(int, int advance) {
  const cCtrlEditVal<int32_t>* fly = IntCtrl(1201);
  // The flight shift is read from edit 1201 itself, so an unstored edit shows in the preview at
  // once.
  DrawPagePreview(*this, CurSlot(), fly ? const_cast<cCtrlEditVal<int32_t>*>(fly)->GetValue() : 0, advance);
}

int cAnimeSetPage::PageCommand(int id, int code, WPARAM) {
  if (id == 1160 && code == LBN_SELCHANGE) {
    m_cgSlotList.m_Ctrl.OnSelChange();
  } else if ((id == 1160 && code == LBN_DBLCLK) || (id == 1067 && code == BN_CLICKED)) {
    // Controls are taken first so m_Work holds the current flight shift before the slot dialog
    // opens.
    TakeValueCtrls();
    const int fly = m_Work.m_nFlyShift;
    const int slot = CurSlot();
    if (EditAnimeSetSlot(m_Slots, [&](cEdAnime& anime) {
          return RunPatternDlg(*this, &m_cgSlotList.m_Ctrl, anime, slot, fly, &m_lpPatternDlg);
        })) {
      m_Slots.RefillInner();
      Changed();
    }
  } else if (id == kIdPicker && code == BN_CLICKED) {
    PickSample(*this);
  }
  // Every path returns kGoOn, so the common store and redraw steps always follow.
  return kGoOn;
}

// The set page handles no inner-list keys itself.
int cAnimeSetPage::InnerKeyCommand(WPARAM wparam) { return 0; }

LRESULT cAnimeSetPage::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  const LRESULT r = cDbPage::OnMessage(hwnd, message, wparam, lparam);
  // The image follows the controls between ticks.
  if (hwnd == m_hWnd && message != WM_DESTROY && m_bInitDone) DrawPreview(kIdPreview, 0);
  return r;
}

// ---- Tab 1: animations -------------------------------------------------------------------

cAnimePage::cAnimePage(cDatabaseSheet* sheet, cWndList* list)
    : cDbListPage(IDD_DB_ANIME, sheet, list, 0, &Database.m_vAnime, AnimeListSpec) {
  Text(kIdName, &m_Work.m_strName, kNameBytes);
  Button(1226);
  // Unlike the set page, each animation keeps its own sample values, so they bind straight to
  // m_Work.
  ByteCombo(kIdSampleKind, &m_Work.m_nSampleKind, &GraphicKindNames);
  ShortValue(kIdSampleGraphic, &m_Work.m_nSampleGraphic, 1, 119, 1037);
  ShortValue(kIdSampleFrame, &m_Work.m_nSampleFrame, 0, 19, 1039);
  Button(kIdPicker);
  Picture(kIdPreview);
}

// The animation page needs no groups beyond the common ones.
void cAnimePage::InitPage() {}

bool cAnimePage::UpdateSteps() {
  // No redraw is requested here; ticks and OnMessage keep this page's image current.
  UpdateSampleControls(0);
  return false;
}

void cAnimePage::UpdateSampleControls(int redraw) {
  ApplySampleRule(*this, ComboValue(m_hWnd, kIdSampleKind));
  if (redraw) DrawPreview(kIdPreview, 0);
}

// Every command hands the working animation to the stepper, which restarts the preview.
void cAnimePage::AfterStore() { SetPreviewAnime(m_Work); }

void cAnimePage::DrawPreview(int, int advance) { DrawPagePreview(*this, -1, 0, advance); }

int cAnimePage::PageCommand(int id, int code, WPARAM) {
  if (id == 1226 && code == BN_CLICKED) {
    // With no record selected the pattern button does nothing.
    if (m_cgList.m_Ctrl.GetCurDataIndex() == -1) return kGoOn;
    // The pattern dialog is modal on this window; the other windows stay
    // disabled as long as the database window is open.
    if (RunPatternDlg(*this, ButtonCtrl(1226), m_Work, -1, 0, &m_lpPatternDlg)) Changed();
  } else if (id == kIdPicker && code == BN_CLICKED) {
    PickSample(*this);
  }
  return kGoOn;
}

// ---- Tabs 3 and 4: sword types and effects -------------------------------------------

template <class O, class I>
int cNestedListPage<O, I>::PageCommand(int id, int code, WPARAM) {
  // Each outer record holds an inner list; the ids name its list box, edit, insert and delete
  // buttons and the item dialog.
  cCtrlList<I>& inner = m_cgInner.m_Ctrl;
  const cInnerListIds& ids = m_Ids;
  if (id == ids.m_List && code == LBN_SELCHANGE) inner.OnSelChange();
  // A double click or the edit button edits the selected item, and the insert button adds an item
  // and edits it; RunInner wraps both.
  if ((id == ids.m_List && code == LBN_DBLCLK) || (id == ids.m_Edit && code == BN_CLICKED))
    m_Nested.RunInner([&] { return inner.Edit(&m_lpItemDlg, ids.m_Dialog, this->m_lpWndList, 0, 1); });
  if (id == ids.m_Insert && code == BN_CLICKED)
    m_Nested.RunInner([&] { return inner.InsertNewAndEdit(&m_lpItemDlg, ids.m_Dialog, this->m_lpWndList, 0, 1); });
  if (id == ids.m_Delete && code == BN_CLICKED) m_Nested.Delete();
  return cDbPage::kGoOn;
}

// The sword type's inner list holds positions, and both bitmap paths come from their own choosers.
cSwordTypePage::cSwordTypePage(cDatabaseSheet* sheet, cWndList* list)
    : cNestedListPage(IDD_DB_SWORD_TYPE, sheet, list, &Database.m_vSwordType, SwordTypeListSpec, SwordPosListSpec,
                      &m_Work.m_vPos, {1215, 1214, 1212, 1213, IDD_SWORD_POS}) {
  Text(kIdName, &m_Work.m_strName, kNameBytes);
  Check(kIdNameFromFile, &m_Work.m_bNameFromFile);
  Text(1208, &m_Work.m_strBmpLeft, kPathBytes);
  Text(1210, &m_Work.m_strBmpRight, kPathBytes);
  for (int id : {1209, 1211}) Button(id);
  // The name follows the left bitmap's file, never the right one.
  m_nNameSource = 1208;
  m_lpChoosers = kSwordChoosers;
  m_nChoosers = 2;
}

cEffectPage::cEffectPage(cDatabaseSheet* sheet, cWndList* list)
    : cNestedListPage(IDD_DB_EFFECT, sheet, list, &Database.m_vEffect, EffectListSpec, EffectFrameListSpec,
                      &m_Work.m_vFrames, {1206, 1227, 1228, 1229, IDD_EFFECT_FRAME}) {
  Text(kIdName, &m_Work.m_strName, kNameBytes);
  Check(kIdNameFromFile, &m_Work.m_bNameFromFile);
  Text(kIdPath, &m_Work.m_strFile, kPathBytes);
  // Cell width is limited to 1..640 and cell height to 1..480.
  Value(11210, &m_Work.m_nCellW, 1, 640, 11212);
  Value(11211, &m_Work.m_nCellH, 1, 480, 11166);
  Check(1225, &m_Work.m_bAllowHuge);
  Button(kIdBrowse);
  m_nNameSource = kIdPath;
  m_lpChoosers = &kEffectChooser;
  m_nChoosers = 1;
}

template class cNestedListPage<cEdSwordType, cEdSwordPos>;
template class cNestedListPage<cEdEffect, cEdEffectFrame>;

// ---- Tabs 5 and 6: character and screen effects ------------------------------------

namespace {
// The k-th entries of the three arrays belong to the same effect parameter: its edit, its spin
// button and its label.
const int kParamEdits[kEffectParamCount] = {1160, 1161, 1162, 1169, 1171};
const int kParamSpins[kEffectParamCount] = {1163, 1164, 1057, 1058, 1059};
const int kParamLabels[kEffectParamCount] = {1165, 1166, 1167, 1168, 1170};
}  // namespace

template <class T>
cEffectKindPage<T>::cEffectKindPage(WORD resource_id, cDatabaseSheet* sheet, cWndList* list, cVector<T>* db,
                                    const cRecordListSpec<T>& list_setup, int chara)
    : cDbListPage<T>(resource_id, sheet, list, 0, db, list_setup), m_bChara(chara) {
  this->Text(kIdName, &this->m_Work.m_strName, kNameBytes);
  this->Combo(1040, &this->m_Work.m_nType, chara ? &CharaEffectKindNames : &ScrEffectKindNames);
  // Combo rows start at type 1, matching the row + 1 that ApplyEffectType reads.
  this->m_Combos.back().m_Param.m_Min = 1;
  for (int k = 0; k < kEffectParamCount; ++k)
    this->Value(kParamEdits[k], &this->m_Work.m_nParam[k], 0, 9999, kParamSpins[k]);
  // Only the character effect page has the colour swatch picture 1185.
  if (chara) this->Picture(1185);
}

template <class T>
void cEffectKindPage<T>::Loaded() {
  // The record about to be shown is not cut by the last type's ranges.
  if (this->m_bInitDone) WidenParamRanges();
}

template <class T>
void cEffectKindPage<T>::Shown() {
  // Shown applies the type's ranges without loading defaults, then remembers the type as the
  // previous one for the next ApplyEffectType.
  ApplyEffectType(1, 0);
  m_cLastType = static_cast<int8_t>(this->m_Work.m_nType);
}

template <class T>
void cEffectKindPage<T>::WidenParamRanges() {
  // -9999..9999 holds every value the 0..9999 bindings allow, so no stored value is clamped.
  for (int k = 0; k < kEffectParamCount; ++k)
    if (cCtrlEditVal<int32_t>* e = this->IntCtrl(kParamEdits[k])) e->SetRange(-9999, 9999);
}

template <class T>
void cEffectKindPage<T>::ApplyEffectType(int set_ranges, int load_defaults) {
  HWND h = this->m_hWnd;
  // Combo row 0 means type 1, and no selection also gives type 1.
  const int type = ComboValue(h, 1040) + 1;
  cEffectParamEdits edits;
  for (int k = 0; k < kEffectParamCount; ++k) {
    cCtrlEditVal<int32_t>* e = this->IntCtrl(kParamEdits[k]);
    // The current values and ranges go in, and the shared rule returns labels, the note, enable
    // states, ranges, values and the swatch flag.
    edits.m_Values[k] = e ? e->GetValue() : 0;
    edits.m_Min[k] = e ? e->m_Min : 0;
    edits.m_Max[k] = e ? e->m_Max : 0;
  }
  ::ApplyEffectType(edits, m_bChara, type, set_ranges, load_defaults, m_cLastType);
  SetDlgItemTextA(h, 1455, edits.m_Note.c_str());
  this->m_bBusy = 1;
  for (int k = 0; k < kEffectParamCount; ++k) {
    SetDlgItemTextA(h, kParamLabels[k], edits.m_Labels[k].c_str());
    cCtrlEditVal<int32_t>* e = this->IntCtrl(kParamEdits[k]);
    if (!e) continue;
    e->Enable(edits.m_bEnabled[k]);
    // Ranges are applied only when requested. A value is written only when it differs, under
    // m_bBusy, so unchanged edits send nothing.
    if (set_ranges) e->SetRange(edits.m_Min[k], edits.m_Max[k]);
    if (e->GetValue() != edits.m_Values[k]) e->SetValue(edits.m_Values[k]);
  }
  this->m_bBusy = 0;
  if (m_bChara) {
    ShowWindow(GetDlgItem(h, 1185), edits.m_bSwatch ? SW_SHOW : SW_HIDE);
    if (edits.m_bSwatch) DrawColorSwatch();
  }
}

template <class T>
void cEffectKindPage<T>::SelectRecord() {
  // The ranges are widened before the switch, so the new record's values are not cut by the old
  // type's ranges.
  WidenParamRanges();
  this->ListSelChange();
  this->RecordChanged();
}

template <class T>
int cEffectKindPage<T>::PageCommand(int id, int code, WPARAM wparam) {
  // Choosing a type from the combo also loads that type's default parameters.
  if (id == 1040 && code == CBN_SELCHANGE) ApplyEffectType(1, 1);
  return cDbPage::kGoOn;
}

template <class T>
void cEffectKindPage<T>::DrawColorSwatch() {
  if (!m_bChara || !this->m_bInitDone) return;
  cCtrlPicture* swatch = this->PictureCtrl(1185);
  cCtrlEditVal<int32_t>* colour = this->IntCtrl(1169);
  if (!swatch || !swatch->m_hWnd || !colour || !IsWindowVisible(swatch->m_hWnd)) return;
  // Only the low byte picks the palette entry; for example, 300 shows entry 44.
  const int index = colour->GetValue() & 0xFF;
  const uint8_t* c = ProjectPalette.m_Entries[index];
  // The entry's bytes are used in reverse order, so byte 2 becomes red.
  swatch->m_Dib[1].Clear(RGB(c[2], c[1], c[0]));
  swatch->Present();
}

template class cEffectKindPage<cEdCharaEffect>;
template class cEffectKindPage<cEdScrEffect>;

// ---- Anime pattern dialog 221 ----------------------------------------------------------

cAnimePatternDlg::cAnimePatternDlg(cWnd* parent, cWndList* list, cCtrl* anchor, cEdAnime* anime, int slot,
                                   int fly_shift)
    : cDlg(IDD_ANIME_PATTERN, parent, kWndDialog, list, anchor, 1),
      m_lpAnime(anime),
      m_nSetSlot(slot),
      m_nFlyShift(fly_shift) {
  // An animation without frames gets one default frame to edit; RunPatternDlg removes it again
  // when the dialog is not confirmed.
  if (m_lpAnime->m_vFrames.empty()) m_lpAnime->m_vFrames.push_back(cEdAnimeFrame());
  // The dialog edits a copy of the frames; the frame list gets both the original and the copy,
  // plus m_CurFrame as the buffer for the selected frame.
  m_vFrames = m_lpAnime->m_vFrames;
  SetupAnimeFrameList(m_cgFrameList.m_Param, &m_lpAnime->m_vFrames, &m_vFrames, &m_CurFrame);
  m_cgCommand.m_Param.Set(1201, &m_CurFrame.m_bCommand);
  m_Values.resize(2);
  // Frame numbers run 0..299 and display times 1..9999.
  m_Values[0].m_Param.Set(1202, &m_CurFrame.m_nFrame, 0, 299, 1203);
  m_Values[1].m_Param.Set(1204, &m_CurFrame.m_nTime, 1, 9999, 1205);
  m_Buttons.resize(4);
  // Buttons 1000 and 1001 act as OK and Cancel, 1066 inserts a frame and 1067 deletes one (see
  // OnCommand).
  m_Buttons[0].m_Param.Set(1000);
  m_Buttons[1].m_Param.Set(1001);
  m_Buttons[2].m_Param.Set(1066);
  m_Buttons[3].m_Param.Set(1067);
  m_cgPreview.m_Param.Set(kIdPreview, 32, 32);
}

void cAnimePatternDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  RegisterCtrlGroup(m_cgFrameList);
  InitListCommands(m_cgFrameList.m_Ctrl, AnimeFrameListSpec);
  RegisterCtrlGroup(m_cgCommand);
  RegisterCtrlGroups(m_Values);
  RegisterCtrlGroups(m_Buttons);
  RegisterCtrlGroup(m_cgPreview);
  DataToCtrls();
  // Row 0 is selected first, so the value controls are filled from the first frame.
  m_cgFrameList.m_Ctrl.SetCurSel(0, TRUE);
  DataToCtrlsExcept(&m_cgFrameList.m_Ctrl);
  // The frames of an animation set's slots run no command.
  if (m_nSetSlot >= 0) m_cgCommand.m_Ctrl.Enable(FALSE);
  // Init is marked done only after the fill, so OnCommand ignores the notifications it caused.
  m_bInitDone = 1;
  RedrawList();
  DrawPreview();
}

void cAnimePatternDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  cDlg::OnCommand(wparam, lparam);
  if (!m_bInitDone) return;
  const int id = LOWORD(wparam), code = HIWORD(wparam);
  cCtrlList<cEdAnimeFrame>& list = m_cgFrameList.m_Ctrl;
  // take copies the command box and the value edits into m_CurFrame, then writes that frame back
  // into the list's working copy.
  auto take = [&] {
    m_cgCommand.m_Ctrl.TakeData();
    for (auto& g : m_Values) g.m_Ctrl.TakeData();
    list.StoreCurData();
  };
  switch (id) {
    case 1000:
    case IDOK:
      take();
      // Only this path calls list.TakeData; Cancel and closing end with 0, which RunPatternDlg
      // reads as no change.
      list.TakeData();
      End(1);
      return;
    case 1001:
    case IDCANCEL:
      End(0);
      return;
    case 1066:
      if (code == BN_CLICKED && list.InsertNew()) DataToCtrlsExcept(&list);
      break;
    case 1067:
      if (code == BN_CLICKED && list.Delete(-1, 0)) DataToCtrlsExcept(&list);
      break;
    case 1206:
      if (code == LBN_SELCHANGE) {
        list.OnSelChange();
        DataToCtrlsExcept(&list);
      }
      break;
    default:
      // Accelerator and menu commands can reorder the frames, so the list is refilled and the
      // value controls are reloaded.
      if (list.OnAccelCommand(wparam) || list.OnMenuCommand(wparam)) {
        list.Fill();
        DataToCtrlsExcept(&list);
      } else if (FindChangedCtrl(wparam)) {
        take();
      }
  }
  // Every command that does not end the dialog redraws the list and the preview.
  list.Redraw();
  DrawPreview();
}

LRESULT cAnimePatternDlg::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // Closing the window ends the dialog with 0, just like Cancel.
  if (message == WM_CLOSE && hwnd == m_hWnd) {
    End(0);
    return TRUE;
  }
  const LRESULT r = DlgProc(hwnd, message, wparam, lparam);
  if (hwnd == m_hWnd && message != WM_DESTROY && m_bInitDone) DrawPreview();
  return r;
}

void cAnimePatternDlg::DrawPreview() {
  if (!m_bInitDone) return;
  // The preview draws the frame number being edited, not the stepper's frame. For example, sample
  // frame 2, edited frame 5, slot 3 and shift 10 draw frame 17.
  int frame = m_lpAnime->m_nSampleFrame + m_Values[0].m_Ctrl.GetValue();
  if (m_nSetSlot >= 2) frame += m_nFlyShift;
  cAnimePreview::Draw(&m_cgPreview.m_Ctrl, m_lpAnime->m_nSampleKind, m_lpAnime->m_nSampleGraphic,
                      static_cast<int16_t>(frame));
}

// ---- The sheet -------------------------------------------------------------------------

cDatabaseSheet::cDatabaseSheet(cWnd* owner, cWndList* list) : cSettingsSheet(owner, list) {}

namespace {
template <class P, class... A>
bool MakePage(cDatabaseSheet* sheet, P*& holder, A&&... args) {
  // nothrow allocation: a failure reports out of memory, and the page is not added.
  holder = new (std::nothrow) P(std::forward<A>(args)...);
  if (!holder) {
    OutOfMemory();
    return false;
  }
  sheet->AddPage(holder, 1);
  return true;
}
}  // namespace

int cDatabaseSheet::CreateSheet() {
  cWndList* l = m_lpWndList;
  // The chain stops at the first failed page. The order fixes the tab indices: 0 is the set page
  // and 1 the animation page, which PreviewShown and OnTick rely on.
  const bool built =
      MakePage(this, m_lpAnimeSetPage, this, l) && MakePage(this, m_lpAnimePage, this, l) &&
      MakePage(this, m_lpCharaBmpPage, this, l) && MakePage(this, m_lpSwordTypePage, this, l) &&
      MakePage(this, m_lpEffectPage, this, l) &&
      MakePage(this, m_lpCharaEffectPage, IDD_DB_CHARA_EFFECT, this, l, &Database.m_vCharaEffect,
               CharaEffectListSpec, 1) &&
      MakePage(this, m_lpScrEffectPage, IDD_DB_SCR_EFFECT, this, l, &Database.m_vScrEffect, ScrEffectListSpec, 0) &&
      MakePage(this, m_lpPicturePage, IDD_DB_PICTURE, this, l, 0, &Database.m_vPicture, PictureListSpec,
               &kPictureChooser, cDbFilePage<cEdPicture>::kNoPlay) &&
      MakePage(this, m_lpSoundPage, IDD_DB_SOUND, this, l, 0, &Database.m_vSound, SoundListSpec, &kSoundChooser,
               cDbFilePage<cEdSound>::kPlaySound) &&
      MakePage(this, m_lpBgmPage, IDD_DB_BGM, this, l, 0, &Database.m_vBgm, BgmListSpec, &kBgmChooser,
               cDbFilePage<cEdBgm>::kPlayMusic);
  // The sheet is not opened when any page failed to build.
  if (!built) return 0;
  return Open("データベース");
}

int cDatabaseSheet::Apply() {
  // Each round commits every page in tab order, so every Commit runs twice before SaveAll's result
  // is returned.
  for (int round = 0; round < 2; ++round)
    for (cDlg* page : m_Pages) static_cast<cDbPage*>(page)->Commit();
  return Database.SaveAll();
}

void cDatabaseSheet::Closed() {
  // Music started by a trial stops whenever the window closes.
  EditorBgm.Stop();
  // A hook takes over the closing step; without one, every listed window is shown and enabled
  // again.
  if (ToolWindowHooks.m_pDatabaseClosed) {
    ToolWindowHooks.m_pDatabaseClosed();
  } else if (m_lpWndList) {
    m_lpWndList->ShowAll(TRUE);
    m_lpWndList->EnableAll(TRUE);
  }
}

int cDatabaseSheet::PreviewShown() const {
  const int tab = GetCurPage();
  // Only the two animation tabs have a moving preview.
  return tab == 0 || tab == 1;
}

void cDatabaseSheet::OnTick(int advance) {
  switch (GetCurPage()) {
    case 0:
      // The animation tabs step their previews; any other tab is simply repainted.
      if (m_lpAnimeSetPage) m_lpAnimeSetPage->Tick(advance);
      break;
    case 1:
      if (m_lpAnimePage) m_lpAnimePage->Tick(advance);
      break;
    default:
      if (cDlg* page = CurPage()) page->OnPaint();
  }
}

// Passing the global's address lets OpenSheet record the open sheet.
cDatabaseSheet* OpenDatabaseSheet(cWnd* owner, cWndList* list) { return OpenSheet(&DatabaseSheet, owner, list); }

int DatabasePreviewPace() {
  // Returns -1 when no sheet is open or neither animation tab is shown, and then waits for
  // nothing.
  if (!DatabaseSheet || !DatabaseSheet->IsOpen() || !DatabaseSheet->PreviewShown()) return -1;
  // Sleeps until the next 1/60 s unless a message comes first.
  const int left = FrameTimeLeft();
  // The wait ends 1 ms before the frame time left, or earlier on any input; for example, 10 ms
  // left gives a wait of at most 9 ms, and 1 ms or less gives no wait.
  if (left > 1) MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left - 1), QS_ALLINPUT);
  return WaitFrame(60) ? 1 : 0;
}

void ConnectDatabaseWindow() {
  // The database hook always opens the sheet with the global WndList as its window list.
  ToolWindowHooks.m_pDatabase = [](cStageEditWnd* wnd) { OpenDatabaseSheet(wnd, &WndList); };
  ToolWindowHooks.m_pPreviewPace = DatabasePreviewPace;
}
