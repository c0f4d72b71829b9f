// The database window in this process, under Wine, on a fresh demo project
// written by the generator beside the test program: padding at open, Apply
// and Cancel against the ten files, the effect types, the music trial, a
// save that cannot write, and the preview's pace.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/bgm_win32.h"
#include "common/dat_file.h"
#include "common/msg_box.h"
#include "common/platform.h"
#include "common/tooltip_win32.h"
#include "common/wnd_list_win32.h"
#include "editor/data/data_paths.h"
#include "editor/data/database.h"
#include "editor/data/editor_globals.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/tools/database_sheet_win32.h"
#include "tests/support/blocked_saves.h"
#include "tests/support/recorded_boxes_win32.h"
#include "tests/support/test_support.h"

namespace {

std::vector<std::string>& g_Boxes = RecordedBoxes();

const char* const kFiles[] = {"AnimeSet", "Anime", "Bmp_CharaExc", "SwordType", "Effect",
                              "CharaEffect", "ScrEffect", "Picture", "Sound", "Bgm"};
std::string DbFile(const char* name) { return std::string("data\\database\\") + name + ".dat"; }

char g_Ogg[1][kBgmOggNameSize];
char g_Midi[1][kBgmMidiNameSize];

class DatabaseSheetTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    char exe[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, exe, sizeof exe);
    std::string generator = exe;
    generator = generator.substr(0, generator.find_last_of('\\')) + "\\..\\bin\\game_demo_project.exe";
    if (!FileExists(generator)) GTEST_SKIP() << "no demo generator beside the tests";
    std::string line = "\"" + generator + "\" .";
    STARTUPINFOA si = {sizeof si};
    PROCESS_INFORMATION pi = {};
    ASSERT_TRUE(CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
    WaitForSingleObject(pi.hProcess, 120000);
    DWORD code = 1;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    ASSERT_EQ(code, 0u) << "the demo generator failed";
    WndInitCommonControls();
    DatSetVersion(kDataVersion, 0);
    ASSERT_EQ(Database.LoadAll(), 1);
    for (const char* f : kFiles) m_Before.push_back(ReadFileBytes(DbFile(f)));
    g_Boxes.clear();
    MsgBoxDisplayHook = RecordBox;
    m_bReady = true;
  }
  void TearDown() override {
    if (DatabaseSheet) Close();
    MsgBoxDisplayHook = nullptr;
    cTempDirTest::TearDown();
  }

  cDatabaseSheet* Open() {
    cDatabaseSheet* sheet = OpenDatabaseSheet(nullptr, &m_List);
    Pump(&m_List);
    return sheet;
  }
  // Shows tab i and gives its page window.
  HWND Tab(int i) {
    SendMessageA(DatabaseSheet->m_hSheet, PSM_SETCURSEL, i, 0);
    Pump(&m_List);
    return DatabaseSheet->m_Pages[i]->m_hWnd;
  }
  void Press(int button) {
    SendMessageA(DatabaseSheet->m_hSheet, PSM_PRESSBUTTON, button, 0);
    Pump(&m_List);
  }
  void Close() {
    Press(PSBTN_CANCEL);
    for (int i = 0; i < 100 && DatabaseSheet; ++i) {
      Pump(&m_List);
      Sleep(10);
    }
  }
  static void Click(HWND page, int id) { SendMessageA(GetDlgItem(page, id), BM_CLICK, 0, 0); }
  static void Combo(HWND page, int id, int row) {
    HWND c = GetDlgItem(page, id);
    SendMessageA(c, CB_SETCURSEL, row, 0);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(c));
  }
  // Makes row the only selected row of an extended-selection list.
  static void SelectRow(HWND page, int id, int row) {
    HWND l = GetDlgItem(page, id);
    SendMessageA(l, LB_SETSEL, FALSE, -1);
    SendMessageA(l, LB_SETSEL, TRUE, row);
    SendMessageA(l, LB_SETCARETINDEX, row, 0);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(l));
  }
  static int Int(HWND page, int id) {
    char text[32] = {};
    GetDlgItemTextA(page, id, text, sizeof text);
    return std::atoi(text);
  }
  static std::vector<int> Params(const cEdCharaEffect& e) { return std::vector<int>(e.m_nParam, e.m_nParam + 5); }
  bool FilesAsBefore() {
    for (size_t i = 0; i < m_Before.size(); ++i)
      if (ReadFileBytes(DbFile(kFiles[i])) != m_Before[i]) return false;
    return true;
  }

  bool m_bReady = false;
  cWndList m_List;
  std::vector<std::vector<uint8_t>> m_Before;
};

