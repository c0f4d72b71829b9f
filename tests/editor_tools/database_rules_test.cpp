/*
 * Unit checks for the database editor's pure rules: naming a record after its file path, resizing
 * record lists through the count button, stepping the animation preview tick by tick, choosing the
 * sample controls for each animation kind, and the length limit on a path to play. Table-driven
 * cases go to free functions; CountRound binds a list core to a fake list box so limits and beeps
 * show as the user would see them.
 */
#include "editor/tools/database_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "editor/controls/database_lists.h"
#include "editor/controls/list_core.h"
#include "tests/editor_controls/fake_list_box.h"

namespace {

TEST(DatabaseRules, NameFromFile) {
  // Each case gives the path, whether NameFromFile takes it, and the name left behind; a path
  // whose last part has no dot is refused and the old name stays untouched.
  struct cCase {
    const char* path;
    bool taken;
    const char* name;  // the name afterwards (it starts as "old")
  } cases[] = {
      {"bmp\\picture\\title.bmp", true, "title"},
      {"bmp/picture/title.bmp", true, "title"},
      {"title.bmp", true, "title"},
      {"bgm\\stage.1.mid", true, "stage.1"},  // cut at the last dot
      {"wave\\.wav", true, ""},
      {"bmp\\v1.0\\readme", false, "old"},  // a dot in a folder only
      {"readme", false, "old"},
      {"", false, "old"},
      {"C:\\elsewhere\\ボス.bmp", true, "ボス"},
      {"bmp\\picture\\表示.bmp", true, "表示"},  // 表 is 95 5C: no separator
      {"wave\\ソ.wav", true, "ソ"},
  };
  for (const cCase& c : cases) {
    std::string name = "old";
    EXPECT_EQ(NameFromFile(c.path, &name), c.taken) << c.path;
    EXPECT_EQ(name, c.name) << c.path;
  }
}

// The button proposes the shown count; the count chosen resizes the list
// with its hidden records kept, through the list's own limits.
template <class T, class Setup>
std::vector<int> CountRound(Setup setup, int records, int hidden, int chosen) {
  cVector<T> db(records), work;
  T cur;
  cFakeListBox box(true);
  cListCore<T> list;
  // Adapter that the setup functions call through Set; the leading int is dropped and the rest
  // goes to Bind, with this list and the fake box as port.
  struct cParam {
    cListCore<T>* list;
    iListBoxPort* port;
    void Set(int, cVector<T>* b, cVector<T>* w, T* c, int multi, typename cRecordListSpec<T>::tItemText t,
             int number, int min, int max, int offset, int separator, int no_auto_select) {
      list->Bind(port, b, w, c, multi, t, number, min, max, offset, separator, no_auto_select);
    }
  } p{&list, &box};
  setup(p, &db, &work, &cur);
  // The proposal counts only the records past the hidden ones, and is taken before any resize.
  const int proposed = ShownDataCount(work.Size(), hidden);
  const int ok = list.SetCount(chosen);
  // Results in order: the proposed count, SetCount's success flag, the list size afterwards and
  // the beeps from the fake box.
  return {proposed, ok, work.Size(), box.m_Beeps};
}

TEST(DatabaseRules, DataCount) {
  using V = std::vector<int>;
  auto pictures = [](auto& p, auto* db, auto* w, auto* c) { SetupPictureList(p, db, w, c); };
  auto swords = [](auto& p, auto* db, auto* w, auto* c) { SetupSwordTypeList(p, db, w, c); };
  // Record 0 hidden: 5 records propose 4; 1 leaves 2 records.
  EXPECT_EQ(CountRound<cEdPicture>(pictures, 5, 1, 1), (V{4, 1, 2, 0}));
  // 999 is the largest picture count accepted here; with the one hidden record the list grows to
  // 1000.
  EXPECT_EQ(CountRound<cEdPicture>(pictures, 5, 1, 999), (V{4, 1, 1000, 0}));
  EXPECT_EQ(CountRound<cEdPicture>(pictures, 5, 1, 1000), (V{4, 0, 5, 1}));  // beep, unchanged
  EXPECT_EQ(CountRound<cEdPicture>(pictures, 5, 1, 0), (V{4, 0, 5, 1}));
  // Every sword type shown: 3 propose 3; 1..99.
  EXPECT_EQ(CountRound<cEdSwordType>(swords, 3, 0, 1), (V{3, 1, 1, 0}));
  EXPECT_EQ(CountRound<cEdSwordType>(swords, 3, 0, 99), (V{3, 1, 99, 0}));
  EXPECT_EQ(CountRound<cEdSwordType>(swords, 3, 0, 100), (V{3, 0, 3, 1}));
  // A count of 4 with 1 hidden record needs a list of 5; an empty list proposes 0, not a negative
  // count.
  EXPECT_EQ(ListSizeForCount(4, 1), 5);
  EXPECT_EQ(ShownDataCount(0, 1), 0);
}

// Builds an animation from (frame, time) pairs and stores start as its sample frame in 16 bits.
cEdAnime Anime(std::vector<std::pair<int, int>> frames, int start = 0) {
  cEdAnime a;
  a.m_vFrames.clear();
  for (auto [frame, time] : frames) {
    cEdAnimeFrame f;
    f.m_nFrame = frame;
    f.m_nTime = time;
    a.m_vFrames.push_back(f);
  }
  a.m_nSampleFrame = static_cast<int16_t>(start);
  return a;
}

// The frames shown over ticks as (frame, ticks) runs.
std::vector<std::pair<int, int>> Runs(cAnimeStepper& s, int start, int slot, int shift, int ticks) {
  std::vector<std::pair<int, int>> runs;
  for (int t = 0; t < ticks; ++t) {
    // The first tick shows the first frame as the page opens (no step).
    const int frame = PreviewFrame(s, start, slot, shift, t > 0);
    // Merges consecutive ticks that show the same frame, so {3, 30} means frame 3 for 30 ticks.
    if (!runs.empty() && runs.back().first == frame)
      ++runs.back().second;
    else
      runs.push_back({frame, 1});
  }
  return runs;
}

TEST(DatabaseRules, PreviewTickByTick) {
  using R = std::vector<std::pair<int, int>>;
  // Frames are offset by start, and a time of n lasts 6n ticks: in the first case frame 0 shows as
  // 3 for 30 ticks, then frame 1 as 4. Only slots 2 and 3 add shift, and an animation without
  // frames keeps showing start.
  struct cCase {
    const char* what;
    cEdAnime anime;
    int start, slot, shift, ticks;
    R runs;
  } cases[] = {
      {"two frames of 5 from 3", Anime({{0, 5}, {1, 5}}), 3, -1, 0, 120, R{{3, 30}, {4, 30}, {3, 30}, {4, 30}}},
      {"times 1 and 3", Anime({{2, 1}, {0, 3}}), 0, -1, 0, 48, R{{2, 6}, {0, 18}, {2, 6}, {0, 18}}},
      {"one frame stays", Anime({{7, 2}}), 1, -1, 0, 40, R{{8, 40}}},
      {"slot 0 has no flight shift", Anime({{0, 1}}), 0, 0, 5, 6, R{{0, 6}}},
      {"slot 1 has no flight shift", Anime({{0, 1}}), 0, 1, 5, 6, R{{0, 6}}},
      {"slot 2 shifts", Anime({{0, 1}, {1, 1}}), 2, 2, 5, 12, R{{7, 6}, {8, 6}}},
      {"slot 3 shifts", Anime({{0, 1}}), 0, 3, 4, 6, R{{4, 6}}},
      {"no frames", Anime({}), 3, -1, 0, 10, R{{3, 10}}},
  };
  for (cCase& c : cases) {
    cAnimeStepper s;
    SetPreviewAnime(s, c.anime);
    EXPECT_EQ(Runs(s, c.start, c.slot, c.shift, c.ticks), c.runs) << c.what;
  }
  // The pattern: frame, time x 6, then the restart code.
  const cAnimePattern p = PreviewPattern(Anime({{4, 2}, {9, 10}}));
  ASSERT_EQ(p.Size(), 3);
  EXPECT_EQ(std::vector<int>({p[0].m_Frame, p[0].m_Ticks, p[1].m_Frame, p[1].m_Ticks, p[2].m_Frame, p[2].m_Ticks}),
            std::vector<int>({4, 12, 9, 60, kAnimeRestart, 0}));
  // A new pattern starts over; reading without advance does not step.
  cAnimeStepper s;
  SetPreviewAnime(s, Anime({{0, 1}, {1, 1}}));
  // Seven advancing reads of a two-frame, one-tick pattern (6 ticks per frame) leave frame 1
  // current; the reads that follow without advance do not move it.
  for (int i = 0; i < 7; ++i) PreviewFrame(s, 0, -1, 0, 1);
  EXPECT_EQ(PreviewFrame(s, 0, -1, 0, 0), 1);
  EXPECT_EQ(PreviewFrame(s, 0, -1, 0, 0), 1);
  SetPreviewAnime(s, Anime({{5, 1}}));
  // SetPreviewAnime starts over, so frame 5 shows at once; the next check adds start 32767 to that
  // 5, which wraps as an int16_t.
  EXPECT_EQ(PreviewFrame(s, 0, -1, 0, 0), 5);
  // The frame is a 16-bit value.
  EXPECT_EQ(PreviewFrame(s, 32767, -1, 0, 0), static_cast<int16_t>(32772));
}

// Own-bitmap samples allow start frames 0..239 and graphics 1..own-1, never below 1..1 (own 5
// gives 1..4). Character samples allow frames 0..19, block, item and shot samples disable the
// frame, and every kind except own bitmap offers the picker.
TEST(DatabaseRules, SampleRule) {
  struct cCase {
    int kind, own;
    bool frame_enabled, frame_range;
    int frame_max, graphic_max;
    bool picker;
  } cases[] = {
      {kSampleBlock, 5, false, false, 0, 119, true},  {kSampleChara, 5, true, true, 19, 119, true},
      {kSampleItem, 5, false, false, 0, 119, true},   {kSampleShot, 5, false, false, 0, 119, true},
      {kSampleOwnBmp, 5, true, true, 239, 4, false},  {kSampleOwnBmp, 2, true, true, 239, 1, false},
      {kSampleOwnBmp, 1, true, true, 239, 1, false},  // never below 1..1
  };
  for (const cCase& c : cases) {
    const cSampleControls s = SampleControls(c.kind, c.own);
    EXPECT_EQ(s.m_bFrameEnabled, c.frame_enabled) << c.kind;
    EXPECT_EQ(s.m_bFrameRange, c.frame_range) << c.kind;
    if (c.frame_range) {
      EXPECT_EQ(s.m_FrameMin, 0);
      EXPECT_EQ(s.m_FrameMax, c.frame_max) << c.kind;
    }
    EXPECT_EQ(s.m_GraphicMin, 1);
    EXPECT_EQ(s.m_GraphicMax, c.graphic_max) << c.kind << " " << c.own;
    EXPECT_EQ(s.m_bPicker, c.picker) << c.kind;
  }
}

// The limit falls between 259 and 260 characters; the empty path fits.
TEST(DatabaseRules, PlayPathFitsTheBuffer) {
  EXPECT_TRUE(FitsPlayBuffer(std::string(259, 'a')));
  EXPECT_FALSE(FitsPlayBuffer(std::string(260, 'a')));
  EXPECT_TRUE(FitsPlayBuffer(""));
}

}  // namespace
