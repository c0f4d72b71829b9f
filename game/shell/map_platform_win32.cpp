// The world map, its menu and the stage select drawn on Windows.
#include <windows.h>

#include <cstring>

#include "game/data/game_globals_win32.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_display_win32.h"
#include "game/platform/dd_effect.h"
#include "game/platform/ds_sound.h"
#include "game/runtime/scene_frame.h"
#include "game/shell/map_platform.h"
#include "game/shell/ranking_draw_win32.h"
#include "game/shell/slot_list_draw_win32.h"

namespace {
// The five System surfaces the world map loads and releases together, its back image first;
// kWorldSurfaceCount must match this table's length.
const int kWorldSurfaces[] = {kSurfWorldBack, kSurfWorldChip, kSurfWorldEvent, kSurfAccessory, kSurfWindow};
const int kWorldSurfaceCount = 5;
// The ranking panel's place and size on the back buffer: 367 + 272 = 639 and 64 + 352 = 416, so it
// lies inside the 640 x 480 screen.
enum { kPanelX = 367, kPanelY = 64, kPanelW = 272, kPanelH = 352 };

DDSURFACEDATA* Back() { return &Display.BackBuffer; }
// The scene's work surface: the ranking panel or the stage select screen.
DDSURFACEDATA* WorkSurface() { return SceneSurfaces.empty() ? nullptr : &SceneSurfaces[0]; }

// A mark of size 0 or less draws nothing; otherwise a square of m_nSize from its source cell of
// the Accessory bitmap.
void DrawMark(const cCursorMark& mark) {
  if (mark.m_nSize <= 0) return;
  DDBltFast(Back(), mark.m_nX, mark.m_nY, mark.m_nSize, mark.m_nSize, &SystemSurfaces[kSurfAccessory],
            mark.m_nSrcX, mark.m_nSrcY, 1);
}

void DrawTextBox(const cTextBox& box) {
  if (!box.m_bShow) return;
  Fonts[1].DrawBox(Back(), box.m_nX, box.m_nY, box.m_nWidth, box.m_nHeight, box.m_strText.c_str(), 0);
}

// The menu surfaces held before are released first, so the new surface takes their place in
// SceneSurfaces and WorkSurface returns it; 0 when it cannot be created.
int CreateWork(int width, int height) {
  FrontReleaseMenuSurfaces();
  return DDCreateListSurface(SceneSurfaces, SceneSurfaceDescs, width, height, 1, 0) ? 1 : 0;
}

}  // namespace

// A non-empty back_image replaces the back row's file name, cut to kSurfacePathSize - 1 characters
// and terminated; an empty one keeps whatever name the row already has, an earlier replacement
// included.
int WorldLoadSurfaces(const std::string& back_image) {
  if (!back_image.empty()) {
    char* name = SystemSurfaceDescs[kSurfWorldBack].szName;
    std::strncpy(name, back_image.c_str(), kSurfacePathSize - 1);
    name[kSurfacePathSize - 1] = 0;
  }
  return DDLoadSurfaces(SystemSurfaces, kWorldSurfaces, kWorldSurfaceCount) ? 1 : 0;
}

void WorldReleaseSurfaces() {
  for (int row : kWorldSurfaces) DDReleaseSurface(&SystemSurfaces[row]);
}

// Clearing bRecreated here keeps WorldDrawFrame from drawing the panel again on the next frame;
// the panel is filled with colour 0 and the ranking is drawn at its origin.
void WorldRedrawRankingPanel() {
  DDSURFACEDATA* panel = WorkSurface();
  if (!panel) return;
  if (panel->lpDT) panel->lpDT->bRecreated = 0;
  DDFillSurface(panel, 0);
  DrawRankingData(RankingData, panel, 0, 0, PlayData.m_nRankGenre, -1);
}

int WorldCreateRankingPanel() {
  if (!CreateWork(kPanelW, kPanelH)) return 0;
  WorldRedrawRankingPanel();
  return 1;
}

void WorldReleaseRankingPanel() { FrontReleaseMenuSurfaces(); }

void MapCursorSound(unsigned direction) { DS_PlayCursorSound(direction, 3, 0); }

