// The world-map menu: save to a slot, automatic save, back, to the title.
#include "game/shell/world_map_menu_scene.h"

#include <algorithm>
#include <cstdio>

#include "common/number_format.h"
#include "common/text_limiter.h"
#include "game/data/game_globals.h"
#include "game/data/story_slots.h"
#include "game/runtime/play_platform.h"

namespace {
const int kMenuSurfaces[] = {kSurfWindow, 50 /* bmp\Symbol.bmp */, kSurfAccessory};
const int kMenuSurfaceCount = 3;
// The slot list sits where the title scene puts its own.
enum { kSlotX = 152, kSlotY = 160, kSlotRows = 10 };
enum { kSaveBoxY = 400, kAutoBoxY = 224, kNoSlotBoxY = 232, kTitleBoxY = 224 };

std::string Term(int index) { return SystemData.m_vTerm.InRange(index) ? SystemData.m_vTerm[index] : std::string(); }

// Marks the cursor's pixel position; DrawBox uses src_x 64 for the moving cursor and 80 for the
// chosen slot.
cCursorMark Mark(int src_x) {
  cCursorMark mark;
  mark.m_nX = MenuCursor.Top()->m_Value1;
  mark.m_nY = MenuCursor.Top()->m_Value2;
  mark.m_nSrcX = src_x;
  return mark;
}

// Two rows of a terms box centred on x 320 at y: the cursor and its sound.
int MoveInBox(int first, int y) {
  cInput& in = Input.At(0);
  // Only direction bits 4 and 8 move it, over two rows 16 apart. The x centres the two terms from
  // first on 320. The buttons are returned for the caller to act on.
  MenuCursor.Move2D(in.m_wDirection & 12, CalcSysTextMenuX(320, first, 2, 1), y, 0, 16, 1, 2);
  FrontCursorSound(in.m_wDirection);
  return in.m_wButtons;
}
}  // namespace

cWorldMapMenuScene::cWorldMapMenuScene() : cFrontScene(3, kMenuPhases) {}

cWorldMapMenuScene::~cWorldMapMenuScene() { FrontReleaseSurfaces(kMenuSurfaces, kMenuSurfaceCount); }

int cWorldMapMenuScene::RunPhase(int phase) {
  switch (phase) {
    case kMenuPhaseFadeIn:
      return FadeIn();
    case kMenuPhaseMenu:
      return PhaseMenu();
    case kMenuPhaseSaveSlot:
      return PhaseSaveSlot();
    case kMenuPhaseAutoSave:
      return PhaseAutoSave();
    case kMenuPhaseBack:
      return PhaseBack();
    case kMenuPhaseToTitle:
      return PhaseToTitle();
    default:
      return FadeOut();
  }
}

void cWorldMapMenuScene::Init() {
  RequestMusic(1, 0);
  if (!FrontLoadSurfaces(kMenuSurfaces, kMenuSurfaceCount)) PlayPostClose();
  m_nItems = BuildShownItems(SystemData.m_vMapMenu, kMapMenuItems, m_aItems);
  MenuCursor.Reset();
  m_nStep = 0;
}

void cWorldMapMenuScene::DrawMenu(const cCursorMark* cursor) {
  cMapMenuFrame frame;
  frame.m_bMenu = 1;
  frame.m_nRows = m_nItems;
  int longest = 0;
  for (int r = 0; r < m_nItems; ++r) {
    const int item = m_aItems[r];
    if (SystemData.m_vMapMenu.InRange(item)) frame.m_strTexts[r] = SystemData.m_vMapMenu[item].m_strText;
    longest = std::max(longest, CountTextChars(frame.m_strTexts[r].c_str()));
  }
  // One 16-dot cell per character plus one: 7 characters give 128.
  frame.m_nBoxWidth = 16 * (longest + 1);
  const int total = PlayData.m_nTotalScore;
  if (SystemData.m_bStoryTotalScore && total > 0) {
    const std::string term = Term(4);
    char text[256];
    std::snprintf(text, sizeof text, "%s%d", term.c_str(), total);
    frame.m_Total.m_bShow = 1;
    frame.m_Total.m_strText = text;
    frame.m_Total.m_nWidth = 16 * (CountTextChars(term.c_str()) + DigitCount(total) + 1);
    // For example, a 5-character term and 250 give width 16 * 9 = 144 and x 248.
    frame.m_Total.m_nX = 320 - frame.m_Total.m_nWidth / 2;
    frame.m_Total.m_nY = 260;
  }
  if (cursor) {
    frame.m_nMarks = 1;
    frame.m_Marks[0] = *cursor;
  }
  MapMenuDraw(frame);
}