// Opening pads the lists in the database itself; Cancel after edits on
// every page writes nothing.
TEST_F(DatabaseSheetTest, PadsAtOpenAndCancelWritesNothing) {
  Database.m_vAnimeSet.clear();
  Database.m_vPicture.clear();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Database.m_vAnimeSet.Size(), 1);
  EXPECT_EQ(Database.m_vPicture.Size(), 2);
  EXPECT_EQ(DatabaseSheet->m_lpPicturePage->m_vList.Size(), 2);
  const struct {
    int tab, list;
  } pages[] = {{0, 1159}, {1, 1160}, {2, 1054}, {3, 1207}, {4, 1158},
               {5, 1157}, {6, 1224}, {7, 1232}, {8, 1057}, {9, 1198}};
  for (const auto& p : pages) {
    HWND page = Tab(p.tab);
    ASSERT_NE(page, nullptr) << p.tab;
    // The list shows the records past the hidden ones and a separator row.
    cDbPage* dp = static_cast<cDbPage*>(DatabaseSheet->m_Pages[p.tab]);
    EXPECT_EQ(SendDlgItemMessageA(page, p.list, LB_GETCOUNT, 0, 0), dp->ListShownCount() + 1) << p.tab;
    Click(page, 1066);
    SetDlgItemTextA(page, 1002, "かわった");
  }
  EXPECT_EQ(DatabaseSheet->m_lpPicturePage->m_vList.back().m_strName, "かわった");
  Close();
  EXPECT_EQ(DatabaseSheet, nullptr);
  EXPECT_TRUE(FilesAsBefore());
}

enum eUserStep { kSelect, kClick, kText, kCombo };

// Apply lights on a change of a record and on nothing else: not on
// opening, a tab shown, a row selected or the focus moved; each change is
// applied before the next step, which greys Apply again.
TEST_F(DatabaseSheetTest, ApplyLightsOnChangesOnly) {
  ASSERT_NE(Open(), nullptr);
  const HWND apply = GetDlgItem(DatabaseSheet->m_hSheet, 0x3021);
  EXPECT_FALSE(IsWindowEnabled(apply)) << "opened";
  for (int i = 9; i >= 0; --i) {
    SetFocus(GetDlgItem(Tab(i), 1002));
    Pump(&m_List);
    EXPECT_FALSE(IsWindowEnabled(apply)) << "tab " << i;
  }
  const struct {
    const char* what;
    int tab, id;
    eUserStep how;
    int row;
    const char* text;
    bool lit;
  } steps[] = {
      {"a row of the animation sets", 0, 1159, kSelect, 1, nullptr, false},
      {"a row of the pictures", 7, 1232, kSelect, 1, nullptr, false},
      {"a position of a sword type", 3, 1215, kSelect, 1, nullptr, false},
      {"a picture's name typed", 7, 1002, kText, 0, "あたらしい", true},
      {"新規 of the sounds", 8, 1066, kClick, 0, nullptr, true},
      {"ファイル名と同じ of an effect", 4, 14390, kClick, 0, nullptr, true},
      {"the type of a screen effect", 6, 1040, kCombo, 2, nullptr, true},
      {"a sample kind of an animation", 1, 1254, kCombo, 1, nullptr, true},
  };
  for (const auto& s : steps) {
    HWND page = Tab(s.tab);
    switch (s.how) {
      case kSelect:
        SelectRow(page, s.id, s.row);
        break;
      case kClick:
        Click(page, s.id);
        break;
      case kText:
        SetDlgItemTextA(page, s.id, s.text);
        break;
      case kCombo:
        Combo(page, s.id, s.row);
        break;
    }
    Pump(&m_List);
    EXPECT_EQ(IsWindowEnabled(apply) != FALSE, s.lit) << s.what;
    if (s.lit) Press(PSBTN_APPLYNOW);
    EXPECT_FALSE(IsWindowEnabled(apply)) << "after Apply: " << s.what;
  }
}

// Cancel in the pattern dialog of an animation without frames leaves it
// without frames (the dialog gives it one to edit while it is open).
cAnimePage* g_AnimePage = nullptr;
void CALLBACK CancelPattern(HWND, UINT, UINT_PTR id, DWORD) {
  cAnimePatternDlg* dlg = g_AnimePage ? g_AnimePage->m_lpPatternDlg : nullptr;
  if (!dlg || !dlg->m_hWnd) return;
  KillTimer(nullptr, id);
  PostMessageA(dlg->m_hWnd, WM_COMMAND, MAKEWPARAM(1001, BN_CLICKED), 0);
}

