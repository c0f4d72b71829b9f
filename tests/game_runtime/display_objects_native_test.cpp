// Texts, effects and pictures of a stage: the '#' escapes, where each
// position mode puts a text, the growing box, the icons' ageing while the
// stage is frozen, the objects' lifetimes, the screen-effect run, the frame
// a character shows among its flows' animations, and the pausing commands
// with a scripted decide key (the effect or picture that ended during the
// wait, a message of no flow's animation).
#include <algorithm>
#include <climits>
#include <fstream>

#include "common/platform.h"
#include "game/data/step_tables.h"
#include "game/runtime/chara_draw.h"
#include "game/runtime/command_state.h"
#include "game/runtime/hero.h"
#include "game/runtime/item_commands.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/presentation_commands.h"
#include "tests/game_runtime/runtime_fixture.h"
#include "tests/support/test_support.h"

namespace {
class DisplayObjectsTest : public cRuntimeFixture {
 protected:
  void SetUp() override {
    cRuntimeFixture::SetUp();
    m_SavedDb = Database;
    PlayData.m_CommonVar.assign(256, 0);
    // Effect 1: three frames of 1, 2 and 1 tenths (24 frames in all);
    // effect 2 has no frames.
    Database.m_vEffect.resize(3);
    cEdEffect& e = Database.m_vEffect[1];
    e.m_nCellW = 32;
    e.m_nCellH = 16;
    e.m_vFrames.resize(3);
    for (int k = 0; k < 3; ++k) {
      e.m_vFrames[k].m_nFrame = k;
      e.m_vFrames[k].m_nTime = k == 1 ? 2 : 1;
    }
    Database.m_vEffect[2].m_vFrames.clear();
    BuildEffectStepTables(EffectSteps);
    PlayRecordedRequests().clear();
    PlayRecordDrawing(true);
    m_Scene.ClearDisplayObjects();
  }
  void TearDown() override {
    PlayRecordDrawing(false);
    PlayScriptPauseButtons({});
    m_Scene.ClearDisplayObjects();
    Database = m_SavedDb;
    EffectSteps.clear();
    cRuntimeFixture::TearDown();
  }
  // A hero whose picture (32 x 32) has its top-left at screen (x, y).
  cHero& AddHero(int x, int y) {
    Player.resize(1);
    cHero& h = Player[0];
    h.m_nSerial = 500;
    h.m_nGfxW = h.m_nGfxH = 32;
    h.m_nGfxOffX = h.m_nGfxOffY = 0;
    h.m_dX = m_Scene.m_ScrollX.m_dPos + x;
    h.m_dY = m_Scene.m_ScrollY.m_dPos + y;
    return h;
  }
  static std::string Expanded(const char* text) {
    std::string s = text;
    cTextObj::ExpandEscapes(s);
    return s;
  }
  // The lines of the draw record that start with what.
  static std::vector<std::string> DrawnOf(const char* what) {
    std::vector<std::string> out;
    for (const std::string& s : PlayDrawRecord())
      if (s.compare(0, std::strlen(what), what) == 0) out.push_back(s);
    return out;
  }
  static int Requested(const std::string& what) {
    const auto& r = PlayRecordedRequests();
    return (int)std::count(r.begin(), r.end(), what);
  }
  // Runs a command of type kind with these parameters for the character.
  void Run(int kind, std::vector<int> params, cCharaBase& chara, const char* text = "") {
    cEdCommand c;
    c.m_Kind = uint8_t(kind);
    c.m_Text = text;
    c.m_Params.assign(params.begin(), params.end());
    cCommandState s;
    s.m_pDef = &c;
    CommandExecTable[kind](chara, s);
  }
  cEdDatabase m_SavedDb;
};

TEST_F(DisplayObjectsTest, Escapes) {
  PlayData.m_CommonVar[1] = 7;
  PlayData.m_CommonVar[2] = -7;
  PlayData.m_CommonVar[3] = 12345;
  PlayData.m_CommonVar[12] = 99;
  PlayData.m_CommonVar[4] = INT_MIN;
  m_Scene.m_vStageVar[2] = 42;
  struct Case {
    const char *in, *out;
  } cases[] = {
      {"#C1.", "7"},          {"#C1_3z.", "007"},      {"#C1_3.", "  7"},     {"#C1_3zp.", "+007"},
      {"#C2_3z.", "-007"},    {"#C2_3.", "-  7"},      {"#C3_3z.", "12345"},  {"#C1x", "7x"},
      {"a#C1", "a7"},         {"#C0.", "#C0."},        {"#C256.", "#C256."},  {"#S0.", "#S0."},
      {"##C1.", "#7"},        {"#C1S2.", "99"},        {"#S2.", "42"},        {"#1C.", "7"},
      {"#C1_3z_.", "007_."},  {"#", "#"},              {"#C4.", "-2147483648"},
      {"#C99999999999999999999.", "#C99999999999999999999."},
      {"\x82\x60#C1.", "\x82\x60" "7"},  // a double-byte character before the escape
  };
  for (const Case& c : cases) EXPECT_EQ(c.out, Expanded(c.in)) << c.in;
}

TEST_F(DisplayObjectsTest, ExpandedOnceWhenBuilt) {
  PlayData.m_CommonVar[1] = 7;
  cTextArgs a;
  a.kind = kTextMessage;
  a.text = "HP #C1.";
  a.expand = 1;
  cTextObj t(a);
  PlayData.m_CommonVar[1] = 8;
  EXPECT_EQ("HP 7", t.m_strText);
  // 4 characters at 8 dots, one line of 16, plus the frame.
  EXPECT_EQ(34, t.m_nWidth);
  EXPECT_EQ(18, t.m_nHeight);
  a.expand = 0;
  EXPECT_EQ("HP #C1.", cTextObj(a).m_strText);
}

TEST_F(DisplayObjectsTest, FixedPitchMeasuresLongLines) {
  const std::string line(5000, 'a');
  int w = 0, h = 0;
  FixedPitchExtent(8, 16, (line + "\n\nab").c_str(), &w, &h);
  EXPECT_EQ(40000, w);
  EXPECT_EQ(48, h);
  FixedPitchExtent(8, 16, "\x82\xa0\x82\xa2", &w, &h);  // two double-byte characters
  EXPECT_EQ(16, w);
}

TEST_F(DisplayObjectsTest, PositionsOfEveryMode) {
  AddHero(100, 200);
  m_Scene.m_ScrollX.m_dPos = 330.5;
  m_Scene.m_ScrollY.m_dPos = 320;
  Player[0].m_dX = 330.5 + 100;
  // A text of 40 x 20 in every mode, offsets (3, 4); the hero's picture is
  // 32 x 32 at (100, 200).
  struct Case {
    int pos, keep, off_x, off_y, bl_x, bl_y, x, y;
  } cases[] = {
      {0, 0, 3, 4, 0, 0, 303, 234},  {1, 0, 3, 4, 0, 0, 99, 184},   {4, 0, 3, 4, 0, 0, 99, 184},
      {2, 0, 3, 4, 0, 0, 99, 237},   {5, 0, 3, 4, 0, 0, 99, 237},   {3, 0, 3, 4, 0, 0, 99, 210},
      {6, 0, 3, 4, 0, 0, 99, 210},   {7, 0, 3, 4, 2, 3, 67, 100},   {8, 0, 3, 4, 2, 3, 56, 100},
      {7, 1, -10, 0, 0, 0, 0, 20},   {7, 1, 0, 0, 19, 14, 600, 448}, {7, 1, 599, 459, 0, 0, 600, 460},
      {7, 1, 598, 458, 0, 0, 598, 458}, {7, 1, 700, 0, 0, 0, 600, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pos * 100 + c.keep * 10);
    cTextObj t;
    t.m_nPos = c.pos;
    t.m_nWidth = 40;
    t.m_nHeight = 20;
    t.m_nOffX = c.off_x;
    t.m_nOffY = c.off_y;
    t.m_nBlX = c.bl_x;
    t.m_nBlY = c.bl_y;
    t.m_bKeepOnScreen = c.keep;
    t.m_nOwnerId = 500;
    int x = -1, y = -1;
    ASSERT_EQ(1, t.Place(&x, &y));
    EXPECT_EQ(c.x, x);
    EXPECT_EQ(c.y, y);
  }
  // 100 dots wide at x = 539 moves to 540; a mode outside 0-8 and a gone
  // owner have no place.
  cTextObj t;
  t.m_nPos = 7;
  t.m_nWidth = 100;
  t.m_nHeight = 20;
  t.m_nOffX = 539;
  t.m_nOffY = 100;
  t.m_bKeepOnScreen = 1;
  int x, y;
  ASSERT_EQ(1, t.Place(&x, &y));
  EXPECT_EQ(540, x);
  t.m_nPos = 9;
  EXPECT_EQ(0, t.Place(&x, &y));
  t.m_nPos = 1;
  t.m_nOwnerId = 77;
  EXPECT_EQ(0, t.Place(&x, &y));
}

TEST_F(DisplayObjectsTest, GrowingBoxAndContinuedMessage) {
  for (int continued : {0, 1}) {
    SCOPED_TRACE(continued);
    cTextArgs a;
    a.kind = kTextMessage;
    a.text = "abcd";  // 34 x 18 with the frame
    a.show_mode = kShowUntilKey;
    a.continued = continued;
    cTextObj t(a);
    PlayDrawRecord().clear();
    for (int k = 0; k < 10; ++k) EXPECT_EQ(0, t.Draw(0));
    const std::vector<std::string> boxes = DrawnOf("box"), texts = DrawnOf("text");
    if (continued) {
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(10u, texts.size());
    } else {
      // 10 % to 90 % in nine frames, then the text.
      ASSERT_EQ(9u, boxes.size());
      EXPECT_EQ("box 318 239 3 1", boxes[0]);
      EXPECT_EQ("box 304 231 30 16", boxes[8]);
      EXPECT_EQ(1u, texts.size());
    }
    t.ReleaseSurface();
  }
  EXPECT_EQ(0, (int)TextSurfaces.size());
}

TEST_F(DisplayObjectsTest, IconsAgeingWhileFrozen) {
  AddHero(100, 200);
  // The item icon (pause 0) stands still while frozen; the extra-life icon
  // (pause 1) keeps ageing and rising.
  const int item = m_Scene.AddPickupIcon(1, 2, 0);
  const int life = m_Scene.AddExtraLifeIcon();
  for (int k = 0; k < 8; ++k) m_Scene.DrawTexts(1);
  for (const cTextObj& t : m_Scene.m_lstText) EXPECT_EQ(t.m_nId == item ? 30 : 22, t.m_nTime);
  PlayDrawRecord().clear();
  m_Scene.DrawTexts(1);
  // Above the hero: x = 100 + 16 - 8, y = 200 - 16, less (30 - time) / 4.
  EXPECT_EQ((std::vector<std::string>{"icon 2 108 184", "icon 3 108 182"}), PlayDrawRecord());
  (void)life;
  // Ageing in play: both end after 30 more frames.
  int frames = 0;
  while (!m_Scene.m_lstText.empty() && frames < 100) m_Scene.DrawTexts(0), ++frames;
  EXPECT_EQ(31, frames);
}

TEST_F(DisplayObjectsTest, Lifetimes) {
  // A game-wait timer of 12 frames ends on the 13th counted draw; a
  // message in mode 1 of a gone owner ends with its surface.
  cTextArgs a;
  a.show_mode = kShowForTime;
  a.time = 12;
  a.pause = 1;
  cTextObj timer(a);
  int draws = 1;
  while (!timer.Draw(1) && draws < 50) ++draws;
  EXPECT_EQ(13, draws);
  a = cTextArgs();
  a.kind = kTextMessage;
  a.text = "x";
  a.pos = 1;
  a.owner_id = 99;
  a.show_mode = kShowUntilStageEnd;
  m_Scene.m_lstText.emplace_back(a);
  EXPECT_EQ(1, (int)TextSurfaces.size());
  m_Scene.DrawTexts(0);
  EXPECT_TRUE(m_Scene.m_lstText.empty());
  EXPECT_EQ(0, (int)TextSurfaces.size());
  // A kind-0 timer without an owner keeps counting and draws nothing.
  a = cTextArgs();
  a.pos = 3;
  a.owner_id = 99;
  a.time = 2;
  cTextObj orphan(a);
  EXPECT_EQ(0, orphan.Draw(0));
  EXPECT_EQ(1, orphan.m_nTime);

  // An effect of 24 frames is drawn 23 times (the step that reaches the
  // end code draws nothing); one without frames ends at once; frozen
  // without pause it holds its frame.
  PlayDrawRecord().clear();
  cEffectObj e(1, 400.0, 330.0, 32, 16, 0);
  int drawn = 0;
  while (!e.Draw(0) && drawn < 100) ++drawn;
  EXPECT_EQ(23, drawn);
  cEffectObj held(1, 400.0, 330.0, 32, 16, 0);
  held.Draw(0);
  held.Draw(0);
  PlayDrawRecord().clear();
  for (int k = 0; k < 30; ++k) EXPECT_EQ(0, held.Draw(1));
  EXPECT_EQ("effect 1 0 80 10", PlayDrawRecord().back());
  EXPECT_EQ(1, cEffectObj(2, 0.0, 0.0, 32, 32, 0).Draw(0));

  // A show-mode-2 picture of 6 frames is drawn 6 times.
  cPictureObj p(1, 330.0, 330.0, 10, 10, 0, 100, kShowForTime, 6, 0);
  PlayDrawRecord().clear();
  int counted = 1;
  while (!p.Draw(0, 0) && counted < 50) ++counted;
  EXPECT_EQ(7, counted);
  EXPECT_EQ(6u, DrawnOf("picture").size());
}

TEST_F(DisplayObjectsTest, HitEffectCentredWithJitter) {
  Database.m_vEffect[1].m_bAllowHuge = 0;
  const double a[4] = {100, 100, 139, 139}, b[4] = {120, 110, 160, 150};
  const double apart[4] = {500, 500, 510, 510};
  PlaySrand(1);
  for (int k = 0; k < 50; ++k) {
    cEffectObj e(1, a, b, 3);  // not scalable: the entry's size whatever the scale
    EXPECT_EQ(32, e.m_nWidth);
    EXPECT_EQ(0, e.m_bScaled);
    // Overlap 120..139 x 110..139: centre 130, 125 less half the size.
    EXPECT_NEAR(114, e.m_dX, 4.0);
    EXPECT_NEAR(117, e.m_dY, 4.0);
    cEffectObj f(1, a, apart, 1);
    EXPECT_NEAR(-16, f.m_dX, 4.0);
  }
  Database.m_vEffect[1].m_bAllowHuge = 1;
  cEffectObj big(1, a, b, 2);
  EXPECT_EQ(64, big.m_nWidth);
  EXPECT_EQ(32, big.m_nHeight);
  EXPECT_EQ(1, big.m_bScaled);
}

TEST_F(DisplayObjectsTest, ScreenEffectRuns) {
  // Entry 1: 0 to 5 over 1 tenth, 5/6 a frame; the test truncates, so the
  // value 5.8 still counts as 5 and the run ends on the 8th step.
  Database.m_vScrEffect.resize(2);
  cEdScrEffect& e = Database.m_vScrEffect[1];
  e.m_nType = 9;
  e.m_nParam[0] = 1;
  e.m_nParam[1] = 0;
  e.m_nParam[2] = 5;
  MakeReversedEffectLists();
  BuildScrEffectTables(ScrEffectTemplates, ScrEffectTemplatesRev);
  struct Case {
    int type, loop, steps;
  } cases[] = {{0, 0, 8}, {1, 0, 8}, {2, 0, 16}, {0, 1, -1}, {2, 1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type * 10 + c.loop);
    cScrEffectRun run;
    run.Start(1, c.type, c.loop);
    EXPECT_EQ(c.type == 1 ? 5.0 : 0.0, run.m_dValue);
    int steps = -1;
    for (int k = 1; k <= 100; ++k) {
      const int* p = run.m_pEntry->m_nParam;
      if (run.Step(p[1], p[2], run.m_dStep)) {
        steps = k;
        break;
      }
    }
    EXPECT_EQ(c.steps, steps);
  }
  ScrEffectTemplates.clear();
  ScrEffectTemplatesRev.clear();
}

TEST_F(DisplayObjectsTest, PickFrameRule) {
  cChara& c = AddChara(400, 400);
  auto player = [](int frame, int remaining, int hold, int paused = 0) {
    cAnimPlayer p;
    cAnimeStep s;
    s.m_Frame = frame;
    s.m_Ticks = 100;
    cAnimeStep end;
    end.m_Frame = kAnimeEnd;
    p.m_Steps.Assign(cAnimePattern{s, end});
    p.m_nRemaining = remaining;
    p.m_bHold = hold;
    p.m_bPaused = paused;
    return p;
  };
  struct Case {
    std::vector<cAnimPlayer> players;
    int frame;
  } cases[] = {
      {{}, 0},
      {{player(1, -5, 1), player(2, -2, 1)}, 2},                    // the lead time that ended last
      {{player(1, -5, 1), player(2, -3, 1), player(3, -1, 1)}, 3},  // settled, a later one still wins
      {{player(1, 3, 1), player(2, 1, 1)}, 2},                      // the fewest frames left
      {{player(1, 0, 0), player(2, 2, 1)}, 2},                      // held before unheld
      {{player(1, 0, 0), player(2, 0, 0)}, 1},                      // the first unheld
      {{player(1, -1, 1, 1), player(2, 5, 0)}, 2},                  // paused ones are skipped
  };
  for (const Case& k : cases) {
    c.m_Anims.assign(k.players.begin(), k.players.end());
    EXPECT_EQ(k.frame, c.PickFrame(1));
  }
  // Stepping counts the frames left down and drops an ended player.
  cAnimPlayer shortp = player(4, 1, 1);
  shortp.m_Steps.m_Patterns[0][0].m_Ticks = 2;
  c.m_Anims.assign({shortp, player(5, 9, 0)});
  EXPECT_EQ(4, c.PickFrame(0));
  EXPECT_EQ(0, c.m_Anims[0].m_nRemaining);
  EXPECT_EQ(5, c.PickFrame(0));
  EXPECT_EQ(1, c.m_Anims.Size());
}

TEST_F(DisplayObjectsTest, PausingMessage) {
  cChara& c = AddChara(400, 400);
  AddHero(100, 200);
  struct Case {
    int mode, continued;
    std::vector<unsigned> keys;
    int se11, se1, drawn;
  } cases[] = {
      // Mode 0: sound 11, 10 frames before keys count, then a fresh press.
      {0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 1, 1, 10},
      {0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 1, 1, 11},
      // A key held through the delay is no answer.
      {0, 0, std::vector<unsigned>(14, 1), 1, 0, 14},
      // Continued: no sound and the key counts at once (a press, not a hold).
      {0, 1, {1}, 0, 1, 0},
      {0, 1, {0, 0, 1}, 0, 1, 2},
      // Mode 1 waits as mode 0 does.
      {1, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 1, 1, 10},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.mode * 10 + k.continued);
    PlayRecordedRequests().clear();
    cFlowState flow;
    flow.m_bMessageOpen = k.continued;
    FlowRun.m_pFlow = &flow;
    PlayScriptPauseButtons(k.keys);
    Run(kCmdMessage, {0, 0, 0, 0, 0, 0, k.mode, 1, 1, 0}, c, "wait");
    FlowRun.Clear();
    EXPECT_EQ(k.se11, Requested("se 11"));
    EXPECT_EQ(k.se1, Requested("se 1"));
    EXPECT_EQ(1 - k.se1, Requested("pause-unanswered"));
    EXPECT_EQ(1, Requested("pause 1 " + std::to_string(k.drawn)));
    EXPECT_TRUE(m_Scene.m_lstText.empty());
    EXPECT_EQ(0, (int)TextSurfaces.size());
  }
  // Mode 2 waits its time (3 tenths = 18 frames) and needs no key; the
  // message drawn during the wait is there while it lasts.
  PlayRecordedRequests().clear();
  PlayDrawRecord().clear();
  Run(kCmdMessage, {0, 0, 0, 0, 0, 0, 2, 3, 1, 0}, c, "t");
  EXPECT_EQ(1, Requested("pause 1 18"));
  EXPECT_EQ(18u, DrawnOf("text").size());
  EXPECT_TRUE(m_Scene.m_lstText.empty());
  // Without the pause the message stays.
  Run(kCmdMessage, {4, 0, 0, 0, 0, 0, 1, 0, 0, 0}, c, "stay");
  ASSERT_EQ(1u, m_Scene.m_lstText.size());
  EXPECT_EQ(500, m_Scene.m_lstText.front().m_nOwnerId);
}

