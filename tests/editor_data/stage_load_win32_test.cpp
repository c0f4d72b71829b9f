// The Editor's threaded stage load with a real message queue, and the
// project load's pictures in real bitmaps.
#include <windows.h>

#include <gtest/gtest.h>

#include "editor/data/editor_globals_win32.h"
#include "editor/data/stage_load_win32.h"
#include "tests/editor_data/stage_test_support.h"

namespace {

class StageLoadWin32Test : public cStageTest {
 protected:
  // A stage whose read takes a while: many characters with flows.
  static void SaveBigStage(const char* path) {
    cEdStage s;
    s.SetSize(128, 128, 0, 0);
    s.m_strName = "big";
    cEdChara c = Chara(1, "walker");
    c.m_Flows.resize(4);
    for (cEdFlow& f : c.m_Flows) {
      f.m_Commands.resize(5);
      for (cEdCommand& cmd : f.m_Commands) cmd.m_Kind = 1;
    }
    for (int i = 0; i < 3000; ++i) s.m_vCharaCells[s.CellIndex(i % 128, i / 128)] = c;
    ASSERT_EQ(s.Save(path), 1);
  }
  static void DrainQueue() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
};

TEST_F(StageLoadWin32Test, QuitAbandonsTheLoadAndIsPostedAgain) {
  SaveBigStage("big.vesk_421");
  DrainQueue();
  EditStage.m_strName = "before";
  PostQuitMessage(7);
  EXPECT_EQ(EditStage.LoadThreaded("big.vesk_421", 0, nullptr), 0);
  EXPECT_FALSE(thEditStageLoad.Running());
  EXPECT_EQ(EditStage.m_strName, "before");  // nothing of the abandoned read
  EXPECT_EQ(EditStage.m_nWidth, 20);
  EXPECT_TRUE(Messages().empty());
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, UINT(WM_QUIT));
  EXPECT_EQ(msg.wParam, WPARAM(7));
  EXPECT_EQ(StageReadCancel.load(), 0);
  // The next load works.
  EXPECT_EQ(EditStage.LoadThreaded("big.vesk_421", 0, nullptr), 1);
  EXPECT_EQ(EditStage.m_strName, "big");
}

TEST_F(StageLoadWin32Test, MessagesArrivingDuringTheLoadAreDropped) {
  SaveBigStage("big.vesk_421");
  DrainQueue();
  PostThreadMessageA(GetCurrentThreadId(), WM_USER + 5, 1, 2);
  EXPECT_EQ(EditStage.LoadThreaded("big.vesk_421", 0, nullptr), 1);
  EXPECT_EQ(EditStage.m_strName, "big");
  MSG msg;
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_USER + 5, WM_USER + 5, PM_REMOVE));
}

TEST_F(StageLoadWin32Test, ProjectPicturesAndCompositeSheets) {
  WriteDefaultFolder();
  WritePictures();
  MakeFolders("bmp\\chara_sp");
  WriteFileBytes("bmp\\chara_sp\\a.bmp", Bmp8(128, 32));
  cVector<cEdBmpCharaExc> list(3);
  list[1].m_strFile = "bmp\\chara_sp\\a.bmp";
  MakeFolders("data\\database");
  ASSERT_EQ(SaveDatabaseFile(list, "data\\database\\Bmp_CharaExc.dat"), 1);
  ASSERT_EQ(LoadProject(), 1);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(PictureSlots[0].m_hBitmap, nullptr);   // the stage names no backdrop
  EXPECT_EQ(PictureSlots[22].m_hBitmap, nullptr);  // nor does the world map
  EXPECT_EQ(PictureSlots[1].Width(), 64);
  EXPECT_TRUE(PictureSlots[3].HasMask());
  for (int slot = 27; slot < 32; ++slot) {
    EXPECT_EQ(PictureSlots[slot].Width(), 256) << slot;
    EXPECT_EQ(PictureSlots[slot].Height(), 480) << slot;
  }
  // The block sheet's colour 1 was copied into the block picker.
  EXPECT_EQ(GetPixel(PictureSlots[27].GetDC(), 10, 10), GetPixel(PictureSlots[1].GetDC(), 10, 10));
  ASSERT_EQ(CharaSpBitmaps.size(), 6u);
  EXPECT_EQ(CharaSpBitmaps[2].Width(), 128);
  EXPECT_EQ(CharaSpBitmaps[3].Width(), 128);
  EXPECT_EQ(CharaSpBitmaps[4].m_hBitmap, nullptr);  // no file
  for (cDib& d : PictureSlots) d.Release();
  for (cDib& d : CharaSpBitmaps) d.Release();
}

}  // namespace