// Layers are drawn in this order, each over the last: colour, back image, chips, events, walker,
// lives box, ranking panel, name and score, window, marker.
void WorldDrawFrame(const cWorldMapFrame& frame) {
  DDSURFACEDATA* back = Back();
  const cEdWorldMap& map = WorldMapData;
  DDFillSurface(back, DWORD(map.m_nBackColor));
  if (frame.m_bBackImage)
    DDBltFast(back, frame.m_nBackDestX, frame.m_nBackDestY, 640, 480, &SystemSurfaces[kSurfWorldBack],
              frame.m_nBackSrcX, frame.m_nBackSrcY, 0);
  // 20 columns by 15 rows of 32-pixel cells fill the 640 x 480 screen; cells outside the map and
  // chip numbers out of range leave the background colour.
  for (int row = 0; row < 15; ++row)
    for (int column = 0; column < 20; ++column) {
      const int x = frame.m_nViewX + column, y = frame.m_nViewY + row;
      if (x < 0 || y < 0 || x >= map.m_nWidth || y >= map.m_nHeight) continue;
      const int chip = map.GetCell(x, y);
      if (!map.m_Chips.InRange(chip)) continue;
      const int g = map.m_Chips[chip].m_nGraphic;
      // The chip sheet is 5 cells wide: graphic 7 is read from column 2, row 1, that is (64, 32).
      DDBltFast(back, column * 32, row * 32, 32, 32, &SystemSurfaces[kSurfWorldChip], (g % 5) * 32, (g / 5) * 32, 1);
    }
  for (const cWorldEventMark& e : frame.m_Events)
    DDBltFast(back, e.m_nX, e.m_nY, 32, 32, &SystemSurfaces[kSurfWorldEvent], e.m_nSrcX, e.m_nSrcY, 1);
  // The walker always sits at (288, 224), the cell in column 9, row 7 of the view.
  DDBltFast(back, 288, 224, 32, 32, &SystemSurfaces[kSurfAccessory], frame.m_nWalkerSrcX, frame.m_nWalkerSrcY, 1);
  if (frame.m_Lives.m_bShow) {
    const cTextBox& lives = frame.m_Lives;
    Fonts[1].DrawFrame(back, lives.m_nX, lives.m_nY, lives.m_nWidth, lives.m_nHeight);
    DDBltFast(back, lives.m_nX, 19, 16, 16, &SystemSurfaces[kSurfAccessory], 0, 48, 1);
    Fonts[1].Draw(back, lives.m_nX + 16, 19, lives.m_strText.c_str(), 0);
  }
  if (frame.m_bRanking) {
    DDSURFACEDATA* panel = WorkSurface();
    // A panel whose surface came back recreated is drawn again before it is copied.
    if (panel && panel->lpDT && panel->lpDT->bRecreated) WorldRedrawRankingPanel();
    if (panel) DDBltFast(back, kPanelX, kPanelY, kPanelW, kPanelH, panel, 0, 0, 1);
  }
  DrawTextBox(frame.m_Name);
  DrawTextBox(frame.m_Score);
  if (frame.m_bWindow) DrawSysTextMenu(frame.m_nWindowX, 260, 10, 2, 1);
  if (frame.m_bMark)
    DDBltFast(back, frame.m_nMarkX, frame.m_nMarkY, 16, 16, &SystemSurfaces[kSurfAccessory], 64, 0, 1);
  CycleColorAnimation();
}

void MapMenuDraw(const cMapMenuFrame& frame) {
  DDSURFACEDATA* back = Back();
  DDFillSurface(back, 16);
  if (frame.m_bMenu) {
    // The box is 16 pixels high per row, and each row's text starts at x 280, 16 pixels below the
    // last: row 2 at y 224.
    DDBltFramed(back, 264, 192, frame.m_nBoxWidth, 16 * frame.m_nRows, &SystemSurfaces[kSurfWindow], 1, 240);
    for (int r = 0; r < frame.m_nRows; ++r) Fonts[1].Draw(back, 280, 192 + 16 * r, frame.m_strTexts[r].c_str(), 0);
    DrawTextBox(frame.m_Total);
    CycleColorAnimation();
  }
  if (frame.m_bSlots) DrawSlotList(back, 152, 160, StorySlots, frame.m_nSlotTop, frame.m_nSlotRows);
  if (frame.m_nBoxFirst >= 0)
    DrawSysTextMenu(frame.m_nBoxX, frame.m_nBoxY, frame.m_nBoxFirst, frame.m_nBoxCount, frame.m_nBoxMarker);
  for (int i = 0; i < frame.m_nMarks; ++i) DrawMark(frame.m_Marks[i]);
}

void SelectRedrawScreen(const cStageSelectScreen& s) {
  DDSURFACEDATA* surface = WorkSurface();
  if (!surface) return;
  if (surface->lpDT) surface->lpDT->bRecreated = 0;
  DDFillSurface(surface, 16);
  Fonts[3].DrawFrame(surface, 1, 1, 638, 478);
  Fonts[3].Draw(surface, s.m_nHeadingX, 32, s.m_strHeading.c_str(), 0);
  if (s.m_Total.m_bShow) Fonts[1].Draw(surface, s.m_Total.m_nX, s.m_Total.m_nY, s.m_Total.m_strText.c_str(), 0);
  if (!s.m_strHeader.empty()) Fonts[3].Draw(surface, 32, 132, s.m_strHeader.c_str(), 0);
  // At most 10 rows, the size of the row arrays; row i sits at y 164 + 32 * i, so row 2 is at 228.
  for (int i = 0; i < s.m_nRows && i < 10; ++i) {
    const int y = 164 + 32 * i;
    Fonts[3].Draw(surface, 64, y, s.m_strRows[i].c_str(), 0);
    if (s.m_bCleared[i]) DDBltFast(surface, s.m_nClearX, y, 32, 32, &SystemSurfaces[kSurfAccessory], 96, 0, 1);
    if (!s.m_strBest[i].empty()) Fonts[3].Draw(surface, s.m_nBestX, y, s.m_strBest[i].c_str(), 0);
  }
  if (s.m_bRanking) DrawRankingData(RankingData, surface, 292, 108, s.m_nGenre, -1);
}

int SelectCreateScreen(const cStageSelectScreen& screen) {
  if (!CreateWork(640, 480)) return 0;
  SelectRedrawScreen(screen);
  return 1;
}

// The work surface is copied over the whole screen, redrawn first when it was recreated, and the
// cursor mark goes on top.
void SelectDraw(const cStageSelectScreen& screen, const cCursorMark& cursor) {
  DDSURFACEDATA* surface = WorkSurface();
  if (surface && surface->lpDT && surface->lpDT->bRecreated) SelectRedrawScreen(screen);
  if (surface) DDBltFast(Back(), 0, 0, 640, 480, surface, 0, 0, 0);
  CycleColorAnimation();
  DrawMark(cursor);
}

// On Windows no frame is recorded, so these return frames that keep their default values.
const cWorldMapFrame& LastWorldFrame() {
  static cWorldMapFrame frame;
  return frame;
}
const cMapMenuFrame& LastMapMenuFrame() {
  static cMapMenuFrame frame;
  return frame;
}
const cStageSelectScreen& LastSelectScreen() {
  static cStageSelectScreen screen;
  return screen;
}
