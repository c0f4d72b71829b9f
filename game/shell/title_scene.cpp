// The title screen: menu, slot list, and the decide of each item.
#include "game/shell/title_scene.h"

#include <algorithm>

#include "common/text_limiter.h"
#include "game/data/game_globals.h"
#include "game/data/story_slots.h"
#include "game/runtime/play_platform.h"
#include "game/shell/play_start.h"

namespace {
// Loaded in Init and released in the destructor; the count must match the array.
const int kTitleSurfaces[] = {kSurfTitle, kSurfGameMode, kSurfAccessory, kSurfWindow};
const int kTitleSurfaceCount = 4;

// The play mode and the ranking switch of System data's settings for it.
void SelectPlayMode(int play_mode) {
  SceneManager.m_nPlayMode = play_mode;
  // A play mode without a ranking entry runs with ranking off.
  SceneManager.m_bRanking =
      SystemData.m_Ranking.InRange(play_mode) && SystemData.m_Ranking[play_mode].m_bOn ? 1 : 0;
}
}  // namespace

cTitleScene::cTitleScene() : cFrontScene(3, kTitlePhases) {}

cTitleScene::~cTitleScene() {
  FrontReleaseMenuSurfaces();
  FrontReleaseSurfaces(kTitleSurfaces, kTitleSurfaceCount);
}

int cTitleScene::RunPhase(int phase) {
  switch (phase) {
    case kTitlePhaseFadeIn:
      return FadeIn();
    case kTitlePhaseMenu:
      return PhaseMenu();
    case kTitlePhaseSlots:
      return PhaseLoadSlot();
    default:
      return FadeOut();
  }
}

void cTitleScene::Init() {
  RequestMusic(0, 0);
  if (!FrontLoadSurfaces(kTitleSurfaces, kTitleSurfaceCount)) PlayPostClose();
  MenuCursor.Reset();
  m_Box = cTitleMenuBox();
  // m_aItems receives the ids of the items shown and m_nRows their count; the rows below index
  // items, not item ids.
  m_Box.m_nRows = BuildShownItems(SystemData.m_vTitleMenu, kTitleItems, m_Box.m_aItems);
  // The cursor on the last choice; a choice no longer shown wraps on the
  // first move.
  int row = SceneManager.m_nGameMode;
  // If the id is found, the cursor goes to that item's row.
  for (int r = 0; r < m_Box.m_nRows; ++r)
    if (m_Box.m_aItems[r] == SceneManager.m_nGameMode) row = r;
  MenuCursor.Top()->m_Y = row;
  BuildMenuBox();
  if (!FrontCreateTitleMenu(m_Box)) PlayPostClose();
  m_nStep = 0;
}

// Pictures: 288 - w / 2 and w + 32, so a 256-wide picture gives x 160 and width 288. Text: 32 per
// character plus 34, so 6 characters give 226. Height is 32 per row plus 2, so 5 rows give 162.
void cTitleScene::BuildMenuBox() {
  m_Box.m_bPictures = SystemData.m_bTitleImage ? 1 : 0;
  const int picture_width = FrontSurfaceWidth(kSurfGameMode);
  if (m_Box.m_bPictures) {
    m_Box.m_nX = 288 - picture_width / 2;
    m_Box.m_nWidth = picture_width + 32;
  } else {
    int longest = 0;
    for (int r = 0; r < m_Box.m_nRows; ++r) {
      const int item = m_Box.m_aItems[r];
      if (SystemData.m_vTitleMenu.InRange(item))
        m_Box.m_strTexts[r] = SystemData.m_vTitleMenu[item].m_strText;
      longest = std::max(longest, CountTextChars(m_Box.m_strTexts[r].c_str()));
    }
    m_Box.m_nWidth = 32 * longest + 34;
  }
  m_Box.m_nHeight = 32 * m_Box.m_nRows + 2;
}

int cTitleScene::FadeIn() {
  if (FrontIs8Bit()) FrontRedrawTitleMenu(m_Box);
  FrontDrawTitle(m_Box, nullptr);
  if (PlayFadeIn(SceneManager.m_nFadeStep)) m_nPhase = kTitlePhaseMenu;
  return 1;
}

int cTitleScene::PhaseMenu() {
  cInput& in = Input.At(0);
  // Rows are 32 dots apart from the box's position; the cursor's pixel position lands in m_Value1
  // and m_Value2.
  MenuCursor.Move2D(in.m_wDirection, m_Box.m_nX, m_Box.m_nY, 0, 32, 1, m_Box.m_nRows);
  FrontCursorSound(in.m_wDirection);
  if (!(in.m_wButtons & 1)) {
    cCursorMark mark;
    mark.m_nX = MenuCursor.Top()->m_Value1;
    mark.m_nY = MenuCursor.Top()->m_Value2;
    mark.m_nSize = 32;
    mark.m_nSrcX = 0;
    FrontDrawTitle(m_Box, &mark);
    return 1;
  }
  RequestSe(1);
  // Clamped so a cursor left outside the rows still picks a shown item.
  const int row = std::max(0, std::min(MenuCursor.Top()->m_Y, m_Box.m_nRows - 1));
  Decide(m_Box.m_aItems[row]);
  return 1;
}

