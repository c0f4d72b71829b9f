// The options screen.
#include "game/shell/option_scene.h"

#include <algorithm>
#include <cstdio>

#include "common/text_limiter.h"
#include "editor/data/data_paths.h"
#include "game/data/game_globals.h"
#include "game/data/user_files.h"
#include "game/runtime/play_platform.h"

// Indexed by a sound-effect volume step from 0 to 10; the values rise step by step to 0 at the
// loudest step.
const int SeVolumeTable[11] = {-10000, -3000, -2000, -1300, -800, -500, -300, -150, -80, -30, 0};

namespace {
// The surfaces Init loads; the count 2 passed to FrontLoadSurfaces must stay in step with this
// array.
const int kOptionSurfaces[] = {kSurfAccessory, kSurfWindow};
// The first menu row sits at (kMenuX, kMenuY) and rows are kRowHeight apart; kValueCursorX is
// where the second mark goes while a value is edited.
enum { kMenuX = 48, kMenuY = 96, kRowHeight = 16, kValueCursorX = 192 };

// Maps an editable item to the OptionData field it changes; rank name, back and any other item get
// null, and PhaseMenu only asks for items up to kOptionRankEntry.
int32_t* ItemValue(int item) {
  switch (item) {
    case kOptionPalette:
      return &OptionData.m_nPalette;
    case kOptionBgm:
      return &OptionData.m_bBgm;
    case kOptionSe:
      return &OptionData.m_nSeVolume;
    case kOptionRankEntry:
      return &OptionData.m_nRankEntry;
    default:
      return nullptr;
  }
}
}  // namespace

cOptionScene::cOptionScene() : cFrontScene(3, kOptionPhases) {}

cOptionScene::~cOptionScene() { FrontReleaseMenuSurfaces(); }

// Indexed by item id, so the order must match the enum from kOptionPalette to kOptionRankEntry;
// BGM's maximum 1 makes it an on/off toggle, and any other item gets 0.
int cOptionScene::ItemMaximum(int item) {
  static const int maximum[] = {kOptionPalettes - 1, 1, kOptionVolumes - 1, kRankingModes - 1};
  return item >= 0 && item < 4 ? maximum[item] : 0;
}

// Palette and sound volume show as decimal numbers, BGM as ON or OFF, and the rank entry as its
// mode's name; back and unknown items show nothing.
std::string cOptionScene::ValueText(int item) {
  char text[32];
  switch (item) {
    case kOptionPalette:
      std::snprintf(text, sizeof text, "%d", OptionData.m_nPalette);
      return text;
    case kOptionBgm:
      return OptionData.m_bBgm ? "ON" : "OFF";
    case kOptionSe:
      std::snprintf(text, sizeof text, "%d", OptionData.m_nSeVolume);
      return text;
    case kOptionRankEntry:
      return RankingModeName(OptionData.m_nRankEntry);
    case kOptionRankName:
      return OptionData.m_strRankName;
    default:
      return "";
  }
}

int cOptionScene::RunPhase(int phase) {
  switch (phase) {
    case kOptionPhaseFadeIn:
      return FadeIn();
    case kOptionPhaseMenu:
      return PhaseMenu();
    default:
      return FadeOut();
  }
}

// The heading's x is 320 - 16 per counted character, so a 4-character heading starts at 256; a
// missing System text leaves the heading or row text empty.
void cOptionScene::BuildScreen() {
  const cVector<cEdSysLabel>& title = SystemData.m_vTitleMenu;
  m_Screen.m_strHeading = title.InRange(kGameOption) ? title[kGameOption].m_strText : "";
  m_Screen.m_nHeadingX = 320 - 16 * CountTextChars(m_Screen.m_strHeading.c_str());
  m_Screen.m_nRows = m_nRows;
  const cVector<cEdSysLabel>& menu = SystemData.m_vOptionMenu;
  for (int r = 0; r < m_nRows; ++r) {
    const int item = m_aItems[r];
    m_Screen.m_strTexts[r] = menu.InRange(item) ? menu[item].m_strText : "";
    m_Screen.m_strValues[r] = ValueText(item);
  }
}

void cOptionScene::Redraw() {
  BuildScreen();
  FrontRedrawOptionScreen(m_Screen);
}

// The shown rows must be built before BuildScreen, which reads m_nRows and m_aItems; a failed load
// only posts a close and Init goes on, and step 0 makes PhaseMenu reset the cursor on its first
// frame.
void cOptionScene::Init() {
  RequestMusic(3, 0);
  if (!FrontLoadSurfaces(kOptionSurfaces, 2)) PlayPostClose();
  MenuCursor.Reset();
  m_nRows = BuildShownItems(SystemData.m_vOptionMenu, kOptionItems, m_aItems);
  BuildScreen();
  if (!FrontCreateOptionScreen(m_Screen)) PlayPostClose();
  m_nStep = 0;
}

void cOptionScene::Apply(int item) {
  if (item == kOptionPalette) FrontSelectPalette(OptionData.m_nPalette);
  if (item == kOptionSe) FrontApplySeVolume(OptionData.m_nSeVolume);
}

