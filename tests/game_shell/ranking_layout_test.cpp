// Where a ranking table and the result panel put their frame, texts and
// marks.
#include <string>

#include "game/data/game_globals.h"
#include "game/shell/ranking_layout.h"
#include "tests/support/test_support.h"

namespace {
// The text laid out at (x, y), or "-" when none is.
std::string TextAt(const cPanelLayout& layout, int x, int y) {
  for (const cLayoutText& t : layout.m_Texts)
    if (t.m_nX == x && t.m_nY == y) return t.m_strText;
  return "-";
}

cRankTable Table(std::initializer_list<int> values) {
  cRankTable t;
  int i = 0;
  for (int v : values) {
    t.m_Entries[i].m_bUsed = 1;
    t.m_Entries[i].m_strName = "n" + std::to_string(i);
    t.m_Entries[i].m_nValue = v;
    ++i;
  }
  return t;
}

class RankingLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    SystemData = cEdSystem();
    SingleStage = 0;
  }
  void TearDown() override { SingleStage = 0; }
};

TEST_F(RankingLayout, ScoreTableRightAlignsOnRowZerosWidth) {
  const cRankTable t = Table({12345, 300, 7});
  cPanelLayout l;
  LayoutRanking(t, 184, 64, 0, -1, 1, l);
  EXPECT_EQ(185, l.m_nFrameX);
  EXPECT_EQ(65, l.m_nFrameY);
  EXPECT_EQ(270, l.m_nFrameW);
  EXPECT_EQ(350, l.m_nFrameH);
  EXPECT_EQ("ランキング    スコア", TextAt(l, 184, 64));
  EXPECT_EQ("1", TextAt(l, 184 + 16, 80));
  EXPECT_EQ("n0", TextAt(l, 184 + 64, 80));
  // Five digits wide: the last digit ends at x + 14 x 16.
  EXPECT_EQ("12345", TextAt(l, 184 + 9 * 16, 80));
  EXPECT_EQ("300", TextAt(l, 184 + 11 * 16, 96));
  EXPECT_EQ("7", TextAt(l, 184 + 13 * 16, 112));
  // Empty rows draw nothing; one genre: no hint; no mark.
  EXPECT_EQ(10u, l.m_Texts.size());  // the title and three texts a row
  EXPECT_TRUE(l.m_Marks.empty());
}

TEST_F(RankingLayout, ClearTimeColumnHintAndMark) {
  cRankTable t = Table({12345, 6000});
  t.m_Entries[2].m_bUsed = 0;
  cPanelLayout l;
  LayoutRanking(t, 0, 0, 2, 1, 2, l);
  EXPECT_EQ("ランキング    クリア時間", TextAt(l, 0, 0));
  EXPECT_EQ("02:03.45", TextAt(l, 144, 16));
  EXPECT_EQ("01:00.00", TextAt(l, 144, 32));
  // Two genres: the hint centred on x + 136 one row under row 20.
  const std::string hint = SystemData.m_vTerm[24];
  EXPECT_EQ(hint, TextAt(l, 136 - 8 * 13, 16 * 21));  // "Vキーでジャンルの切り替え"
  ASSERT_EQ(1u, l.m_Marks.size());
  EXPECT_EQ(0, l.m_Marks[0].m_nX);
  EXPECT_EQ(32, l.m_Marks[0].m_nY);
  // A genre outside 0-4 lays out nothing.
  LayoutRanking(t, 0, 0, 5, 0, 2, l);
  EXPECT_TRUE(l.m_Texts.empty());
  EXPECT_EQ(0, l.m_nFrameW);
}

TEST_F(RankingLayout, ResultPanelLinesWidthsAndMarks) {
  cResultLines lines;
  lines.m_bShown[0] = 1;
  lines.m_bShown[2] = 1;
  lines.m_nValues[0] = 1234;
  lines.m_nValues[2] = 12345;
  // Genre 0 does not rank, genre 1 has no line, genre 2 ranks: one mark, on
  // genre 2's line (the second).
  const int positions[5] = {-1, 0, 3, -1, -1};
  cPanelLayout l;
  LayoutResultPanel(lines, 100, 200, positions, l);
  EXPECT_EQ(100, l.m_nFrameX);
  EXPECT_EQ(200, l.m_nFrameY);
  // Labels "スコア" and "クリア時間": 5; values: the clear time's 8.
  EXPECT_EQ((8 + 5 + 3) * 16, l.m_nFrameW);
  EXPECT_EQ(32, l.m_nFrameH);
  EXPECT_EQ("スコア", TextAt(l, 116, 200));
  EXPECT_EQ("1234", TextAt(l, 100 + 32 + 80, 200));
  EXPECT_EQ("クリア時間", TextAt(l, 116, 216));
  EXPECT_EQ("02:03.45", TextAt(l, 100 + 32 + 80, 216));
  ASSERT_EQ(1u, l.m_Marks.size());
  EXPECT_EQ(100, l.m_Marks[0].m_nX);
  EXPECT_EQ(216, l.m_Marks[0].m_nY);
  // No line shown: nothing.
  LayoutResultPanel(cResultLines(), 0, 0, positions, l);
  EXPECT_EQ(0, l.m_nFrameW);
  EXPECT_TRUE(l.m_Marks.empty());
}

TEST_F(RankingLayout, ResultPanelWidthFollowsTheWidestValue) {
  cResultLines lines;
  lines.m_bShown[3] = 1;
  lines.m_bShown[4] = 1;
  lines.m_nValues[3] = 5;
  lines.m_nValues[4] = 123456789;
  cPanelLayout l;
  LayoutResultPanel(lines, 0, 0, nullptr, l);
  // "残りHP" is four characters; SP has nine digits.
  EXPECT_EQ((9 + 4 + 3) * 16, l.m_nFrameW);
  EXPECT_EQ("123456789", TextAt(l, 32 + 64, 16));
}

TEST_F(RankingLayout, ShownLinesFromStageAndPlayMode) {
  LoadedStage.m_vRankingItems.assign(5, 0);
  LoadedStage.m_vRankingItems[0] = LoadedStage.m_vRankingItems[1] = 1;
  SystemData.m_Ranking[2].m_bbFlags.assign(5, 0);
  SystemData.m_Ranking[2].m_bbFlags[1] = SystemData.m_Ranking[2].m_bbFlags[2] = 1;
  PlayData.m_nPlayScore = 77;
  cResultLines lines = CurrentResultLines(2);
  const int both[5] = {0, 1, 0, 0, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(both[i], lines.m_bShown[i]) << i;
  EXPECT_EQ(77, lines.m_nValues[0]);
  // A stage given at start: the stage's own items alone.
  SingleStage = 1;
  lines = CurrentResultLines(2);
  const int stage[5] = {1, 1, 0, 0, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(stage[i], lines.m_bShown[i]) << i;
}
}  // namespace
