/*
 * Builds the six pages of the system settings over the global SystemData. Each page constructor
 * binds control IDs to SystemData fields through cSettingsPage's Text, Check, Value, ByteValue,
 * Combo and Button helpers, and Rules() hands the base the page's enabling rules. Page 248
 * owner-draws a font preview, page 249 browses and plays sounds and music, and page 272 hides
 * controls by each row's value type. CreateSheet makes the pages in order and opens the sheet.
 * Apply takes every page's data, saves once and restores SystemData if the save fails; Closed
 * stops music and restores the editor's windows.
 */
#include "editor/tools/system_sheet_win32.h"

#include <new>

#include "common/bgm_win32.h"
#include "common/file_dialogs_win32.h"
#include "common/mci_winmm.h"
#include "common/msg_box.h"
#include "common/out_of_memory.h"
#include "common/paths.h"
#include "editor/data/data_paths.h"
#include "editor/data/editor_globals.h"
#include "editor/sheets/db_combo.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/resource.h"
#include "editor/shell/tool_window_hooks_win32.h"

namespace {
const int kCanvas = IDC_DLG_ICON;  // 1075: page 250 uses 1006 for an edit
const int kPreview = 1076, kFontCombo = 1454;
// OnPageInit resizes the preview to this size, so the rectangle DrawPreview gets matches the image
// it draws.
const int kPreviewW = 430, kPreviewH = 19;
const char kPreviewText[] = "abc ABC あいう 剣弾魔龍";
}  // namespace

// ---- Page 248 ----

cSysGeneralPage::cSysGeneralPage(cSettingsSheet* sheet, cWndList* list)
    : cSettingsPage(IDD_SYS_GENERAL, sheet, list, kCanvas, kAnswerApply | kAnswerDestroy),
      m_FontNames(NamesWithoutEnd(FontNames)) {
  // Every binding points into the global SystemData; Apply takes the controls into it and restores
  // it when the save fails.
  cEdSystem& s = SystemData;
  Text(1317, &s.m_strTitle, 30);
  Check(1318, &s.m_bHideOnPause);
  Check(1319, &s.m_bSymbol);
  Combo(kFontCombo, &s.m_nFont, &m_FontNames);
  Check(1349, &s.m_bEvenSpacing);
  Check(1360, &s.m_bDeathEffectByCmd);
  Check(1357, &s.m_b1UpOnClear);
  // Value takes the edit ID, the datum, the range 1..999999 and the up-down buddy's ID.
  Value(1327, &s.m_nScorePer1Up, 1, 999999, 1328);
  Check(1344, &s.m_bTestFlowAlways);
  Check(1356, &s.m_bReplayKeys);
  Check(1358, &s.m_bOldAutoScrollMove);
  Check(1359, &s.m_bOldGiantFlyPos);
  Check(1361, &s.m_bInvincibleEffect);
  Check(1362, &s.m_bColorAnime8);
}

// DrawPreview creates m_hFont when it first draws; the font is freed only on a face change and
// here.
cSysGeneralPage::~cSysGeneralPage() {
  if (m_hFont) DeleteObject(m_hFont);
}

