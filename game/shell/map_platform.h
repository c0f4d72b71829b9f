// What the world map, its menu and the stage select ask of the display.
// The scenes work out what goes where (portable) into the frame records
// below; map_platform_win32.cpp draws them, map_platform_native.cpp keeps
// the last of each for the tests.
#pragma once
#include <string>
#include <vector>

#include "game/shell/front_platform.h"

enum { kSurfWorldChip = 52, kSurfWorldEvent = 53, kSurfWorldBack = 54 };

// One placed event as drawn: screen position and its cell of
// bmp\WorldEvent.bmp.
struct cWorldEventMark {
  int m_nX = 0, m_nY = 0, m_nSrcX = 0, m_nSrcY = 0;
};

// A text in a box of the second font.
struct cTextBox {
  int m_bShow = 0;
  int m_nX = 0, m_nY = 0, m_nWidth = 0, m_nHeight = 16;
  std::string m_strText;
};

// One frame of the world map.
struct cWorldMapFrame {
  int m_nViewX = 0, m_nViewY = 0;              // cell at the top-left corner
  int m_bBackImage = 0;                        // bmp\WorldBack.bmp over the colour:
  int m_nBackSrcX = 0, m_nBackSrcY = 0;        // its 640 x 480 window from here
  int m_nBackDestX = 0, m_nBackDestY = 0;      // to here
  int m_nWalkerSrcX = 0, m_nWalkerSrcY = 64;   // the walker's cell of bmp\Accessory.bmp
  std::vector<cWorldEventMark> m_Events;       // events with an active page
  cTextBox m_Lives;                            // frame box; icon at (x, 19), text at (x + 16, 19)
  cTextBox m_Name, m_Score;                    // world name and best score
  int m_bRanking = 0;                          // the ranking panel at (367, 64)
  int m_bWindow = 0, m_nWindowX = 0;           // System texts 10, 11 with marker at (x, 260)
  int m_bMark = 0, m_nMarkX = 0, m_nMarkY = 0; // the window's marker
};

// The world-map menu screen.
struct cMapMenuFrame {
  int m_bMenu = 0;  // the menu box and its texts
  int m_nRows = 0, m_nBoxWidth = 0;
  std::string m_strTexts[4];
  cTextBox m_Total;                      // the total-score line
  int m_bSlots = 0, m_nSlotTop = 0, m_nSlotRows = 0;  // the slot list at (152, 160)
  int m_nBoxFirst = -1, m_nBoxCount = 0, m_nBoxMarker = 0, m_nBoxX = 0, m_nBoxY = 0;  // terms box
  int m_nMarks = 0;
  cCursorMark m_Marks[2];
};

// The stage select's screen surface.
struct cStageSelectScreen {
  std::string m_strHeading;
  int m_nHeadingX = 0;
  cTextBox m_Total;         // "%s%d" of term 4, second font at y 88
  std::string m_strHeader;  // the best-score column heading at (32, 132), or empty
  int m_nRows = 0;
  std::string m_strRows[10];
  int m_bCleared[10] = {};
  int m_nClearX = 0;
  std::string m_strBest[10];  // empty: none
  int m_nBestX = 0;
  int m_bRanking = 0, m_nGenre = 0;  // the ranking of the world under the cursor at (292, 108)
};

// The world map's bitmaps: bmp\WorldBack.bmp renamed after back_image
// (when not empty), the chips, the events, Accessory and Window. 0 when
// one cannot be loaded.
int WorldLoadSurfaces(const std::string& back_image);
void WorldReleaseSurfaces();
// The 272 x 352 ranking panel: created and drawn (0 when it cannot be), drawn again, released.
int WorldCreateRankingPanel();
void WorldRedrawRankingPanel();
void WorldReleaseRankingPanel();
// The cursor sound for a direction on either axis (the walker, lists).
void MapCursorSound(unsigned direction);
// Draws a frame of the world map into the back buffer.
void WorldDrawFrame(const cWorldMapFrame& frame);
// The world-map menu and the stage select.
void MapMenuDraw(const cMapMenuFrame& frame);
int SelectCreateScreen(const cStageSelectScreen& screen);
void SelectRedrawScreen(const cStageSelectScreen& screen);
void SelectDraw(const cStageSelectScreen& screen, const cCursorMark& cursor);

// Tests (native): the last frames drawn.
const cWorldMapFrame& LastWorldFrame();
const cMapMenuFrame& LastMapMenuFrame();
const cStageSelectScreen& LastSelectScreen();
