// The scene manager's portable part: the order in which ChangeScene deletes
// scenes, the play-scene pointer, the frame-rate ring and its text, PingPong.
#include <string>
#include <vector>

#include "game/runtime/play_scene.h"
#include "game/runtime/scene.h"
#include "tests/support/test_support.h"

namespace {
// Every fake scene's constructor and destructor append "new N" or "delete N" here, so each test
// can compare the exact order in which the manager creates and deletes scenes.
std::vector<std::string> Events;

template <int kType>
class cFakeScene : public cScene {
 public:
  cFakeScene() { Events.push_back("new " + std::to_string(kType)); }
  ~cFakeScene() override { Events.push_back("delete " + std::to_string(kType)); }
};
template <int kType>
cScene* MakeFake() {
  return new cFakeScene<kType>();
}

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // All factories are saved before slots 0 to 5 get fakes, so TearDown can restore the real ones
    // for later tests.
    for (int i = 0; i < kSceneTypes; ++i) m_Saved[i] = SceneFactories[i];
    SceneFactories[0] = MakeFake<0>;
    SceneFactories[1] = MakeFake<1>;
    SceneFactories[2] = MakeFake<2>;
    SceneFactories[3] = MakeFake<3>;
    SceneFactories[4] = MakeFake<4>;
    SceneFactories[5] = MakeFake<5>;
    Events.clear();
  }
  void TearDown() override {
    // Scenes are deleted before the factories are restored, which frees any fakes a test left
    // behind.
    m_Manager.DeleteAll();
    for (int i = 0; i < kSceneTypes; ++i) SceneFactories[i] = m_Saved[i];
  }
  void MakeAll() {
    for (int t = 0; t < kSceneTypes; ++t) {
      // The slot is bound by reference, so the factory's result lands directly in the manager's
      // own pointer for type t.
      cScene*& slot = t == 0   ? m_Manager.m_pTitle
                      : t == 1 ? m_Manager.m_pWorldMap
                      : t == 2 ? m_Manager.m_pWorldMapMenu
                      : t == 3 ? m_Manager.m_pStageSelect
                      : t == 4 ? m_Manager.m_pPlay
                               : m_Manager.m_pOption;
      slot = SceneFactories[t]();
    }
    // The log is cleared after building, so tests see only what ChangeScene or DeleteAll cause.
    Events.clear();
  }
  cSceneManager m_Manager;
  cSceneFactory m_Saved[kSceneTypes];
};

TEST_F(SceneManagerTest, ChangeSceneDeletesTheOthersInItsOrder) {
  MakeAll();
  m_Manager.ChangeScene(kSceneStageSelect);
  // Stage select is kept. The others are deleted in ChangeScene's own order, menu before map, not
  // in type order.
  EXPECT_EQ((std::vector<std::string>{"delete 0", "delete 2", "delete 1", "delete 4", "delete 5"}), Events);
  EXPECT_NE(nullptr, m_Manager.m_pStageSelect);
}

TEST_F(SceneManagerTest, ChangeSceneKeepsTheCurrentOneAndCreatesAMissingOne) {
  m_Manager.ChangeScene(kSceneWorldMap);
  cScene* map = m_Manager.m_pWorldMap;
  m_Manager.ChangeScene(kSceneWorldMap);
  EXPECT_EQ(map, m_Manager.m_pWorldMap);
  // Changing to the current scene reuses the object, and its phase then reads -1.
  EXPECT_EQ(-1, map->m_nPhase);
  m_Manager.ChangeScene(kSceneWorldMapMenu);
  m_Manager.ChangeScene(kSceneWorldMap);  // back to the map: a new scene
  // The menu's creation deletes the map, and returning to the map deletes the menu and builds a
  // new map.
  EXPECT_EQ((std::vector<std::string>{"new 1", "delete 1", "new 2", "delete 2", "new 1"}), Events);
}

TEST_F(SceneManagerTest, TypeAboveFiveOnlyDeletes) {
  MakeAll();
  // Type 6 is past the last slot, so all six scenes are deleted and none is created.
  m_Manager.ChangeScene(6);
  EXPECT_EQ(6u, Events.size());
  EXPECT_EQ(nullptr, m_Manager.m_pTitle);
}