// Not editing, one mark follows the cursor; editing, a mark stays on the row with source x 80 and
// a second stands in the value column.
void cOptionScene::Draw(int editing) {
  cCursorMark marks[2];
  if (!editing) {
    marks[0].m_nX = MenuCursor.Top()->m_Value1;
    marks[0].m_nY = MenuCursor.Top()->m_Value2;
    FrontDrawOptions(marks, 1);
    return;
  }
  // After Push(0) the top cursor belongs to the edit, so the row's y comes from the cursor below
  // it; kMenuY is used when there is none.
  const int y = MenuCursor.Below() ? MenuCursor.Below()->m_Value2 : kMenuY;
  marks[0].m_nX = kMenuX;
  marks[0].m_nY = y;
  marks[0].m_nSrcX = 80;
  marks[1].m_nX = kValueCursorX;
  marks[1].m_nY = y;
  FrontDrawOptions(marks, 2);
}

int cOptionScene::FadeIn() {
  if (FrontIs8Bit()) FrontRedrawOptionScreen(m_Screen);
  FrontDrawOptions(nullptr, 0);
  // Returns 1 every frame; the phase turns to the menu only once PlayFadeIn reports the fade done.
  if (PlayFadeIn(SceneManager.m_nFadeStep)) m_nPhase = kOptionPhaseMenu;
  return 1;
}

int cOptionScene::PhaseMenu() {
  cInput& in = Input.At(0);
  if (m_nStep == 0) {
    *MenuCursor.Top() = cCursor();
    m_nStep = 1;
  }
  if (m_nStep == 1) {
    MenuCursor.Move2D(in.m_wDirection, kMenuX, kMenuY, 0, kRowHeight, 1, m_nRows);
    FrontCursorSound(in.m_wDirection);
    if (in.m_wButtons & 1) {
      RequestSe(1);
      // Clamps the cursor row into the shown rows before m_aItems is read: m_Y 7 with 5 rows gives
      // row 4, and with no rows the result is row 0.
      const int row = std::max(0, std::min(MenuCursor.Top()->m_Y, m_nRows - 1));
      const int item = m_aItems[row];
      // Editable items keep their range and their value from before the edit so that cancel can
      // restore it; Push(0) gives the edit a cursor of its own.
      if (item <= kOptionRankEntry) {
        m_nEditItem = item;
        m_pValue = ItemValue(item);
        m_nMin = 0;
        m_nMax = ItemMaximum(item);
        m_nSavedValue = *m_pValue;
        MenuCursor.Push(0);
        m_nStep = 2;
      } else if (item == kOptionRankName) {
        // The name is limited again after the request, and the rows are rebuilt so the new name
        // shows.
        RequestNameDialog();
        LimitRankName(OptionData.m_strRankName);
        Redraw();
      } else {
        // Any other item (Back) leaves for the title, as the cancel button does.
        SceneManager.m_nNextScene = kSceneTitle;
        m_nStep = 0;
        m_nPhase = kOptionPhaseFadeOut;
      }
      return 1;
    }
    // Cancel here keeps every confirmed edit; FadeOut saves them.
    if (in.m_wButtons & 2) {
      RequestSe(2);
      SceneManager.m_nNextScene = kSceneTitle;
      m_nStep = 0;
      m_nPhase = kOptionPhaseFadeOut;
      return 1;
    }
    Draw(0);
    return 1;
  }
  // Sub-step 2: editing m_nEditItem.
  if (in.m_wDirection & (4 | 8)) {
    // Bit 4 steps up and bit 8 steps down, and the value wraps: BGM at 1 plus 1 gives 2, which is
    // above the maximum 1, so it becomes 0, and palette 0 minus 1 becomes the maximum.
    int v = *m_pValue + ((in.m_wDirection & 4) ? 1 : -1);
    if (v > m_nMax) v = m_nMin;
    if (v < m_nMin) v = m_nMax;
    *m_pValue = v;
    // Palette and volume take effect while they are being edited, before the edit is confirmed.
    Apply(m_nEditItem);
    Redraw();
  }
  FrontCursorSound(in.m_wDirection);
  // Confirm keeps the new value and pops the edit cursor back to choosing a row.
  if (in.m_wButtons & 1) {
    RequestSe(1);
    MenuCursor.Pop(1);
    m_nStep = 1;
    return 1;
  }
  // Cancel writes back the saved value and applies it again, so a palette or volume tried during
  // the edit is undone; the redraw shows the old value text.
  if (in.m_wButtons & 2) {
    RequestSe(2);
    *m_pValue = m_nSavedValue;
    Apply(m_nEditItem);
    MenuCursor.Pop(1);
    m_nStep = 1;
    Redraw();
    return 1;
  }
  Draw(1);
  return 1;
}

int cOptionScene::FadeOut() {
  FrontDrawOptions(nullptr, 0);
  // Until the fade ends, the call returns 1 and does nothing more; after that the music restarts
  // by the BGM setting, the file is written and the scene is left.
  if (!PlayFadeOut(SceneManager.m_nFadeStep)) return 1;
  FrontRestartMusic(OptionData.m_bBgm);
  // A failed write keeps the values in memory only.
  if (!SaveUserFile(OptionData, PathOption.c_str())) {
    // Error sound 3 and a report.
    RequestSe(3);
    ReportUnsavedUserFile(PathOption.c_str());
  }
  return LeaveScene(kSceneOption);
}