// An item's list opens its first message and continues the others,
// whatever the flow that took the item has open; each list starts afresh,
// and a flow's own message afterwards follows that flow again.
TEST_F(DisplayObjectsTest, ItemListMessagesContinueAfterTheFirst) {
  AddHero(100, 200).m_nHp = 10;  // a list stops at HP below 1
  const int kind = kCmdMessage - kItemCommandOffset;
  auto message = [&](int pause) {
    cEdCommand c;
    c.m_IsItemCommand = 1;
    c.m_Kind = uint8_t(kind);
    c.m_Text = "m";
    c.m_Params.assign({0, 0, 0, 0, 0, 0, 0, 0, pause, 0});  // until the decide key
    return c;
  };
  const cVector<cEdCommand> three = {message(0), message(0), message(0)};
  struct {
    const char* what;
    int flow_open;  // -1: no flow runs
    std::vector<int> zooms;
  } cases[] = {
      {"taken outside any flow", -1, {1, 0, 0}},
      {"taken while the flow's message is closed", 0, {1, 0, 0}},
      {"taken while the flow's message is open", 1, {1, 0, 0}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    m_Scene.ClearDisplayObjects();
    cFlowState flow;
    flow.m_bMessageOpen = k.flow_open > 0;
    if (k.flow_open >= 0) FlowRun.m_pFlow = &flow;
    // Two lists in a row: the second opens its first message again.
    for (int list = 0; list < 2; ++list) RunItemCommandList(three, Player[0]);
    std::vector<int> zooms;
    for (const cTextObj& t : m_Scene.m_lstText) zooms.push_back(t.m_bZoom);
    std::vector<int> expected = k.zooms;
    expected.insert(expected.end(), k.zooms.begin(), k.zooms.end());
    EXPECT_EQ(expected, zooms);
    // The flow's own message follows the flow once the lists have ended.
    Run(kCmdMessage, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, Player[0], "f");
    EXPECT_EQ(k.flow_open > 0 ? 0 : 1, m_Scene.m_lstText.back().m_bZoom);
    FlowRun.Clear();
  }
  EXPECT_EQ(0, m_Scene.m_nItemListDepth);
  // Pausing messages of one list: the opening sound and the key delay for
  // the first only (10 frames, then a press; the second answers at once).
  m_Scene.ClearDisplayObjects();
  PlayRecordedRequests().clear();
  std::vector<unsigned> keys(10, 0);
  keys.push_back(1);
  keys.push_back(0);
  keys.push_back(1);
  PlayScriptPauseButtons(keys);
  RunItemCommandList({message(1), message(1)}, Player[0]);
  EXPECT_EQ(1, Requested("se 11"));
  EXPECT_EQ(1, Requested("pause 1 10"));
  EXPECT_EQ(1, Requested("pause 1 1"));
  EXPECT_EQ(0, Requested("pause-unanswered"));
  EXPECT_TRUE(m_Scene.m_lstText.empty());
}

TEST_F(DisplayObjectsTest, PausingEffectRemovesOnlyItsOwn) {
  cChara& c = AddChara(400, 400);
  // An effect without pause stands frozen through the wait; the pausing one
  // (24 frames) ends during its own wait of 24 frames.
  Run(kCmdRunEffect, {1, 0, 0, 0, 0, 0, 100, 0}, c);
  const int other = m_Scene.m_lstEffect.front().m_nId;
  Run(kCmdRunEffect, {1, 0, 0, 0, 0, 0, 100, 1}, c);
  EXPECT_EQ(1, Requested("pause 2 24"));
  ASSERT_EQ(1u, m_Scene.m_lstEffect.size());
  EXPECT_EQ(other, m_Scene.m_lstEffect.front().m_nId);
  // A pausing effect of no frames ends at its first draw; the list stays
  // as it was and nothing is taken from an empty list.
  m_Scene.m_lstEffect.clear();
  Run(kCmdRunEffect, {2, 0, 0, 0, 0, 0, 100, 1}, c);
  EXPECT_TRUE(m_Scene.m_lstEffect.empty());
  // Effect 0 removes every effect; 200 % doubles the size, centred.
  Run(kCmdRunEffect, {1, 0, 0, 0, 0, 0, 200, 0}, c);
  const cEffectObj& e = m_Scene.m_lstEffect.back();
  EXPECT_EQ(64, e.m_nWidth);
  EXPECT_EQ(32, e.m_nHeight);
  EXPECT_EQ(m_Scene.m_ScrollX.m_dPos + 288, e.m_dX);
  EXPECT_EQ(m_Scene.m_ScrollY.m_dPos + 224, e.m_dY);
  Run(kCmdRunEffect, {1, 4, 2, 3, 1, 1, 100, 0}, c);
  EXPECT_EQ(12 * 32 + 1, m_Scene.m_lstEffect.back().m_dX);
  EXPECT_EQ(13 * 32 + 1, m_Scene.m_lstEffect.back().m_dY);
  Run(kCmdRunEffect, {0}, c);
  EXPECT_TRUE(m_Scene.m_lstEffect.empty());
}

TEST_F(DisplayObjectsTest, PicturesWithTheirSurfaces) {
  cChara& c = AddChara(400, 400);
  // A 20 x 10 bitmap as picture 1, a missing file as picture 2.
  {
    std::ofstream f("pic.bmp", std::ios::binary);
    unsigned char h[54] = {'B', 'M'};
    h[18] = 20;
    h[22] = 10;
    f.write(reinterpret_cast<const char*>(h), sizeof h);
  }
  Database.m_vPicture.resize(3);
  Database.m_vPicture[1].m_strFile = "pic.bmp";
  Database.m_vPicture[2].m_strFile = "missing.bmp";
  // Three pictures; the middle one (show mode 2, 1 tenth) ends and leaves
  // with its own surface; the pausing fourth takes its own away.
  Run(kCmdShowPicture, {1, 3, 0, 0, 0, 0, 0, 100, 1, 0, 0}, c);
  Run(kCmdShowPicture, {1, 3, 1, 0, 0, 0, 0, 50, 2, 1, 0}, c);
  Run(kCmdShowPicture, {1, 3, 2, 0, 0, 0, 1, 200, 1, 0, 0}, c);
  ASSERT_EQ(3, PictureSurfaces.Size());
  const int first = m_Scene.m_lstPicture.front().m_nId, last = m_Scene.m_lstPicture.back().m_nId;
  EXPECT_EQ(10, std::next(m_Scene.m_lstPicture.begin())->m_nWidth);
  EXPECT_EQ(40, m_Scene.m_lstPicture.back().m_nWidth);
  for (int k = 0; k < 7; ++k) {
    m_Scene.DrawPictures(0, 0);
    m_Scene.DrawPictures(1, 0);
  }
  ASSERT_EQ(2u, m_Scene.m_lstPicture.size());
  EXPECT_EQ(2, PictureSurfaces.Size());
  EXPECT_EQ(first, m_Scene.m_lstPicture.front().m_nId);
  EXPECT_EQ(last, m_Scene.m_lstPicture.back().m_nId);
  PlayScriptPauseButtons({0, 1});
  Run(kCmdShowPicture, {1, 0, 0, 0, 0, 0, 0, 100, 0, 0, 1}, c);
  EXPECT_EQ(1, Requested("pause 3 1"));
  EXPECT_EQ(2u, m_Scene.m_lstPicture.size());
  EXPECT_EQ(2, PictureSurfaces.Size());
  Run(kCmdShowPicture, {0}, c);
  EXPECT_TRUE(m_Scene.m_lstPicture.empty());
  EXPECT_EQ(0, PictureSurfaces.Size());
  EXPECT_EQ(0, PictureSurfaceDescs.Size());
  // A picture that cannot be read asks the window to close.
  Run(kCmdShowPicture, {2, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0}, c);
  EXPECT_EQ(1, Requested("close 0"));
  EXPECT_TRUE(m_Scene.m_lstPicture.empty());
}

// A picture that cannot be loaded ends the play with a message naming its
// file, or, when the entry has no file name, the entry's number and name.
TEST_F(DisplayObjectsTest, PictureThatCannotBeLoadedIsNamed) {
  cChara& c = AddChara(400, 400);
  const struct {
    const char* file;
    const char* name;
    const char* text;
  } cases[] = {
      {"missing.bmp", "看板", "missing.bmp 読み込み失敗！"},
      {"", "看板", "ピクチャー 2「看板」（ファイル名なし） 読み込み失敗！"},
      {"", "", "ピクチャー 2（ファイル名なし） 読み込み失敗！"},
  };
  Database.m_vPicture.resize(3);
  for (const auto& k : cases) {
    Database.m_vPicture[2].m_strFile = k.file;
    Database.m_vPicture[2].m_strName = k.name;
    EXPECT_EQ(k.text, PictureLoadFailText(2, Database.m_vPicture[2]));
    SysRecordedMessages().clear();
    PlayRecordedRequests().clear();
    Run(kCmdShowPicture, {2, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0}, c);
    ASSERT_EQ(1u, SysRecordedMessages().size()) << k.text;
    EXPECT_EQ(k.text, SysRecordedMessages().back().text);
    EXPECT_EQ(1, Requested("close 0")) << k.text;
    EXPECT_TRUE(m_Scene.m_lstPicture.empty()) << k.text;
    EXPECT_EQ(0, PictureSurfaces.Size()) << k.text;
  }
  SysRecordedMessages().clear();
}

TEST_F(DisplayObjectsTest, GraphicAnimationSoundMusicAndLayers) {
  cChara& c = AddChara(400, 400);
  Run(kCmdChangeGraphic, {3, 17, 5}, c);
  EXPECT_EQ(3, c.m_Def.m_GraphicKind);
  EXPECT_EQ(17, c.m_nGraphicNo);
  EXPECT_EQ(5, c.m_Def.m_GraphicShift);
  // An animation outside any flow belongs to none: releasing flow 0 keeps it.
  Run(kCmdRunAnime, {0}, c);
  ASSERT_EQ(1, c.m_Anims.Size());
  EXPECT_EQ(-1, c.m_Anims[0].m_nSerial);
  c.ReleaseAnims(0);
  c.PauseAnims(0, 1);
  EXPECT_EQ(1, c.m_Anims.Size());
  EXPECT_EQ(0, c.m_Anims[0].m_bPaused);
  // Sounds: database sound k is slot 16 + k; on-screen-only skips an
  // off-screen character. Music on every pass it runs.
  c.m_bOnScreen = 0;
  PlayRecordedRequests().clear();
  Run(kCmdPlaySound, {3}, c);
  EXPECT_EQ(0, Requested("se 19"));
  c.m_bOnScreen = 1;
  Run(kCmdPlaySound, {3}, c);
  EXPECT_EQ(1, Requested("se 19"));
  Run(kCmdPlayBgm, {2, 1}, c);
  Run(kCmdPlayBgm, {2, 1}, c);
  EXPECT_EQ(2, Requested("bgm 2"));
  // Layers: 0 and past the end do nothing; show, hide, toggle.
  m_Scene.m_vLayerVisible.assign(2, 0);
  struct Case {
    int layer, op;
    std::vector<uint8_t> after;
  } cases[] = {{0, 0, {0, 0}}, {3, 0, {0, 0}}, {1, 0, {1, 0}}, {2, 2, {1, 1}}, {1, 1, {0, 1}}, {2, 2, {0, 0}}};
  for (const Case& k : cases) {
    Run(kCmdChangeBack, {k.layer, k.op}, c);
    EXPECT_EQ(k.after, std::vector<uint8_t>(m_Scene.m_vLayerVisible.begin(), m_Scene.m_vLayerVisible.end()))
        << k.layer << " " << k.op;
  }
  // The screen colour's eight parameters start the change.
  Run(kCmdScreenColor, {255, 0, 0, 50, 0, 10, 0, 0}, c);
  EXPECT_EQ(1, m_Scene.m_ScreenColor.m_bActive);
  EXPECT_EQ(255, m_Scene.m_ScreenColor.m_Color[0]);
  EXPECT_EQ(50, m_Scene.m_ScreenColor.m_nStrength);
  EXPECT_EQ(60, m_Scene.m_ScreenColor.m_nFrames);
}

TEST_F(DisplayObjectsTest, CharaEffectArithmetic) {
  cChara& c = AddChara(400, 400, 16, 24, 1, 2);
  c.UpdateScreenRect();
  cEdCharaEffect entry;
  c.m_Effect.m_nIndex = 1;
  c.m_Effect.m_pEntry = &entry;
  c.m_Effect.m_dValue = 40.6;
  struct Case {
    int kind, p4;
    int amount, band, grow;
  } cases[] = {
      {1, 0, 81, 1, 0},    // distance x scale
      {2, 3, 81, 22, 0},   // band: ceil(64 / 3)
      {3, 0, 81, 64, 0},   // a split count below 1 counts as 1
      {11, 0, 0, 1, 8},    // ((40.6 - 32) x 2) >> 1
      {15, 0, 40, 1, 0},   // the value as it stands
      {17, 0, 40, 1, 0},   // outside 0-16: plain
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    entry.m_nType = k.kind;
    entry.m_nParam[3] = k.p4;
    const cCharaEffectDraw d = CharaEffectLayout(c, 0, 1);
    EXPECT_EQ(1, d.scaled);
    EXPECT_EQ(k.kind > 16 ? 0 : k.kind, d.kind);
    EXPECT_EQ(k.amount, d.amount);
    EXPECT_EQ(k.band, d.band);
    EXPECT_EQ(k.grow, d.grow);
  }
  // A giant sheet of the character's own scale is not scaled.
  EXPECT_EQ(0, CharaEffectLayout(c, 1, 2).scaled);
  // Blink: the toggle flips every parameter-2 steps; a kind outside 0-16
  // ends at once; waves wrap their phase at 360.
  entry.m_nType = 6;
  entry.m_nParam[0] = 100;
  entry.m_nParam[1] = 3;
  c.m_Effect.m_nStart = 0;
  c.m_Effect.m_nEnd = 100;
  c.m_Effect.m_dStep = 1.0 / 6;
  c.m_Effect.m_dValue = 0;
  std::string seen;
  for (int k = 0; k < 7; ++k) {
    seen += CharaEffectLayout(c, 0, 1).visible ? '1' : '0';
    EXPECT_EQ(0, StepCharaEffectState(c.m_Effect));
  }
  EXPECT_EQ("0001110", seen);
  entry.m_nType = 4;
  c.m_Effect.m_nWork = 359;
  StepCharaEffectState(c.m_Effect);
  EXPECT_EQ(0, c.m_Effect.m_nWork);
  entry.m_nType = 40;
  EXPECT_EQ(1, StepCharaEffectState(c.m_Effect));
}
}  // namespace