void cTitleScene::Decide(int item) {
  // Stored before the switch, so Init puts the cursor back on this item next time.
  SceneManager.m_nGameMode = item;
  switch (item) {
    case kGameNew:
      SelectPlayMode(kPlayStory);
      StartNewGame();
      SceneManager.m_nNextScene = kSceneWorldMap;
      m_nPhase = kTitlePhaseFadeOut;
      break;
    case kGameContinue:
      SelectPlayMode(kPlayStory);
      // A new cursor level for the slot list; PhaseLoadSlot pops it to get back to this row.
      MenuCursor.Push(0);
      m_nPhase = kTitlePhaseSlots;
      m_nStep = 0;
      break;
    case kGameChallenge:
      SelectPlayMode(kPlayChallenge);
      // An existing challenge save is kept; otherwise PlayData starts fresh, with one world entry
      // for each of System data's worlds.
      if (!PlayData.LoadChallenge()) {
        // A fresh challenge: the world list sized to System data's count.
        PlayData.Reset();
        PlayData.m_ChallengeWorld.clear();
        PlayData.m_ChallengeWorld.resize(size_t(std::max(SystemData.m_nWorldCount, 0)));
      }
      SceneManager.m_nNextScene = kSceneStageSelect;
      m_nPhase = kTitlePhaseFadeOut;
      break;
    case kGameFree:
      SelectPlayMode(kPlayFree);
      // Free and replay leave only when a file was chosen; otherwise the menu phase goes on.
      if (RequestOpenStageFile()) {
        SceneManager.m_nNextScene = kScenePlay;
        m_nPhase = kTitlePhaseFadeOut;
      }
      break;
    case kGameReplay:
      SelectPlayMode(kPlayReplay);
      if (FrontOpenReplay()) {
        SceneManager.m_nNextScene = kScenePlay;
        m_nPhase = kTitlePhaseFadeOut;
      }
      break;
    case kGameOption:
      SceneManager.m_nNextScene = kSceneOption;
      m_nPhase = kTitlePhaseFadeOut;
      break;
    default:
      PlayPostClose();
      break;
  }
}

int cTitleScene::PhaseLoadSlot() {
  cInput& in = Input.At(0);
  // First frame of a visit: cursor and list to the top, and the slot headers are read once.
  if (m_nStep == 0) {
    MenuCursor.Top()->m_Y = 0;
    m_nSlotTop = 0;
    m_nStep = 1;
    LoadSlotHeaders(StorySlots);
  }
  // For example, 4 slots give 4 rows and 25 slots give 10.
  m_nSlotRows = std::min(StorySlots.Size(), int(kSlotRowsShown));
  MenuCursor.MoveList(in.m_wDirection, 1, &m_nSlotTop, kSlotListY, 16, kSlotListX, m_nSlotRows,
                      StorySlots.Size(), 1);
  FrontCursorSound(in.m_wDirection);
  const int row = MenuCursor.Top()->m_Y;
  if (in.m_wButtons & 1) {
    // A slot whose file no longer reads whole counts as empty: the play
    // never goes on from a state that was not loaded.
    if (StorySlots.InRange(row) && StorySlots[row].m_nValue && PlayData.LoadSlot(row)) {
      RequestSe(1);
      SceneManager.m_nNextScene = kSceneWorldMap;
      m_nPhase = kTitlePhaseFadeOut;
    } else {
      RequestSe(3);
    }
    return 1;
  }
  if (in.m_wButtons & 2) {
    RequestSe(2);
    // The menu's row stays on the item that opened the list.
    MenuCursor.Pop(1);
    m_nPhase = kTitlePhaseMenu;
    m_nStep = 0;
    return 1;
  }
  cCursorMark mark;
  mark.m_nX = MenuCursor.Top()->m_Value1;
  mark.m_nY = MenuCursor.Top()->m_Value2;
  FrontDrawSlots(kSlotListX, kSlotListY, m_nSlotTop, m_nSlotRows, mark);
  return 1;
}

// The title is drawn without a cursor until the fade ends.
int cTitleScene::FadeOut() {
  FrontDrawTitle(m_Box, nullptr);
  if (!PlayFadeOut(SceneManager.m_nFadeStep)) return 1;
  return LeaveScene(kSceneTitle);
}
