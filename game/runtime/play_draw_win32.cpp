// The Windows drawing of a play frame's steps (play_draw.cpp orders them):
// the background layers, the block cells, the sight mask and the status
// window come from the play scene's own drawing (through
// look_platform_win32.cpp); here the items and characters, the hero
// (blinking while it dies), the footer text and what the phases put on top (start banners,
// pause menu, menu after a miss, game over). Every object at its screen
// rectangle and facing from the cell GetGraphicSource chooses (items with
// their two-frame animation, stretched when enlarged, and their marks;
// characters with the blinking icon of a carried item; characters:
// graphic n on row n mod 15 of sheet pair n div 15, frame 0 for now).
#include "game/data/game_globals_win32.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_effect.h"
#include "game/runtime/graphic_source.h"
#include "game/runtime/hero.h"
#include "game/runtime/look_platform.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/scene_frame.h"
#include "game/runtime/stage_objects.h"

void DrawCharaPicture(DDSURFACEDATA* back, cCharaBase& c, int e);
void DrawCharaBars(DDSURFACEDATA* back, cCharaBase& c);
void DrawHitDisplay(DDSURFACEDATA* back, cHero& hero, int frozen);

namespace {
enum {
  kPlaySheetMark = 43,
  kPlaySheetMark2 = 44,
  kPlaySheetAccessory = 49,
  kPlaySheetWord = 51,
};

// The surface of a source's number, or null when the table has none.
DDSURFACEDATA* SourceSurface(int table, int number) { return GraphicSurface(table, number); }

void DrawMenu(DDSURFACEDATA* back, int first, int count) {
  const int x = CalcSysTextMenuX(320, first, count, 1);
  DrawSysTextMenu(x, 272, first, count, 1);
  if (MenuCursor.Top())
    DDBltFast(back, x, 272 + 16 * MenuCursor.Top()->m_Y, 16, 16, &SystemSurfaces[kPlaySheetAccessory], 64, 0,
              1);
}
}  // namespace

void DrawGraphicIcon(DDSURFACEDATA* target, int x, int y, int kind, int n, int frame) {
  cIconSource icon;
  if (!GraphicIconSource(kind, n, frame, &icon)) return;
  DDSURFACEDATA* sheet = SourceSurface(icon.m_nTable, icon.m_nSurface);
  if (!sheet) return;
  if (icon.m_bStretch)
    DDBlt(target, x, y, 16, 16, sheet, icon.m_nX, icon.m_nY, icon.m_nW, icon.m_nH, 1);
  else
    DDBltFast(target, x, y, 16, 16, sheet, icon.m_nX, icon.m_nY, 1);
}

void cItem::Draw(DDSURFACEDATA* target, int frozen) {
  if (m_Def.m_Transparent) return;
  const int e = DrawFrame(frozen);
  const cGraphicSource src =
      GetGraphicSource(kObjectClassItem, m_Def.m_GraphicKind, m_nGraphicNo, m_Def.m_Frame, this, e);
  const int scale = m_Def.m_Giant > 1 ? m_Def.m_Giant : 1;
  const int x = m_rcScreen[0], y = m_rcScreen[1];
  if (src.HasSurface()) {
    const int q = src.m_bGiant ? src.m_nGiantSize : 1;
    if ((!src.m_bGiant && scale > 1) || (src.m_bGiant && scale != q)) {
      if (DDSURFACEDATA* sheet = SourceSurface(src.m_nTable, src.m_nSurface[1]))
        DDBlt(target, x, y, m_nGfxW, m_nGfxH, sheet, src.m_nX, src.m_nY, m_nBaseGfxW * q, m_nBaseGfxH * q, 1);
    } else if (DDSURFACEDATA* sheet = SourceSurface(src.m_nTable, src.m_nSurface[0])) {
      DDBltFast(target, x, y, m_nGfxW, m_nGfxH, sheet, src.m_nX, src.m_nY, 1);
    }
  }
  if (m_Def.m_MarkShow != 1) return;
  const int m = m_Def.m_MarkNo, mx = (m / 15) * 32, my = (m % 15) * 32;
  if (scale > 1)
    DDBlt(target, x, y, m_nGfxW, m_nGfxH, &SystemSurfaces[kPlaySheetMark2], mx, my, m_nBaseGfxW, m_nBaseGfxH,
          1);
  else
    DDBltFast(target, x, y, 32, 32, &SystemSurfaces[kPlaySheetMark], mx, my, 1);
}

