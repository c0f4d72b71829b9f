// The thin Win32 wrappers on real controls (under Wine in the Windows tree).
#include "editor/sheets/sheet_controls_win32.h"

#include "tests/editor_sheets/sheet_test_data.h"

namespace {

// Gives each test a hidden parent window with a drop-down list combo as its child. Destroying the
// parent in TearDown also destroys the combo.
class SheetControls : public cSheetDataTest {
 protected:
  void SetUp() override {
    cSheetDataTest::SetUp();
    m_Parent = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(m_Parent, nullptr);
    m_Combo = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST | WS_VSCROLL, 0, 0, 200, 200,
                              m_Parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(m_Combo, nullptr);
  }
  void TearDown() override {
    if (m_Parent) DestroyWindow(m_Parent);
    cSheetDataTest::TearDown();
  }
  // Reads the text of combo row i into a 256-byte buffer.
  std::string Item(int i) {
    char text[256] = {};
    SendMessageA(m_Combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    return text;
  }
  HWND m_Parent = nullptr, m_Combo = nullptr;
};

TEST_F(SheetControls, RefillsKeepTheSelectionInRange) {
  cVector<std::string> texts;
  // A fresh fill with nothing selected ends with row 0 selected.
  RefillCharaPaletteCombo(m_Combo, texts, CommonPalette.m_vCharaPal);
  ASSERT_EQ(SendMessageA(m_Combo, CB_GETCOUNT, 0, 0), 2);
  EXPECT_EQ(Item(1), "002 コウモリ");
  EXPECT_EQ(SendMessageA(m_Combo, CB_GETCURSEL, 0, 0), 0);
  SendMessageA(m_Combo, CB_SETCURSEL, 1, 0);
  // The item refill leaves four rows, so the selected row 1 is still in range and stays selected.
  RefillPaletteCombo(m_Combo, texts, EditStage.m_vItemPal);
  ASSERT_EQ(SendMessageA(m_Combo, CB_GETCOUNT, 0, 0), 4);
  EXPECT_EQ(Item(3), "004 鍵");
  EXPECT_EQ(SendMessageA(m_Combo, CB_GETCURSEL, 0, 0), 1);
  SendMessageA(m_Combo, CB_SETCURSEL, 3, 0);
  CommonPalette.m_vCharaPal.resize(2);
  // Cut to two entries, the character palette gives one row, so the selected row 3 is out of range
  // and the selection falls back to row 0.
  RefillCharaPaletteCombo(m_Combo, texts, CommonPalette.m_vCharaPal);
  EXPECT_EQ(SendMessageA(m_Combo, CB_GETCOUNT, 0, 0), 1);
  EXPECT_EQ(SendMessageA(m_Combo, CB_GETCURSEL, 0, 0), 0);
}

TEST_F(SheetControls, EntryNumberAndSoundChoice) {
  // Writes the entry number into the parent window's title as "No." followed by the number.
  SetEntryNoText(m_Parent, 42);
  char text[32] = {};
  GetWindowTextA(m_Parent, text, sizeof text);
  EXPECT_STREQ(text, "No.42");
  // A player that was never started plays nothing and reports success; "なし"
  // and entries past the list play nothing at all.
  cMciPlayer player;
  // Choice 0 and choice 9, which is past the list, return 0; choice 1 returns 1 even though
  // nothing was loaded.
  EXPECT_EQ(PlaySelectedSound(m_Parent, &player, 0), 0);
  EXPECT_EQ(PlaySelectedSound(m_Parent, &player, 9), 0);
  EXPECT_EQ(PlaySelectedSound(m_Parent, &player, 1), 1);
}

}  // namespace