void cSysGeneralPage::OnPageInit() {
  // Sets only the size of the preview control, leaving its position and Z order as they are.
  if (HWND preview = GetDlgItem(m_hWnd, kPreview))
    SetWindowPos(preview, nullptr, 0, 0, kPreviewW, kPreviewH, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void cSysGeneralPage::OnPageCommand(int id, int code) {
  // A new font choice only invalidates the preview; the resulting WM_DRAWITEM redraws it with the
  // combo's current data.
  if (id == kFontCombo && code == CBN_SELCHANGE) InvalidateRect(GetDlgItem(m_hWnd, kPreview), nullptr, FALSE);
}

void cSysGeneralPage::DrawPreview(HDC dc, const RECT& r) {
  const int w = r.right - r.left, h = r.bottom - r.top;
  // Draws into an off-screen bitmap of the item's size and copies it in one BitBlt. If either GDI
  // object cannot be made, whichever one exists is freed and nothing is drawn.
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP bmp = CreateCompatibleBitmap(dc, w, h);
  if (!mem || !bmp) {
    if (bmp) DeleteObject(bmp);
    if (mem) DeleteDC(mem);
    return;
  }
  HGDIOBJ old_bmp = SelectObject(mem, bmp);
  RECT all = {0, 0, w, h};
  FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  cCtrlCombo<int32_t>* combo = ComboCtrl(kFontCombo);
  // The face comes from the combo rather than SystemData, so the preview follows a choice that is
  // not applied yet; without the combo, face 0 is used.
  const int face = combo ? combo->GetData() : 0;
  // The font is rebuilt only when the face differs from the last draw or no font exists;
  // m_nFontFace starts at -1, so the first draw always builds one.
  if (face != m_nFontFace || !m_hFont) {
    if (m_hFont) DeleteObject(m_hFont);
    // An out-of-range index gives an empty face name instead of indexing past m_FontNames.
    const char* name = face >= 0 && face < m_FontNames.Size() ? m_FontNames[face].c_str() : "";
    m_hFont = CreateFontA(16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, name);
    m_nFontFace = face;
  }
  // If CreateFontA failed, the text is drawn in the memory DC's current font and no font is
  // restored afterwards.
  HGDIOBJ old_font = m_hFont ? SelectObject(mem, m_hFont) : nullptr;
  SetBkMode(mem, TRANSPARENT);
  SetTextColor(mem, RGB(255, 255, 255));
  // The length leaves out the array's terminating zero byte.
  TextOutA(mem, 0, 1, kPreviewText, static_cast<int>(sizeof kPreviewText - 1));
  if (old_font) SelectObject(mem, old_font);
  BitBlt(dc, r.left, r.top, w, h, mem, 0, 0, SRCCOPY);
  // The bitmap is selected out before the bitmap and the DC are deleted.
  SelectObject(mem, old_bmp);
  DeleteObject(bmp);
  DeleteDC(mem);
}

LRESULT cSysGeneralPage::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // The preview is owner-drawn; storing TRUE in DWLP_MSGRESULT and returning TRUE tells the dialog
  // the item was handled.
  if (message == WM_DRAWITEM && wparam == kPreview) {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
    DrawPreview(item->hDC, item->rcItem);
    SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, TRUE);
    return TRUE;
  }
  // Destroying the page stops any music a trial play started, then the base still handles the
  // message.
  if (message == WM_DESTROY) EditorBgm.Stop();
  return cSettingsPage::OnMessage(hwnd, message, wparam, lparam);
}

// ---- Page 277 ----

cSysGamePage::cSysGamePage(cSettingsSheet* sheet, cWndList* list)
    : cSettingsPage(IDD_SYS_GAME, sheet, list, kCanvas, kAnswerApply | kAnswerDestroy) {
  cEdSystem& s = SystemData;
  // Per play mode: lives edit and spin, ∞, ranking on, the five genres.
  static const struct {
    int lives, spin, infinite, on, genres[5];
  } kModes[3] = {{1321, 1322, 1327, 1325, {1326, 1323, 1324, 1350, 1351}},
                 {1330, 1331, 1328, 1335, {1332, 1333, 1334, 1352, 1353}},
                 {1337, 1338, 1344, 1342, {1339, 1340, 1341, 1354, 1355}}};
  // Each of the three play modes binds its own element of the per-mode vectors; genre g's check
  // binds flag g of that mode's ranking.
  for (int m = 0; m < 3; ++m) {
    // Lives range from 1 to 99 in every mode.
    Value(kModes[m].lives, &s.m_nLives.At(m), 1, 99, kModes[m].spin);
    Check(kModes[m].infinite, &s.m_bInfiniteLives.At(m));
    cEdSysValue& rank = s.m_Ranking.At(m);
    Check(kModes[m].on, &rank.m_bOn);
    for (int g = 0; g < kSysRankGenres; ++g) Check(kModes[m].genres[g], &rank.m_bbFlags.At(g));
  }
  Check(1320, &s.m_bShareLives);
  Check(1356, &s.m_bReturnToMap);
  Check(1358, &s.m_bShowLivesOnMap);
  Check(1345, &s.m_bStoryHiScore);
  Check(1346, &s.m_bStoryTotalScore);
  Check(1349, &s.m_bStoryResetVars);
  Check(1361, &s.m_bStoryRetry);
  // The world count also ranges from 1 to 99, with 1343 as its up-down buddy.
  Value(1336, &s.m_nWorldCount, 1, 99, 1343);
  Check(1329, &s.m_bAllWorlds);
  Check(1347, &s.m_bChalHiScore);
  Check(1348, &s.m_bChalTotalScore);
  Check(1357, &s.m_bChalResetVars);
  Check(1362, &s.m_bChalRetry);
  Check(1359, &s.m_bFreeResetVars);
  Check(1360, &s.m_bTestResetVars);
}