void cChara::DrawItemIcon(DDSURFACEDATA* target, int frozen) {
  int x, y;
  if (!StepItemIcon(frozen, &x, &y)) return;
  DrawGraphicIcon(target, x, y, m_Item.m_Def.m_GraphicKind, m_Item.m_nGraphicNo, m_Item.m_Def.m_Frame);
}

namespace {
DDSURFACEDATA* Back() { return Display.bInitialized ? &Display.BackBuffer : nullptr; }
}  // namespace

void PlayDrawBegin(int screen_effect) {
  // A running screen effect reads the frame back: Direct3D draws it into
  // the virtual back buffer.
  LookUseVirtualFrame(screen_effect);
  // Same-size blits between system-memory surfaces: our own copies until
  // the frame is presented.
  DDBeginBlitRun();
}

void PlayDrawLayers(int front, int) {
  if (Back() && PlayScene) PlayScene->DrawBackground(front);
}


void PlayDrawBlocks(int front) {
  if (Back() && PlayScene) PlayScene->DrawBlocks(front);
}

void PlayDrawHero(cHero& hero, int frozen) {
  DDSURFACEDATA* back = Back();
  if (!back) return;
  DrawCharaPicture(back, hero, hero.m_nPickedFrame);
  DrawHitDisplay(back, hero, frozen);
  DrawCharaBars(back, hero);
}

void PlayDrawDying(cCharaBase& chara, int) {
  // Through its death effect's handler, without an animation frame.
  if (DDSURFACEDATA* back = Back()) DrawCharaPicture(back, chara, 0);
}

void PlayDrawItem(cItem& item, int frozen) {
  if (DDSURFACEDATA* back = Back()) item.Draw(back, frozen);
}

void PlayDrawChara(cChara& c, int frozen) {
  DDSURFACEDATA* back = Back();
  if (!back) return;
  DrawCharaPicture(back, c, c.m_nPickedFrame);
  DrawCharaBars(back, c);
  c.DrawItemIcon(back, frozen);
}

void PlayDrawBars(cCharaBase& chara) {
  if (DDSURFACEDATA* back = Back()) DrawCharaBars(back, chara);
}

void PlayDrawSight(cHero& hero) {
  if (Back()) hero.DrawSightMask();
}
void PlayDrawStatus(int warning_sound) {
  if (!Back() || !PlayScene) return;
  PlayScene->DrawHud();
  PlayScene->DrawTimer(warning_sound);
}

void PlayDrawFooter(int text) {
  DDSURFACEDATA* back = Back();
  if (!back || !SystemData.m_vTerm.InRange(text)) return;
  const std::string& t = SystemData.m_vTerm[text];
  Fonts[0].Draw(back, 320 - 8 * (int)t.size(), 456, t.c_str(), 0);
}

void PlayDrawPhase() {
  DDSURFACEDATA* back = Back();
  if (!back || !PlayScene) return;
  const cPlayScene& scene = *PlayScene;
  DDSURFACEDATA* word = &SystemSurfaces[kPlaySheetWord];
  switch (scene.m_nPhase) {
    case kPhaseReady:
      if (SceneManager.m_nGameMode == kGameReplay) {
        if (scene.m_nBanner > 0 && scene.m_nBanner < kBannerFrames)
          DDBltFast(back, 256, 224, 128, 32, word, 0, 32, 1);
      } else if (scene.m_nBanner > 0 && scene.m_nBanner < kBannerFrames) {
        DDBltFast(back, 256, 224, 128, 32, word, 0, 0, 1);
        DDDrawNumber(back, 384, 224, 32, 32, word, 0, 160, 1, PlayData.m_nStageNo, 1, 0);
      } else if (scene.m_nBanner2 > 0 && scene.m_nBanner2 < kBannerFrames) {
        DDBltFast(back, 280, 224, 80, 32, word, 0, 192, 1);
      }
      break;
    case kPhasePause:
      DrawMenu(back, 19, scene.m_nMenuEntries);
      break;
    case kPhaseMissMenu:
      DrawMenu(back, 22, 2);
      break;
    case kPhaseGameOver:
      if (LoadedStage.m_bShowGameOver) DDBltFast(back, 248, 224, 144, 32, word, 0, 96, 1);
      break;
    default:
      break;
  }
}

void PlayDrawEnd() {
  if (Display.bInitialized) CycleColorAnimation();
}