TEST_F(DatabaseSheetTest, PatternCancelLeavesAFramelessAnimationFrameless) {
  ASSERT_NE(Open(), nullptr);
  HWND anime = Tab(1);
  g_AnimePage = DatabaseSheet->m_lpAnimePage;
  ASSERT_NE(g_AnimePage, nullptr);
  SelectRow(anime, 1160, 0);
  Pump(&m_List);
  g_AnimePage->m_Work.m_vFrames.clear();
  SetTimer(nullptr, 0, 50, CancelPattern);
  Click(anime, 1226);
  EXPECT_TRUE(g_AnimePage->m_Work.m_vFrames.empty());
  g_AnimePage = nullptr;
}

// Apply writes the ten files with the edits of the pages shown; the window
// stays open and OK closes it.
TEST_F(DatabaseSheetTest, ApplyWritesTheTenFiles) {
  ASSERT_NE(Open(), nullptr);
  HWND pictures = Tab(7);
  Click(pictures, 1066);
  SetDlgItemTextA(pictures, 1003, "bmp\\picture\\title.bmp");
  Click(pictures, 14390);  // the name follows the file
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(pictures, 1002)));
  HWND swords = Tab(3);
  SetDlgItemTextA(swords, 1002, "ソード改");
  Press(PSBTN_APPLYNOW);
  EXPECT_TRUE(DatabaseSheet && DatabaseSheet->IsOpen());
  cVector<cEdPicture> read_pictures;
  cVector<cEdSwordType> read_swords;
  ASSERT_EQ(LoadDatabaseFile(read_pictures, DbFile("Picture").c_str()), 1);
  ASSERT_EQ(LoadDatabaseFile(read_swords, DbFile("SwordType").c_str()), 1);
  EXPECT_EQ(read_pictures.back().m_strName, "title");
  EXPECT_EQ(read_pictures.back().m_strFile, "bmp\\picture\\title.bmp");
  EXPECT_EQ(read_pictures.back().m_bNameFromFile, 1);
  EXPECT_EQ(read_swords[0].m_strName, "ソード改");
  EXPECT_EQ(read_swords[0].m_strBmpLeft, "bmp\\sword\\sword_l.bmp");
  EXPECT_EQ(read_swords[0].m_vPos.Size(), 4);
  // The other lists are written too, with the records they had.
  cEdDatabase read;
  ASSERT_EQ(read.LoadAll(), 1);
  EXPECT_EQ(read, Database);
  Press(PSBTN_OK);
  for (int i = 0; i < 100 && DatabaseSheet; ++i) {
    Pump(&m_List);
    Sleep(10);
  }
  EXPECT_EQ(DatabaseSheet, nullptr);
  EXPECT_TRUE(g_Boxes.empty());
}

// The effect type: a new record, a change of type, a record stored outside
// its type's ranges.
TEST_F(DatabaseSheetTest, EffectTypes) {
  // Character effect 1: 波（横） with 波の数 50 (range 2..16) and 開始幅 -5.
  cEdCharaEffect wave;
  wave.m_strName = "なみ";
  wave.m_nType = 4;
  const int32_t stored[5] = {5, -5, 32, 50, 0};
  std::copy(stored, stored + 5, wave.m_nParam);
  Database.m_vCharaEffect.Resize(2);
  Database.m_vCharaEffect[1] = wave;
  ASSERT_NE(Open(), nullptr);
  HWND page = Tab(5);
  cCharaEffectPage* p = DatabaseSheet->m_lpCharaEffectPage;
  // Shown brought into the ranges, stored as it was until edited.
  EXPECT_EQ(Int(page, 1169), 16);
  EXPECT_EQ(Int(page, 1161), 0);
  EXPECT_EQ(Params(p->m_vList[1]), std::vector<int>(stored, stored + 5));
  char label[64] = {};
  GetDlgItemTextA(page, 1168, label, sizeof label);
  EXPECT_STREQ(label, "波の数");

  // 新規: type 1 破裂, the first parameter shown and stored as 1, 4 and 5
  // disabled.
  Click(page, 1066);
  const int row = p->m_vList.Size() - 1;
  EXPECT_EQ(p->m_vList[row].m_nType, 1);
  EXPECT_EQ(Params(p->m_vList[row]), (std::vector<int>{1, 0, 0, 0, 0}));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, 1169)));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, 1171)));
  // 破裂 → 点滅: 10, 2, 0, 0, 0; only the first two edits.
  Combo(page, 1040, 5);
  EXPECT_EQ(p->m_vList[row].m_nType, 6);
  EXPECT_EQ(Params(p->m_vList[row]), (std::vector<int>{10, 2, 0, 0, 0}));
  const bool enabled[5] = {true, true, false, false, false};
  const int edits[5] = {1160, 1161, 1162, 1169, 1171};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(IsWindowEnabled(GetDlgItem(page, edits[k])) != 0, enabled[k]) << k;
  // The same type again keeps the values.
  SetDlgItemTextA(page, 1160, "33");
  Combo(page, 1040, 5);
  EXPECT_EQ(Params(p->m_vList[row]), (std::vector<int>{33, 2, 0, 0, 0}));
  // 色変化 shows the swatch; another type hides it.
  Combo(page, 1040, 12);
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(page, 1185)));
  Combo(page, 1040, 0);
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, 1185)));
  // Back on the stored record: its type's labels and ranges again.
  SelectRow(page, 1157, 0);
  EXPECT_EQ(Int(page, 1169), 16);
  GetDlgItemTextA(page, 1168, label, sizeof label);
  EXPECT_STREQ(label, "波の数");
  // A screen effect changed to 移動: all five, with its defaults.
  HWND screen = Tab(6);
  Click(screen, 1066);
  Combo(screen, 1040, 1);
  Combo(screen, 1040, 0);
  cScrEffectPage* s = DatabaseSheet->m_lpScrEffectPage;
  const cEdScrEffect& moved = s->m_vList.back();
  EXPECT_EQ(std::vector<int>(moved.m_nParam, moved.m_nParam + 5), (std::vector<int>{10, 0, 0, 640, 0}));
  for (int id : edits) EXPECT_TRUE(IsWindowEnabled(GetDlgItem(screen, id))) << id;
}