// ---- Page 249 ----

cSysSoundPage::cSysSoundPage(cSettingsSheet* sheet, cWndList* list)
    : cSettingsPage(IDD_SYS_SOUND, sheet, list, kCanvas, 0), m_DepthNames(NamesWithoutEnd(ColorDepthNames)) {
  cEdSystem& s = SystemData;
  // StockCheckIds is in flag order, so check i binds stock flag i.
  for (int i = 0; i < kSysStockTargets; ++i) Check(StockCheckIds[i], &s.m_bbStock.At(i));
  Combo(1409, &s.m_nColorDepth, &m_DepthNames);
  // Each byte edit has its own up-down buddy: 1411, 1413 and 1415.
  ByteValue(1410, &s.m_cTransR, 1411);
  ByteValue(1412, &s.m_cTransG, 1413);
  ByteValue(1414, &s.m_cTransB, 1415);
  for (int k = 0; k < kSysSounds; ++k) {
    // Each sound path is limited to kSysPathSize, the system path size counting its zero byte.
    Text(SoundRows[k].m_nEditId, &s.m_vSoundFile.At(k), kSysPathSize);
    Button(SoundRows[k].m_nBrowseId);
    Button(SoundRows[k].m_nPlayId);
  }
  std::vector<std::string> names;
  // The combo names are built once here and kept in the member m_BgmNames, whose address the four
  // music combos are given.
  FillDbCombo(names, Database.m_vBgm, "なし", 0, 3, 0);
  m_BgmNames.assign(names.begin(), names.end());
  for (int k = 0; k < kSysSceneMusic; ++k) {
    Combo(MusicRows[k].m_nComboId, &s.m_nBgm.At(k), &m_BgmNames);
    Button(MusicRows[k].m_nPlayId);
    Check(MusicRows[k].m_nLoopId, &s.m_bbBgmLoop.At(k));
  }
}

void cSysSoundPage::OnPageCommand(int id, int code) {
  // Only button clicks are handled; the sound rows are checked for their browse and play buttons
  // before the music rows.
  if (code != BN_CLICKED) return;
  for (const cSoundRow& row : SoundRows) {
    cCtrlText* edit = TextCtrl(row.m_nEditId);
    // A row whose edit is not bound is skipped, browse and play buttons included.
    if (!edit) continue;
    if (id == row.m_nBrowseId) {
      char buffer[MAX_PATH];
      // The chosen file goes into the edit only after PathToRelative accepts it; a cancelled
      // dialog or a rejected path leaves the edit unchanged.
      if (OpenFileDialog(m_hWnd, buffer, sizeof buffer, "wave\\", "効果音の選択", "WaveFile ( *.wav )\0*.wav\0",
                         "wav", 0, nullptr) &&
          PathToRelative(buffer))
        edit->SetText(buffer);
      return;
    }
    if (id == row.m_nPlayId) {
      // The edit's whole text: a longer one is never cut to another file.
      HWND box = GetDlgItem(m_hWnd, row.m_nEditId);
      // The buffer holds the text length plus the zero byte; GetWindowTextA's return value then
      // trims the string to the characters read.
      std::string file(box ? static_cast<size_t>(GetWindowTextLengthA(box)) + 1 : 1, '\0');
      if (box) file.resize(static_cast<size_t>(GetWindowTextA(box, &file[0], static_cast<int>(file.size()))));
      else file.clear();
      if (file.empty()) return;
      // The player takes a path of at most 259 bytes.
      char path[kSysPathSize] = {};
      // A path that fits is copied into the zeroed buffer, so it stays zero-terminated; a longer
      // one is reported as a load failure without any attempt to play.
      if (PathFits(file)) file.copy(path, file.size());
      if (!PathFits(file) || !MciPlayFile(m_hWnd, &EditorMci, 0, path, 0)) ErrorBoxf("読み込み失敗！");
      return;
    }
  }
  for (const cMusicRow& row : MusicRows) {
    if (id != row.m_nPlayId) continue;
    cCtrlCombo<int32_t>* combo = ComboCtrl(row.m_nComboId);
    const int entry = combo ? combo->GetData() : 0;
    // Data 0, or data past the end of the music database, plays nothing and reports nothing.
    if (entry <= 0 || entry >= Database.m_vBgm.Size()) return;
    // The loop check is read from the control itself, so a loop choice that is not applied yet
    // still takes effect.
    const int loop = CtrlValue(row.m_nLoopId) == BST_CHECKED;
    EditorBgm.SetFile(0, Database.m_vBgm[entry].m_strFile.c_str());
    // A failed play shows the same load-failure box as the sound rows.
    if (!EditorBgm.Play(0, 0, loop, 0, 1)) ErrorBoxf("読み込み失敗！");
    return;
  }
}