void cWorldMapMenuScene::DrawBox(int slots, int first, int count, int marker, int y, int marks) {
  cMapMenuFrame frame;
  frame.m_bSlots = slots;
  frame.m_nSlotTop = m_nSlotTop;
  frame.m_nSlotRows = m_nSlotRows;
  frame.m_nBoxFirst = first;
  frame.m_nBoxCount = count;
  frame.m_nBoxMarker = marker;
  // A negative first means no terms box, and x stays 0.
  frame.m_nBoxX = first >= 0 ? CalcSysTextMenuX(320, first, count, marker) : 0;
  frame.m_nBoxY = y;
  // marks 0 draws no cursor, 1 the box cursor, 2 the chosen slot and then the box cursor.
  if (marks == 2) {
    // The chosen slot under the box's cursor.
    const cCursor* slot = MenuCursor.Below();
    cCursorMark chosen;
    // With no level below, the mark falls back to the list's origin.
    chosen.m_nX = slot ? slot->m_Value1 : kSlotX;
    chosen.m_nY = slot ? slot->m_Value2 : kSlotY;
    chosen.m_nSrcX = 80;
    frame.m_Marks[frame.m_nMarks++] = chosen;
  }
  if (marks) frame.m_Marks[frame.m_nMarks++] = Mark(64);
  MapMenuDraw(frame);
}

int cWorldMapMenuScene::FadeIn() {
  cCursorMark mark;
  mark.m_nX = kMapMenuX;
  mark.m_nY = kMapMenuY;
  DrawMenu(&mark);
  if (PlayFadeIn(SceneManager.m_nFadeStep)) m_nPhase = kMenuPhaseMenu;
  return 1;
}

int cWorldMapMenuScene::PhaseMenu() {
  cInput& in = Input.At(0);
  MenuCursor.Move2D(in.m_wDirection & 12, kMapMenuX, kMapMenuY, 0, 16, 1, m_nItems);
  FrontCursorSound(in.m_wDirection);
  if (in.m_wButtons & 1) {
    RequestSe(1);
    const int row = std::max(0, std::min(MenuCursor.Top()->m_Y, m_nItems - 1));
    MenuCursor.Push(0);
    m_nStep = 0;
    // The phase is the item id counted from kMenuPhaseSaveSlot, so item ids and the phases after
    // it must keep the same order. Push gives the sub-phase its own cursor level, which BackToMenu
    // pops.
    m_nPhase = m_aItems[row] + kMenuPhaseSaveSlot;
    return 1;
  }
  if (in.m_wButtons & 2) {
    RequestSe(2);
    m_nStep = 0;
    // Nothing was pushed, so the back phase needs no pop.
    m_nPhase = kMenuPhaseBack;
    return 1;
  }
  const cCursorMark mark = Mark(64);
  DrawMenu(&mark);
  return 1;
}

void cWorldMapMenuScene::BackToMenu() {
  MenuCursor.Pop(1);
  m_nStep = 0;
  m_nPhase = kMenuPhaseMenu;
}

