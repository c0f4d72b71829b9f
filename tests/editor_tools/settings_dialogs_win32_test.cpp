// The settings sheets and the conversion tool in this process, under Wine:
// the sheets write their file once per Apply and OK; dialog 188 lists what
// is dropped on it and converts it into the output folder or over its
// inputs, and keeps its options in EditConfig.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/bmp_file.h"
#include "common/msg_box.h"
#include "common/palette.h"
#include "common/wnd_list_win32.h"
#include "editor/data/editor_globals.h"
#include "editor/data/project_load.h"
#include "editor/tools/bmp_convert_dlg_win32.h"
#include "editor/tools/prj_option_sheet_win32.h"
#include "editor/tools/settings_rules.h"
#include "editor/tools/settings_windows_win32.h"
#include "editor/tools/system_sheet_win32.h"
#include "tests/support/drop_files_win32.h"
#include "tests/support/recorded_boxes_win32.h"
#include "tests/support/test_support.h"

namespace {

std::vector<std::string>& g_Boxes = RecordedBoxes();

// A picture of 4 x 2 with its own colours: 8-bit, or 24-bit.
std::vector<uint8_t> Picture(int bits) {
  cBmpImage image;
  image.m_Width = 4;
  image.m_Height = 2;
  image.m_BitCount = bits;
  if (bits == 8) {
    image.m_PaletteCount = 256;
    for (int i = 0; i < 256; ++i) image.m_Palette[i][0] = image.m_Palette[i][1] = image.m_Palette[i][2] = i;
    image.m_Pixels = {0, 40, 80, 120, 160, 200, 240, 255};
  } else {
    image.m_Pixels.assign(8 * 3, 99);
  }
  return BmpEncode(image);
}

class SettingsDialogs : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    std::memcpy(m_SavedConv, ConvertPalette, sizeof m_SavedConv);
    std::memcpy(m_SavedPal, ProjectPalette.m_Entries, sizeof m_SavedPal);
    m_SavedConfig = EditConfig;
    // A grey ramp to convert into; the project's own line colours.
    for (int i = 0; i < 256; ++i) {
      ConvertPalette[i][0] = ConvertPalette[i][1] = ConvertPalette[i][2] = static_cast<uint8_t>(i);
      ProjectPalette.m_Entries[i][0] = 7, ProjectPalette.m_Entries[i][1] = 8, ProjectPalette.m_Entries[i][2] = 9;
    }
    EditConfig.m_strConvertDir = "bmp\\convert";
    EditConfig.m_bConvOverwrite = 0;
    EditConfig.m_bConvLine = 0;
    g_Boxes.clear();
    MsgBoxDisplayHook = RecordBox;
  }
  void TearDown() override {
    MsgBoxDisplayHook = nullptr;
    std::memcpy(ConvertPalette, m_SavedConv, sizeof m_SavedConv);
    std::memcpy(ProjectPalette.m_Entries, m_SavedPal, sizeof m_SavedPal);
    EditConfig = m_SavedConfig;
    cTempDirTest::TearDown();
  }
  // Whether the file is an 8-bit picture with the project's line colours.
  static bool Converted(const char* path) {
    cBmpImage image;
    if (BmpLoadFile(path, image) != BMP_OK || image.m_BitCount != 8) return false;
    return image.m_Palette[10][0] == 7 && image.m_Palette[20][0] == 20;
  }
  uint8_t m_SavedConv[256][4];
  uint8_t m_SavedPal[256][4];
  cEditConfig m_SavedConfig;
  cWndList m_List;
};

