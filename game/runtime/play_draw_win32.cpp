// Drawing of a play frame: the first background layer, the block cells in
// view, the items and characters, the hero, and what the phases put on top
// (start banners, pause menu, menu after a miss, game over). Every
// character and item is drawn as the cell of its graphic number on its
// sheet: blocks and items by column = number div 15 and row = number mod
// 15 (item columns are two frames wide); characters 15 to a sheet pair, one
// row each, frame 0.
#include "game/data/game_globals_win32.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_effect.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/scene_frame.h"
#include "game/runtime/stage_objects.h"

namespace {
enum {
  kPlaySheetBlock = 2,
  kPlaySheetChara = 4,
  kPlaySheetItem = 40,
  kPlaySheetAccessory = 49,
  kPlaySheetWord = 51,
  kPlayBack1 = 55
};

void DrawCell(DDSURFACEDATA* back, int sheet, int number, int x, int y, int column_width = 32) {
  if (number <= 0) return;
  DDBltFast(back, x, y, 32, 32, &SystemSurfaces[sheet], (number / 15) * column_width, (number % 15) * 32, 1);
}

void DrawChara(DDSURFACEDATA* back, const cEdChara& def, int x, int y) {
  const int n = def.m_GraphicNo - 1;
  if (n < 0 || n >= 120) return;
  const int sheet = kPlaySheetChara + 2 * (n / 15) + (def.m_FaceRight ? 1 : 0);
  DDBltFast(back, x, y, 32, 32, &SystemSurfaces[sheet], 0, (n % 15) * 32, 1);
}

void DrawMenu(DDSURFACEDATA* back, int first, int count) {
  const int x = CalcSysTextMenuX(320, first, count, 1);
  DrawSysTextMenu(x, 272, first, count, 1);
  if (MenuCursor.Top())
    DDBltFast(back, x, 272 + 16 * MenuCursor.Top()->m_Y, 16, 16, &SystemSurfaces[kPlaySheetAccessory], 64, 0,
              1);
}
}  // namespace

void cPlayScene::Draw(int, int, int, int) {
  if (!Display.bInitialized) return;
  CycleColorAnimation();
  DDSURFACEDATA* back = &Display.BackBuffer;
  const cEdStage& stage = LoadedStage;
  // Background: the first layer, a colour or a picture; colour 16 without one.
  int fill = 16;
  bool picture = false;
  if (stage.m_vBackgrounds.Size() > 0 && stage.m_vBackgrounds[0].m_bShowAtStart) {
    if (stage.m_vBackgrounds[0].m_bUseColor)
      fill = stage.m_vBackgrounds[0].m_nColor;
    else
      picture = SystemSurfaces[kPlayBack1].lpDT || SystemSurfaces[kPlayBack1].lpDDS;
  }
  if (picture)
    DDBltFast(back, 0, 0, 640, 480, &SystemSurfaces[kPlayBack1], 0, 0, 0);
  else
    DDFillSurface(back, (uint32_t)fill);
  // Blocks in view.
  const int vx = (int)m_ScrollX.m_dPos, vy = (int)m_ScrollY.m_dPos;
  const int shift = m_ScrollX.m_nShift;
  for (int cy = vy >> 5; cy <= (vy + 480) >> 5; ++cy) {
    if (cy < 0 || cy >= m_ScrollY.m_nCells) continue;
    for (int cx = vx >> 5; cx <= (vx + 640) >> 5; ++cx) {
      if (cx < 0 || cx >= m_ScrollX.m_nCells) continue;
      const int key = cx + (cy << shift);
      if (!StageBlocks.InRange(key)) continue;
      const cBlockCell& cell = StageBlocks[key];
      if (cell.m_nGraphic && !cell.m_Block.m_Transparent)
        DrawCell(back, kPlaySheetBlock, cell.m_nGraphic, cx * 32 - vx, cy * 32 - vy);
    }
  }
  for (const cItem& item : ItemList)
    if (!item.m_Def.m_Transparent)
      DrawCell(back, kPlaySheetItem, item.m_Def.m_GraphicNo, (int)item.m_dX - vx, (int)item.m_dY - vy, 64);
  for (const cChara& c : CharaList)
    if (!c.m_Def.m_Transparent) DrawChara(back, c.m_Def, (int)c.m_dX - vx, (int)c.m_dY - vy);
  if (Player.Size() > 0) {
    const cHero& hero = Player[P1];
    if (!hero.m_bDying || (m_nDeathFrames / 4) % 2 == 0)
      DrawChara(back, hero.m_Def, (int)hero.m_dX - vx, (int)hero.m_dY - vy);
  }
  // What the phases put on top.
  DDSURFACEDATA* word = &SystemSurfaces[kPlaySheetWord];
  switch (m_nPhase) {
    case kPhaseReady:
      if (SceneManager.m_nGameMode == kGameReplay) {
        if (m_nBanner > 0 && m_nBanner < kBannerFrames) DDBltFast(back, 256, 224, 128, 32, word, 0, 32, 1);
      } else if (m_nBanner > 0 && m_nBanner < kBannerFrames) {
        DDBltFast(back, 256, 224, 128, 32, word, 0, 0, 1);
        DDDrawNumber(back, 384, 224, 32, 32, word, 0, 160, 1, PlayData.m_nStageNo, 1, 0);
      } else if (m_nBanner2 > 0 && m_nBanner2 < kBannerFrames) {
        DDBltFast(back, 280, 224, 80, 32, word, 0, 192, 1);
      }
      break;
    case kPhasePause:
      DrawMenu(back, 19, m_nMenuEntries);
      break;
    case kPhaseMissMenu:
      DrawMenu(back, 22, 2);
      break;
    case kPhaseGameOver:
      if (stage.m_bShowGameOver) DDBltFast(back, 248, 224, 144, 32, word, 0, 96, 1);
      break;
    default:
      break;
  }
}