int cWorldMapMenuScene::PhaseSaveSlot() {
  cInput& in = Input.At(0);
  if (m_nStep == 0) {
    *MenuCursor.Top() = cCursor();
    MenuCursor.Top()->m_Y = PlayData.m_nSlot;
    LoadSlotHeaders(StorySlots);
    m_nSlotRows = std::min(StorySlots.Size(), int(kSlotRows));
    m_nSlotTop = std::max(PlayData.m_nSlot, 0);
    m_nStep = 1;
  }
  if (m_nStep == 1) {
    MenuCursor.MoveList(in.m_wDirection, 1, &m_nSlotTop, kSlotY, 16, kSlotX, m_nSlotRows, StorySlots.Size(), 1);
    MapCursorSound(in.m_wDirection);
    if (in.m_wButtons & 1) {
      RequestSe(1);
      MenuCursor.Push(0);
      // The yes/no box starts on row 1, and only row 0 saves, so confirming without moving saves
      // nothing.
      MenuCursor.Top()->m_Y = 1;
      m_nStep = 2;
      return 1;
    }
    if (in.m_wButtons & 2) {
      RequestSe(2);
      BackToMenu();
      return 1;
    }
    // The slot list with only its own cursor.
    DrawBox(1, -1, 0, 0, 0, 1);
    return 1;
  }
  const int buttons = MoveInBox(12, kSaveBoxY);
  if (buttons & 3) {
    if (buttons & 2) {
      RequestSe(2);
    } else if (MenuCursor.Top()->m_Y == 0) {
      // The slot is the row of the list cursor one level below the box.
      const int slot = MenuCursor.Below() ? MenuCursor.Below()->m_Y : 0;
      // The file holds the slot it is saved to; a failed save keeps the
      // slot in use as it was.
      const int old_slot = PlayData.m_nSlot;
      PlayData.m_nSlot = slot;
      if (SaveStory(slot)) {
        RequestSe(5);
      } else {
        PlayData.m_nSlot = old_slot;
      }
    } else {
      RequestSe(1);
    }
    // Either button closes the box and returns to the list.
    MenuCursor.Pop(1);
    m_nStep = 1;
    return 1;
  }
  // Two terms from 12 with the chosen slot marked under the box cursor.
  DrawBox(1, 12, 2, 1, kSaveBoxY, 2);
  return 1;
}

int cWorldMapMenuScene::PhaseAutoSave() {
  if (m_nStep == 0) {
    *MenuCursor.Top() = cCursor();
    // Row 0 means on; the cursor starts on the current setting.
    MenuCursor.Top()->m_Y = PlayData.m_bAutoSave ? 0 : 1;
    // With no slot in use (-1), step 2 only shows a notice.
    m_nStep = PlayData.m_nSlot != -1 ? 1 : 2;
  }
  if (m_nStep == 1) {
    const int buttons = MoveInBox(14, kAutoBoxY);
    if (buttons & 3) {
      if (buttons & 1) {
        if (MenuCursor.Top()->m_Y == 0) {
          // Switched on only when the save it makes at once succeeds.
          const int was_on = PlayData.m_bAutoSave;
          PlayData.m_bAutoSave = 1;
          if (SaveStory(PlayData.m_nSlot)) {
            RequestSe(1);
          } else {
            PlayData.m_bAutoSave = was_on;
          }
        } else {
          RequestSe(1);
          PlayData.m_bAutoSave = 0;
        }
      } else {
        RequestSe(2);
      }
      BackToMenu();
      return 1;
    }
    DrawBox(0, 14, 2, 1, kAutoBoxY, 1);
    return 1;
  }
  // Step 2: either button closes the notice, with sound 1 or 2.
  const int buttons = Input.At(0).m_wButtons;
  if (buttons & 3) {
    RequestSe(buttons & 1 ? 1 : 2);
    BackToMenu();
    return 1;
  }
  // One term, no marker and no cursor.
  DrawBox(0, 16, 1, 0, kNoSlotBoxY, 0);
  return 1;
}

int cWorldMapMenuScene::PhaseBack() {
  m_nStep = 0;
  SceneManager.m_nNextScene = kSceneWorldMap;
  m_nPhase = kMenuPhaseFadeOut;
  return 1;
}

int cWorldMapMenuScene::PhaseToTitle() {
  if (m_nStep == 0) {
    *MenuCursor.Top() = cCursor();
    // Starts on row 1, so confirming without moving stays in the menu.
    MenuCursor.Top()->m_Y = 1;
    m_nStep = 1;
  }
  const int buttons = MoveInBox(17, kTitleBoxY);
  if (buttons & 1) {
    RequestSe(1);
    if (MenuCursor.Top()->m_Y == 0) {
      SceneManager.m_nNextScene = kSceneTitle;
      m_nPhase = kMenuPhaseFadeOut;
    } else {
      BackToMenu();
    }
    return 1;
  }
  if (buttons & 2) {
    RequestSe(2);
    BackToMenu();
    return 1;
  }
  DrawBox(0, 17, 2, 1, kTitleBoxY, 1);
  return 1;
}

int cWorldMapMenuScene::FadeOut() {
  // The menu is drawn without a cursor until the fade ends.
  DrawMenu(nullptr);
  if (!PlayFadeOut(SceneManager.m_nFadeStep)) return 1;
  return LeaveScene(kSceneWorldMapMenu);
}