TEST_F(SettingsDialogs, ConversionToolListsDropsAndConverts) {
  MakeFolders("pics\\sub\\");
  MakeFolders("bmp\\convert\\");
  WriteFileBytes("pics\\a.bmp", Picture(8));
  WriteFileBytes("pics\\b.bmp", Picture(8));
  WriteFileBytes("pics\\rgb.bmp", Picture(24));
  WriteFileBytes("pics\\notes.txt", {'t'});
  WriteFileBytes("pics\\sub\\deep.bmp", Picture(8));
  WriteFileBytes("top.bmp", Picture(8));
  const auto rgb_before = ReadFileBytes("pics\\rgb.bmp");

  auto* d = new cBmpConvertDlg(nullptr, &m_List);
  d->Create(0, 0);
  ASSERT_TRUE(d->IsOpen());
  const std::string root = m_Dir + "\\";
  SendMessageA(d->m_hWnd, WM_DROPFILES,
               reinterpret_cast<WPARAM>(MakeDrop({root + "pics", root + "pics\\a.bmp", root + "pics\\notes.txt",
                                                  root + "top.bmp", root + std::string(300, 'x') + ".bmp"})),
               0);
  std::vector<std::string> listed(d->m_vFiles.begin(), d->m_vFiles.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{".\\pics\\a.bmp", ".\\pics\\b.bmp", ".\\pics\\rgb.bmp", ".\\top.bmp"}));

  // 変換！！: the 24-bit input is refused, the others land in bmp\convert.
  SendMessageA(d->m_hWnd, WM_COMMAND, MAKEWPARAM(1007, BN_CLICKED), 0);
  EXPECT_EQ(d->m_nConverted, 3);
  EXPECT_EQ(d->m_bBusy, 0);
  ASSERT_EQ(g_Boxes.size(), 2u);
  EXPECT_NE(g_Boxes[0].find("rgb.bmp"), std::string::npos);
  EXPECT_EQ(g_Boxes[1], "変換完了！\n変換できなかったファイル：1 個");
  EXPECT_EQ(d->m_nFailed, 1);
  for (const char* out : {"bmp\\convert\\a.bmp", "bmp\\convert\\b.bmp", "bmp\\convert\\top.bmp"})
    EXPECT_TRUE(Converted(out)) << out;
  EXPECT_FALSE(FileExists("bmp\\convert\\rgb.bmp"));
  EXPECT_FALSE(FileExists("bmp\\convert\\deep.bmp"));

  // Options go into EditConfig at each change.
  SendMessageA(GetDlgItem(d->m_hWnd, 1338), BM_CLICK, 0, 0);
  EXPECT_EQ(EditConfig.m_bConvLine, 1);
  SetDlgItemTextA(d->m_hWnd, 1341, "12");
  EXPECT_EQ(EditConfig.m_nConvLineOut, 12);
  SendMessageA(GetDlgItem(d->m_hWnd, 1331), BM_CLICK, 0, 0);
  EXPECT_EQ(EditConfig.m_bConvOverwrite, 1);
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d->m_hWnd, 1332)));

  // Over the inputs: converted ones are replaced, the refused one stays.
  g_Boxes.clear();
  SendMessageA(d->m_hWnd, WM_COMMAND, MAKEWPARAM(1007, BN_CLICKED), 0);
  EXPECT_TRUE(Converted("pics\\a.bmp"));
  EXPECT_EQ(ReadFileBytes("pics\\rgb.bmp"), rgb_before);
  EXPECT_FALSE(FileExists("pics\\rgb.bmp.tmp"));

  // リストのクリア, then 変換！！ on the empty list: no box.
  SendMessageA(d->m_hWnd, WM_COMMAND, MAKEWPARAM(1009, BN_CLICKED), 0);
  EXPECT_TRUE(d->m_vFiles.empty());
  g_Boxes.clear();
  SendMessageA(d->m_hWnd, WM_COMMAND, MAKEWPARAM(1007, BN_CLICKED), 0);
  EXPECT_TRUE(g_Boxes.empty());
  delete d;

  // Reopened, the dialog shows the options again.
  cBmpConvertDlg again(nullptr, &m_List);
  again.Create(0, 0);
  ASSERT_TRUE(again.IsOpen());
  EXPECT_EQ(SendMessageA(GetDlgItem(again.m_hWnd, 1338), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageA(GetDlgItem(again.m_hWnd, 1331), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(GetDlgItemInt(again.m_hWnd, 1341, nullptr, FALSE), 12u);
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(again.m_hWnd, 1341)));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(again.m_hWnd, 1332)));
  again.End(0);
}