// ---- Page 250 ----

cSysStatusPage::cSysStatusPage(cSettingsSheet* sheet, cWndList* list)
    : cSettingsPage(IDD_SYS_STATUS, sheet, list, kCanvas, 0) {
  cEdSystem& s = SystemData;
  // 表示, シンボルを表示, 文字, then 最大桁数 (edit, spin, maximum) or 数値を表示.
  static const struct {
    int show, symbol, text, digits, spin, maximum, number;
  } kItems[kSysStatusItems] = {{1358, 1359, 1002, 1360, 1373, 9, 0},
                               {1361, 1362, 1003, 1363, 1323, 9, 0},
                               {1364, 1365, 1004, 0, 0, 0, 1369},
                               {1367, 1368, 1005, 0, 0, 0, 1391},
                               {1370, 1371, 1006, 1372, 1326, 2, 0}};
  // Each status item binds its show check, symbol check and a five-character text.
  for (int i = 0; i < kSysStatusItems; ++i) {
    cEdSysStatusItem& item = s.m_vStatusItem.At(i);
    Check(kItems[i].show, &item.m_bShow);
    Check(kItems[i].symbol, &item.m_bSymbol);
    Text(kItems[i].text, &item.m_strText, 5);
    // A row with digits 0 has no digit edit, and a row with number 0 has no number check. Row 2
    // binds only the number check 1369, while row 4 binds a digit edit ranging 1..2.
    if (kItems[i].digits) Value(kItems[i].digits, &item.m_nDigits, 1, kItems[i].maximum, kItems[i].spin);
    if (kItems[i].number) Check(kItems[i].number, &item.m_bNumber);
  }
  // Menu entries: check and edit.
  static const int kTitle[kSysTitleMenu][2] = {{1374, 1007}, {1375, 1008}, {1376, 1009}, {1377, 1010},
                                               {1378, 1011}, {1379, 1012}, {1383, 1016}};
  static const int kMap[kSysMapMenu][2] = {{1380, 1013}, {1381, 1014}, {1382, 1015}, {1390, 1023}};
  static const int kOption[kSysOptionMenu][2] = {{1384, 1017}, {1385, 1018}, {1386, 1019},
                                                 {1387, 1020}, {1388, 1021}, {1389, 1022}};
  // Binds n menu entries of one menu: the check to label i's m_bShow and the edit, up to 8
  // characters, to its m_strText.
  auto menu = [this](cVector<cEdSysLabel>& labels, const int(*ids)[2], int n) {
    for (int i = 0; i < n; ++i) {
      Check(ids[i][0], &labels.At(i).m_bShow);
      Text(ids[i][1], &labels.At(i).m_strText, 8);
    }
  };
  menu(s.m_vTitleMenu, kTitle, kSysTitleMenu);
  menu(s.m_vMapMenu, kMap, kSysMapMenu);
  menu(s.m_vOptionMenu, kOption, kSysOptionMenu);
  Check(1366, &s.m_bTitleImage);
}

// ---- Page 251 ----

