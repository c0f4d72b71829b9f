// The order in which a play frame is drawn: layers, blocks and pictures
// behind, the objects (by Z layer when the stage asks for it), what lies in
// front, effects, texts, the screen effect, the status display, the
// footer and the screen colour. A dying character whose death animation
// has ended leaves the stage in the frame that draws its end, in whatever
// phase or thread; the end of the hero's dying wait leads to a retry, the
// miss menu or game over. What each step draws goes through
// play_platform.h.
#include "common/log.h"
#include "game/data/game_globals.h"
#include "game/platform/game_common.h"
#include "game/runtime/chara.h"
#include "game/runtime/chara_draw.h"
#include "game/runtime/hero.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/shot.h"
#include "game/runtime/stage_objects.h"

namespace {
// Drawn frames of the hero's dying wait without a death effect.
enum { kHeroDyingFrames = 60, kZLayers = 8 };

// One frame of a living character's effect (a plain one never ends).
void StepEffect(cCharaBase& c, int frozen) {
  if (frozen || !c.m_Effect.Running()) return;
  if (StepCharaEffectState(c.m_Effect)) c.m_Effect.m_nIndex = 0;
}
}  // namespace

int cCharaBase::DrawDying(int frozen) {
  if (m_Effect.Running() && m_Effect.Kind() != 0) {
    PlayDrawDying(*this, frozen);
    if (frozen || !StepCharaEffectState(m_Effect)) return 0;
    m_Effect.m_nIndex = 0;
    // The hero's wait is counted from the end of its effect.
    return m_nCtrl != 0;
  }
  if (m_nCtrl != 0) return 1;
  PlayDrawDying(*this, frozen);
  if (!frozen) ++m_nDyingFrames;
  return m_nDyingFrames >= kHeroDyingFrames;
}

int DrawChara(cChara& c, int frozen) {
  if (c.m_bDying) {
    c.UpdateScreenRect();
    return c.DrawDying(frozen);
  }
  if (c.m_bOnScreen) {
    c.UpdateScreenRect();
    if (c.m_Def.m_Transparent) {
      // Unseen, its animations and effect go on even in frozen frames (so
      // the flows' animation players step and end); its bars still show.
      c.m_nPickedFrame = c.PickFrame(0);
      StepEffect(c, 0);
      PlayDrawBars(c);
      return 0;
    }
    c.m_nPickedFrame = c.PickFrame(frozen);
    if (c.m_bHidden) {
      StepEffect(c, 0);
    } else {
      PlayDrawChara(c, frozen);
      StepEffect(c, frozen);
    }
    return 0;
  }
  if (c.m_bActing) {
    // Out of view but acting: the same steps without drawing, or the
    // animation cues of its flows would pile up players.
    c.UpdateScreenRect();
    c.m_nPickedFrame = c.PickFrame(0);
    StepEffect(c, 0);
  }
  return 0;
}

void cPlayScene::DrawHero(int frozen) {
  if (Player.Size() == 0) return;
  cHero& hero = Player[P1];
  hero.UpdateScreenRect();
  if (!hero.m_bDying) {
    hero.m_nPickedFrame = hero.PickFrame(frozen);
    if (hero.m_Def.m_Transparent || hero.m_bHidden) {
      StepEffect(hero, 0);
      return;
    }
    PlayDrawHero(hero, frozen);
    StepEffect(hero, frozen);
    return;
  }
  // The dying wait counts only in frames that step, so it ends in one of
  // them. The frozen frames that follow (the miss menu, game over, the pause
  // menu opened from them, the fade-out) draw the hero as it lies and
  // leave the phase alone: acting on the end again there would take a life
  // per frame, reset the miss menu, and put a fade-out that game over
  // started back to game over.
  if (!hero.DrawDying(frozen) || frozen) return;
  if (SceneManager.m_nGameMode == kGameReplay) {
    PlayData.RestoreStageStart(1, SceneManager.m_nPlayMode);
    SetStage(1, 1);
    m_nPhase = kPhaseReady;
    return;
  }
  if (!LoseLife(PlayData)) {
    m_nPhase = kPhaseGameOver;
    return;
  }
  PlayData.RestoreStageStart(0, SceneManager.m_nPlayMode);
  if (SceneManager.m_nPlayMode == kPlayStory && SystemData.m_bReturnToMap) {
    m_nStep = 0;
    m_nPhase = kPhaseMissMenu;
    return;
  }
  SetStage(1, 0);
  m_nPhase = kPhaseReady;
}

void cPlayScene::DrawObjects(int z, int frozen) {
  const bool all = z < 0;
  if (Player.Size() > 0 && (all || Player[P1].m_Def.m_Z == z)) {
    const int phase = m_nPhase;
    DrawHero(frozen);
    // The end of the dying wait set the stage up again: its objects are
    // drawn from the next frame on.
    if (m_nPhase != phase) return;
  }
  for (cItem& item : ItemList) {
    if (!item.m_bOnScreen || item.m_bHeld || (!all && item.m_Def.m_Z != z)) continue;
    item.UpdateScreenRect();
    PlayDrawItem(item, frozen);
  }
  for (auto it = CharaList.begin(); it != CharaList.end();) {
    if (!all && it->m_Def.m_Z != z) {
      ++it;
      continue;
    }
    if (DrawChara(*it, frozen))
      it = RemoveChara(it);
    else
      ++it;
  }
  DrawShots(all ? -1 : z, frozen);
}

void cPlayScene::Draw(int in_play, int frozen, int warning_sound, int footer) {
  m_bDrawn = 1;
  PlayDrawBegin(m_ScrEffect.Running());
  // Auto-scrolling layers move in every drawn frame, paused ones too.
  ScrollBackgrounds();
  const bool hide_stage = !in_play && m_nPhase == kPhasePause && SystemData.m_bHideOnPause;
  // Behind a view full of cells that hide what they cover, the layers
  // behind would not show.
  if (hide_stage || !BlocksHideView()) PlayDrawLayers(0, frozen);
  if (hide_stage) {
    PlayDrawLayers(1, frozen);
    ApplyScreenColor(frozen);
    // The pause menu still goes on top of the hidden stage.
    PlayDrawPhase();
    PlayDrawEnd();
    return;
  }
  DrawPictures(0, frozen);
  PlayDrawBlocks(0);
  if (LoadedStage.m_bUseZ) {
    for (int z = 0; z < kZLayers; ++z) DrawObjects(z, frozen);
  } else {
    DrawObjects(-1, frozen);
  }
  PlayDrawLayers(1, frozen);
  PlayDrawBlocks(1);
  if (Player.Size() > 0 && Player[P1].m_Def.m_SightShape != 0) PlayDrawSight(Player[P1]);
  DrawPictures(1, frozen);
  DrawEffects(frozen);
  DrawTexts(frozen);
  RunScreenEffect(frozen);
  PlayDrawStatus(warning_sound);
  int text = 0;
  if (footer) text = (TestPlayMode && SingleStage) ? 26 : TestPlayMode ? 25 : 0;
  if (text) PlayDrawFooter(text);
  // The palette cycling comes before the screen colour, which blends the
  // cycled palette; what the phase puts on top stays untinted.
  PlayDrawEnd();
  ApplyScreenColor(frozen);
  PlayDrawPhase();
}