// The boxes of a run with their captions and styles; the question is
// answered with g_Answer (0: its default button, as Return would).
struct cBox {
  std::string text, caption;
  unsigned type;
};
std::vector<cBox> g_Asked;
int g_Answer = 0;
int AnswerBox(void*, const char* text, const char* caption, unsigned type) {
  g_Asked.push_back({text, caption, type});
  if ((type & 0xF) != MB_YESNO) return IDOK;
  return g_Answer ? g_Answer : (type & MB_DEFBUTTON2) ? IDNO : IDYES;
}

TEST_F(SettingsDialogs, ConversionToolAsksBeforeReplacingFiles) {
  MakeFolders("pics\\");
  MakeFolders("bmp\\convert\\");
  WriteFileBytes("pics\\Old.bmp", Picture(8));
  WriteFileBytes("pics\\New.bmp", Picture(8));
  const std::vector<uint8_t> old_bytes = {'o', 'l', 'd'};
  WriteFileBytes("bmp\\convert\\Old.bmp", old_bytes);
  const std::vector<uint8_t> self_bytes = Picture(8);
  WriteFileBytes("bmp\\convert\\Self.bmp", self_bytes);
  MsgBoxDisplayHook = AnswerBox;
  g_Asked.clear();
  g_Answer = 0;

  auto* d = new cBmpConvertDlg(nullptr, &m_List);
  d->Create(0, 0);
  ASSERT_TRUE(d->IsOpen());
  const std::string root = m_Dir + "\\";
  SendMessageA(d->m_hWnd, WM_DROPFILES,
               reinterpret_cast<WPARAM>(MakeDrop(
                   {root + "pics\\Old.bmp", root + "bmp\\convert\\Self.bmp", root + "pics\\New.bmp"})),
               0);
  ASSERT_EQ(d->m_vFiles.size(), 3u);

  // The default answer keeps both files and converts the third.
  SendMessageA(d->m_hWnd, WM_COMMAND, MAKEWPARAM(1007, BN_CLICKED), 0);
  ASSERT_EQ(g_Asked.size(), 2u);
  EXPECT_EQ(g_Asked[0].caption, "上書きの確認");
  EXPECT_EQ(g_Asked[0].type & 0xF, unsigned(MB_YESNO));
  EXPECT_NE(g_Asked[0].type & MB_DEFBUTTON2, 0u);
  EXPECT_NE(g_Asked[0].text.find("2 個"), std::string::npos) << g_Asked[0].text;
  EXPECT_EQ(g_Asked[1].text, "変換完了！\n上書きせずに残したファイル：2 個");
  EXPECT_EQ(d->m_nSkipped, 2);
  EXPECT_EQ(d->m_nConverted, 1);
  EXPECT_EQ(ReadFileBytes("bmp\\convert\\Old.bmp"), old_bytes);
  EXPECT_EQ(ReadFileBytes("bmp\\convert\\Self.bmp"), self_bytes);
  EXPECT_TRUE(Converted("bmp\\convert\\New.bmp"));

  // はい writes over them: now all three outputs are there already.
  g_Asked.clear();
  g_Answer = IDYES;
  SendMessageA(d->m_hWnd, WM_COMMAND, MAKEWPARAM(1007, BN_CLICKED), 0);
  ASSERT_EQ(g_Asked.size(), 2u);
  EXPECT_NE(g_Asked[0].text.find("3 個"), std::string::npos) << g_Asked[0].text;
  EXPECT_EQ(g_Asked[1].text, "変換完了！");
  EXPECT_EQ(d->m_nConverted, 3);
  EXPECT_TRUE(Converted("bmp\\convert\\Old.bmp"));
  EXPECT_TRUE(Converted("bmp\\convert\\Self.bmp"));
  g_Answer = 0;
  delete d;
}