// The sample controls of the anime page follow the sample kind; the size
// combo of the character bitmap page follows 巨大キャラ and keeps its value.
TEST_F(DatabaseSheetTest, SampleAndSizeControls) {
  Database.m_vBmpCharaExc.Resize(5);
  ASSERT_NE(Open(), nullptr);
  HWND anime = Tab(1);
  cAnimePage* a = DatabaseSheet->m_lpAnimePage;
  SetDlgItemTextA(anime, 1036, "100");
  Combo(anime, 1254, 4);  // 専用bmp: 1..4, no picker
  EXPECT_EQ(Int(anime, 1036), 4);
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(anime, 1446)));
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(anime, 1038)));
  SetDlgItemTextA(anime, 1038, "200");
  EXPECT_EQ(a->m_vList[a->m_cgList.m_Ctrl.GetCurDataIndex()].m_nSampleFrame, 200);
  Combo(anime, 1254, 1);  // キャラ: start frame 0..19
  EXPECT_EQ(Int(anime, 1038), 19);
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(anime, 1446)));
  Combo(anime, 1254, 0);  // ブロック: no start frame
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(anime, 1038)));
  EXPECT_EQ(a->m_vList[a->m_cgList.m_Ctrl.GetCurDataIndex()].m_nSampleKind, 0);

  HWND bitmaps = Tab(2);
  cCharaBmpPage* b = DatabaseSheet->m_lpCharaBmpPage;
  SelectRow(bitmaps, 1054, 0);
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(bitmaps, 1266)));
  Click(bitmaps, 14391);
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(bitmaps, 1266)));
  Combo(bitmaps, 1266, 3);  // ×25
  EXPECT_EQ(b->m_vList[1].m_nSize, 5);
  EXPECT_EQ(b->m_vList[1].m_bLarge, 1);
  Click(bitmaps, 14391);
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(bitmaps, 1266)));
  EXPECT_EQ(b->m_vList[1].m_nSize, 5);
  EXPECT_EQ(SendDlgItemMessageA(bitmaps, 1266, CB_GETCURSEL, 0, 0), 3);
}