TEST_F(SceneManagerTest, DeleteAllOrder) {
  MakeAll();
  m_Manager.DeleteAll();
  // DeleteAll frees the option scene before the play scene.
  EXPECT_EQ(
      (std::vector<std::string>{"delete 0", "delete 1", "delete 2", "delete 3", "delete 5", "delete 4"}),
      Events);
}

TEST_F(SceneManagerTest, PlaySceneSetsAndClearsThePointer) {
  // RegisterPlayScene is called after SetUp has installed the fakes. The test then expects
  // kScenePlay to set the global PlayScene and the manager's play slot to the same object.
  RegisterPlayScene();
  m_Manager.ChangeScene(kScenePlay);
  ASSERT_NE(nullptr, PlayScene);
  EXPECT_EQ(static_cast<cScene*>(PlayScene), m_Manager.m_pPlay);
  EXPECT_EQ(-1, PlayScene->m_nPhase);
  m_Manager.ChangeScene(kSceneTitle);
  EXPECT_EQ(nullptr, PlayScene);
}

TEST(SceneManagerPlain, SceneWithoutFactoryIsEmpty) {
  cSceneManager manager;
  cSceneFactory saved = SceneFactories[kSceneOption];
  // With no factory, ChangeScene still fills the slot with a scene whose Run returns 0. The
  // factory is restored by hand because this test has no fixture.
  SceneFactories[kSceneOption] = nullptr;
  manager.ChangeScene(kSceneOption);
  ASSERT_NE(nullptr, manager.m_pOption);
  EXPECT_EQ(0, manager.m_pOption->Run());
  SceneFactories[kSceneOption] = saved;
}

TEST(FpsDisplay, AverageRefreshesEverySixteenFrames) {
  cFpsRing ring;
  for (int i = 0; i < 15; ++i) {
    ring.Add(20);
    EXPECT_EQ(0u, ring.m_nAverage) << i;
  }
  ring.Add(36);  // 15 x 20 + 36 = 336, / 16 = 21
  EXPECT_EQ(21u, ring.m_nAverage);
  // The average refreshes only on each 16th sample: after 15 eights it still reads 21, and the
  // 16th makes it 8.
  for (int i = 0; i < 15; ++i) ring.Add(8);
  EXPECT_EQ(21u, ring.m_nAverage);
  ring.Add(8);
  EXPECT_EQ(8u, ring.m_nAverage);
}

TEST(FpsDisplay, Text) {
  char text[32];
  FormatFpsText(text, 60, 16);
  // Both numbers are padded with spaces to two characters, and 120 widens the text rather than
  // being cut.
  EXPECT_STREQ("FPS60(16)", text);
  FormatFpsText(text, 5, 0);
  EXPECT_STREQ("FPS 5( 0)", text);
  FormatFpsText(text, 120, 8);
  EXPECT_STREQ("FPS120( 8)", text);
}

// The box stays whole on the screen, frame included: at (495, 463) while it
// fits, moved in by what a wider or taller text needs.
TEST(FpsDisplay, BoxStaysOnTheScreen) {
  const struct {
    int w, h, x, y;
  } cases[] = {{144, 16, 495, 463}, {160, 16, 479, 463}, {176, 16, 463, 463}, {176, 20, 463, 459}};
  for (const auto& c : cases) {
    int x = 0, y = 0;
    FpsBoxOrigin(c.w, c.h, &x, &y);
    EXPECT_EQ(c.x, x) << c.w;
    EXPECT_EQ(c.y, y) << c.h;
    EXPECT_LE(x + c.w + 1, 640);
    EXPECT_LE(y + c.h + 1, 480);
  }
}

TEST(PingPong, SwingsBetweenTheLimits) {
  int value = 0, direction = 0;
  std::vector<int> seen;
  int ends = 0;
  for (int i = 0; i < 32; ++i) {
    seen.push_back(value);
    // By the expectations, the value rises by 16 to 240, holds once, falls to 16, holds once and
    // rises to 32, while only one call reports an end.
    ends += PingPong(&value, &direction, 16, 0, 255);
  }
  EXPECT_EQ(0, seen[0]);
  EXPECT_EQ(240, seen[15]);
  EXPECT_EQ(240, seen[16]);  // the top is held for one call
  EXPECT_EQ(224, seen[17]);
  EXPECT_EQ(16, seen[30]);
  EXPECT_EQ(16, seen[31]);
  EXPECT_EQ(1, ends);
  EXPECT_EQ(32, value);
}
}  // namespace