// Shows every page (Apply stays grey), changes a bound control of the
// first page (Apply lights: a typed text, or a click of a check box when
// text is null), presses Apply and OK: one write each; the sheet goes once
// the window list sees it closed.
template <class Sheet>
void ApplyOnceEach(Sheet* (*open)(cWnd*, cWndList*), Sheet** holder, int pages, cWndList& list,
                   const char* file, int changed_id, const char* text) {
  Sheet* sheet = open(nullptr, &list);
  ASSERT_NE(sheet, nullptr);
  const HWND apply = GetDlgItem(sheet->m_hSheet, 0x3021);
  for (int i = pages - 1; i >= 0; --i) SendMessageA(sheet->m_hSheet, PSM_SETCURSEL, i, 0);
  Pump(&list);
  EXPECT_FALSE(IsWindowEnabled(apply)) << file << ": Apply lit with nothing changed";
  HWND changed = GetDlgItem(sheet->m_Pages[0]->m_hWnd, changed_id);
  if (text)
    SetWindowTextA(changed, text);
  else
    SendMessageA(changed, BM_CLICK, 0, 0);
  Pump(&list);
  EXPECT_TRUE(IsWindowEnabled(apply)) << file << ": Apply grey after a change of " << changed_id;
  SendMessageA(sheet->m_hSheet, PSM_PRESSBUTTON, PSBTN_APPLYNOW, 0);
  Pump(&list);
  EXPECT_EQ(sheet->m_nApplies, 1) << file;
  EXPECT_TRUE(FileExists(file)) << file;
  SendMessageA(sheet->m_hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
  EXPECT_EQ(sheet->m_nApplies, 2) << file;
  for (int i = 0; i < 50 && *holder; ++i) {
    Pump(&list);
    Sleep(10);
  }
  EXPECT_EQ(*holder, nullptr) << file;
}

TEST_F(SettingsDialogs, EachSheetWritesOncePerApplyAndOk) {
  MakeFolders("data\\");
  ApplyOnceEach(OpenSystemSheet, &SystemSheet, 6, m_List, "data\\System.dat", 1317, "タイトル");
  ApplyOnceEach(OpenPrjOptionSheet, &PrjOptionSheet, 2, m_List, "data\\PrjOption.dat", 1373, nullptr);
}

TEST_F(SettingsDialogs, SoundRowsAndIniRows) {
  cSystemSheet* sheet = OpenSystemSheet(nullptr, &m_List);
  ASSERT_NE(sheet, nullptr);
  SendMessageA(sheet->m_hSheet, PSM_SETCURSEL, 2, 0);
  HWND page = sheet->m_lpPages[2]->m_hWnd;
  ASSERT_NE(page, nullptr);
  const int edit = SoundRows[0].m_nEditId, play = SoundRows[0].m_nPlayId;
  // A path longer than the player's buffer never reaches the edit whole:
  // the edit keeps at most 259 bytes of it.
  SetDlgItemTextA(page, edit, ("wave\\" + std::string(280, 's') + ".wav").c_str());
  EXPECT_LT(GetWindowTextLengthA(GetDlgItem(page, edit)), 260);
  // Empty: nothing.
  g_Boxes.clear();
  SetDlgItemTextA(page, edit, "");
  SendMessageA(page, WM_COMMAND, MAKEWPARAM(play, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(page, play)));
  EXPECT_TRUE(g_Boxes.empty());
  // The System.ini rows: a spin for the number defaults, none for the text.
  SendMessageA(sheet->m_hSheet, PSM_SETCURSEL, 5, 0);
  HWND ini = sheet->m_lpPages[5]->m_hWnd;
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(ini, IniRows[0].m_nSpinId)));
  EXPECT_EQ(GetDlgItem(ini, IniRows[5].m_nSpinId), nullptr);
  SendMessageA(sheet->m_hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
  for (int i = 0; i < 50 && SystemSheet; ++i) {
    Pump(&m_List);
    Sleep(10);
  }
  EXPECT_EQ(SystemSheet, nullptr);
}

}  // namespace