// The music trial plays the demo MIDI and closing the window stops it (no
// MIDI output: the trial says so and the window goes on); a sound path
// longer than the player's buffer is refused, never cut.
TEST_F(DatabaseSheetTest, MusicTrialAndLongSoundPath) {
  std::strcpy(g_Ogg[0], "bgm\\Free.ogg");
  std::strcpy(g_Midi[0], "bgm\\Free.mid");
  cBgmInitParam param;
  param.m_nSlots = 1;
  param.m_pOggNames = g_Ogg;
  param.m_pMidiNames = g_Midi;
  param.m_nTableSize = 1;
  EditorBgm.Init(param);
  cEdSound long_sound;
  long_sound.m_strName = "ながい";
  long_sound.m_strFile = "wave\\" + std::string(300, 'w') + ".wav";
  Database.m_vSound.Resize(2);
  Database.m_vSound[1] = long_sound;
  ASSERT_NE(Open(), nullptr);

  HWND sounds = Tab(8);
  Click(sounds, 1309);
  ASSERT_EQ(g_Boxes.size(), 1u);
  EXPECT_EQ(g_Boxes[0], "読み込み失敗！");
  EXPECT_EQ(DatabaseSheet->m_lpSoundPage->m_vList[1].m_strFile, long_sound.m_strFile);
  g_Boxes.clear();

  HWND music = Tab(9);
  const cVector<cEdBgm>& list = DatabaseSheet->m_lpBgmPage->m_vList;
  ASSERT_EQ(list.back().m_strFile, "bgm\\demo.mid");
  SelectRow(music, 1198, list.Size() - 2);
  Click(music, 1309);
  if (EditorBgm.IsInit() && midiOutGetNumDevs() > 0) {
    EXPECT_TRUE(g_Boxes.empty());
    EXPECT_EQ(EditorBgm.SlotState(0), cBgmPlayer::kPlayingMidi);
  } else {
    std::printf("no MIDI output: the trial reports its failure\n");
    EXPECT_EQ(g_Boxes, std::vector<std::string>{"読み込み失敗！"});
  }
  Close();
  EXPECT_EQ(DatabaseSheet, nullptr);
  EXPECT_NE(EditorBgm.SlotState(0), cBgmPlayer::kPlayingMidi);
  EditorBgm.Release();
}

// A file that cannot be written (folders in the way of its temporary
// file): the box names it, the old file stays, OK leaves the window open.
TEST_F(DatabaseSheetTest, FailedSaveKeepsTheWindow) {
  BlockSaves("data\\database\\Anime.dat");
  ASSERT_NE(Open(), nullptr);
  HWND anime = Tab(1);
  SetDlgItemTextA(anime, 1002, "かきこめない");
  // The data model's box is answered without a window.
  SysSetMessageBoxAnswer(SYS_IDOK);
  SysRecordedMessages().clear();
  Press(PSBTN_OK);
  SysSetMessageBoxAnswer(0);
  ASSERT_EQ(SysRecordedMessages().size(), 1u);
  const std::string box = SysRecordedMessages()[0].text;
  EXPECT_NE(box.find("Anime.dat"), std::string::npos) << box;
  EXPECT_EQ(box.find("Bgm.dat"), std::string::npos) << box;
  EXPECT_TRUE(DatabaseSheet && DatabaseSheet->IsOpen());
  EXPECT_EQ(ReadFileBytes(DbFile("Anime")), m_Before[1]);
  // Once the way is free, Apply writes it.
  UnblockSaves("data\\database\\Anime.dat");
  g_Boxes.clear();
  SetDlgItemTextA(anime, 1002, "かけた");
  Press(PSBTN_APPLYNOW);
  EXPECT_TRUE(g_Boxes.empty());
  cVector<cEdAnime> read;
  ASSERT_EQ(LoadDatabaseFile(read, DbFile("Anime").c_str()), 1);
  EXPECT_EQ(read[1].m_strName, "かけた");
}

// Tab 1 current for three seconds: the preview's steps per second under the
// idle tick's pacing and the median time of one DrawPreview.
TEST_F(DatabaseSheetTest, PreviewPace) {
  ASSERT_NE(Open(), nullptr);
  Tab(1);
  ASSERT_EQ(DatabasePreviewPace() == -1, false);
  LARGE_INTEGER f, start, now, t0, t1;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&start);
  std::vector<double> draws;
  const double seconds = 3.0;
  for (;;) {
    QueryPerformanceCounter(&now);
    if (now.QuadPart - start.QuadPart >= static_cast<LONGLONG>(seconds * f.QuadPart)) break;
    Pump(&m_List);
    if (DatabasePreviewPace() != 1) continue;
    QueryPerformanceCounter(&t0);
    DatabaseSheet->OnTick(1);
    QueryPerformanceCounter(&t1);
    draws.push_back((t1.QuadPart - t0.QuadPart) * 1e6 / f.QuadPart);
  }
  ASSERT_FALSE(draws.empty());
  std::sort(draws.begin(), draws.end());
  const double per_second = draws.size() / seconds;
  std::printf("preview: %.1f steps per second (60 expected), median DrawPreview %.0f us\n", per_second,
              draws[draws.size() / 2]);
  EXPECT_GT(per_second, 45.0);
  EXPECT_LT(per_second, 62.0);
  // Another tab: no pacing.
  Tab(4);
  EXPECT_EQ(DatabasePreviewPace(), -1);
}

}  // namespace