cSysTermsPage::cSysTermsPage(cSettingsSheet* sheet, cWndList* list)
    : cSettingsPage(IDD_SYS_TERMS, sheet, list, kCanvas, 0) {
  // Each term's edit takes its own text limit from TermEdits, matched by index to the term vector.
  for (int k = 0; k < kTermEditCount; ++k) Text(TermEdits[k].m_nId, &SystemData.m_vTerm.At(k), TermEdits[k].m_nLimit);
}

// ---- Page 272 ----

cSysIniPage::cSysIniPage(cSettingsSheet* sheet, cWndList* list)
    : cSettingsPage(IDD_SYS_INI, sheet, list, kCanvas, 0) {
  for (int i = 0; i < kSysIniKeys; ++i) {
    cEdSysLabel2& item = SystemData.m_vIniItem.At(i);
    Text(IniRows[i].m_nKeyId, &item.m_strKey, 64);
    // The kind is decided from the row's type when the page is built and stored, so OnPageInit
    // hides exactly the controls that were left unbound here.
    m_nKinds[i] = IniDefaultKind(item.m_nType);
    // Kind 0 binds a number 0..99 with its spin, kind 1 binds a text up to kSysPathSize, and any
    // other kind binds no default.
    if (m_nKinds[i] == 0) Value(IniRows[i].m_nDefaultId, &item.m_nDefault, 0, 99, IniRows[i].m_nSpinId);
    if (m_nKinds[i] == 1) Text(IniRows[i].m_nDefaultId, &item.m_strDefault, kSysPathSize);
  }
}

void cSysIniPage::OnPageInit() {
  // A text default has no spin; another type has no default control.
  for (int i = 0; i < kSysIniKeys; ++i) {
    // A spin ID of 0 means the row has no spin to hide.
    if (m_nKinds[i] != 0 && IniRows[i].m_nSpinId) ShowWindow(GetDlgItem(m_hWnd, IniRows[i].m_nSpinId), SW_HIDE);
    if (m_nKinds[i] < 0) ShowWindow(GetDlgItem(m_hWnd, IniRows[i].m_nDefaultId), SW_HIDE);
  }
}

// ---- The sheet ----

cSystemSheet::cSystemSheet(cWnd* owner, cWndList* list) : cSettingsSheet(owner, list) {}

int cSystemSheet::CreateSheet() {
  cWndList* list = m_lpWndList;
  // The pages are made in a fixed order: general, game, sound, status, terms, System.ini. Apply
  // walks m_lpPages in that same order.
  for (int i = 0; i < 6; ++i) {
    cSettingsPage* page = nullptr;
    switch (i) {
      case 0: page = new (std::nothrow) cSysGeneralPage(this, list); break;
      case 1: page = new (std::nothrow) cSysGamePage(this, list); break;
      case 2: page = new (std::nothrow) cSysSoundPage(this, list); break;
      case 3: page = new (std::nothrow) cSysStatusPage(this, list); break;
      case 4: page = new (std::nothrow) cSysTermsPage(this, list); break;
      case 5: page = new (std::nothrow) cSysIniPage(this, list); break;
    }
    // A failed allocation stops the build and returns 0 without opening the sheet; pages made
    // before it are already added.
    if (!page) {
      OutOfMemory();
      return 0;
    }
    m_lpPages[i] = page;
    AddPage(page, 1);
  }
  return Open("システムの設定");
}

int cSystemSheet::Apply() {
  // A full copy of SystemData is taken first, so a failed save can put the in-memory settings back
  // to what the unchanged file holds.
  const cEdSystem before = SystemData;
  // Every page writes its controls into SystemData before the single save.
  for (cSettingsPage* page : m_lpPages) page->TakeData();
  // On failure SaveSettingsFile has already shown its error box and left the old file in place.
  if (SaveSettingsFile(SystemData, PathSystem.c_str())) return 1;
  SystemData = before;
  return 0;
}

void cSystemSheet::Closed() {
  // Stops any trial music that is still playing when the sheet closes.
  EditorBgm.Stop();
  // A registered close hook takes over entirely; without one, the window list's windows are shown
  // and enabled again.
  if (ToolWindowHooks.m_pSystemClosed) {
    ToolWindowHooks.m_pSystemClosed();
  } else if (m_lpWndList) {
    m_lpWndList->ShowAll(TRUE);
    m_lpWndList->EnableAll(TRUE);
  }
}
