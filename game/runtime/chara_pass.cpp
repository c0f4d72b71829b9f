// The other characters in the update passes: the activity of a pass, the
// removal countdowns, the character passes with their moves and crushes,
// the auto-vanish of characters and items, and the start flows at set-up.
// Until deaths are handled by their own rules a character that must die
// plays system sound 9 and is removed.
#include <algorithm>

#include "game/data/game_globals.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

void cPlayScene::UpdateActivity() {
  for (cHero& hero : Player) hero.m_bActive = hero.m_bOnScreen = 1;
  m_vGroupMark.assign(kGroupMarks, 0);
  for (cChara& c : CharaList) {
    if (CheckCharaConditions(c)) {
      c.m_bActive = 1;
      c.m_bOnScreen = c.IsOnScreen();
      c.UpdateActionRange(m_vGroupMark);
    } else {
      c.m_bActive = c.m_bOnScreen = 0;
    }
  }
  // Every group mark is set before any character reads them.
  for (cChara& c : CharaList) c.m_bActing = c.m_bActive && c.IsActing(m_vGroupMark) ? 1 : 0;
  for (cItem& item : ItemList) {
    const int active = CheckItemConditions(item);
    item.m_bActive = active;
    item.m_bOnScreen = active ? item.IsOnScreen() : 0;
  }
}

std::list<cChara>::iterator cPlayScene::RemoveChara(std::list<cChara>::iterator position) {
  for (cHero& hero : Player) hero.m_Touching.remove(&*position);
  return cCharaBase::EraseChara(position);
}

void cPlayScene::CountDownLives() {
  for (auto it = CharaList.begin(); it != CharaList.end();) {
    if (!it->m_bDying && it->m_nLife != kUnlimitedLife && --it->m_nLife < 0)
      it = RemoveChara(it);
    else
      ++it;
  }
  for (auto it = ItemList.begin(); it != ItemList.end();) {
    if (it->m_nLife != kUnlimitedLife && --it->m_nLife < 0)
      it = ItemList.erase(it);
    else
      ++it;
  }
}

int cPlayScene::HandleChara(std::list<cChara>::iterator& position, int in_chara_pass, bool* removed) {
  cChara& c = *position;
  *removed = false;
  auto remove = [&]() {
    position = RemoveChara(position);
    *removed = true;
  };
  c.StartFlows(kStartAlways);
  if (c.RunFlows(0)) {
    if (!(in_chara_pass && c.m_bVanished)) RequestSe(9);
    remove();
    return 0;
  }
  const int rx = c.StepX();
  int crush = CollideBlocksX(c) == 2;
  int ry = 0;
  if (!crush) {
    c.ApplyCharaGravity();
    ry = c.StepY();
    crush = ry == 7 || CollideBlocksY(c) == 2;
  }
  if (!crush) {
    RecheckBlocksX(c);
    RecheckBlocksY(c);
    if (in_chara_pass) crush = (c.LRUD[kLeft] && c.LRUD[kRight]) || (c.LRUD[kUp] && c.LRUD[kDown]);
  }
  if (crush) {
    RequestSe(9);
    remove();
    return 0;
  }
  if (rx == 4 || ry == 8) {
    remove();
    return 0;
  }
  c.DecayKnockX();
  c.DecayKnockY();
  return 0;
}

int cPlayScene::CharaPass(int block_charas) {
  for (auto it = CharaList.begin(); it != CharaList.end();) {
    cChara& c = *it;
    if ((c.m_Def.m_Block != 0) != (block_charas != 0) || c.m_bDying || !c.m_bActive || !c.m_bActing) {
      ++it;
      continue;
    }
    bool removed = false;
    if (HandleChara(it, !block_charas, &removed)) return 1;
    if (!removed) ++it;
  }
  return 0;
}

void cPlayScene::AutoVanish() {
  const cGameStage& stage = LoadedStage;
  if (m_bVanishEnemy || m_bVanishBlockEnemy) {
    for (auto it = CharaList.begin(); it != CharaList.end();) {
      const int block = it->m_Def.m_Block != 0;
      const bool on = block ? m_bVanishBlockEnemy : m_bVanishEnemy;
      if (on && it->m_bActive && !it->m_bDying &&
          it->IsBeyondScreenEdge(stage.m_ScreenEdge[block ? kEdgeEnemyBlock : kEdgeEnemy]))
        it = RemoveChara(it);
      else
        ++it;
    }
  }
  if (m_bVanishItem) {
    for (auto it = ItemList.begin(); it != ItemList.end();) {
      if (it->IsBeyondScreenEdge(stage.m_ScreenEdge[kEdgeItem]))
        it = ItemList.erase(it);
      else
        ++it;
    }
  }
}

void cPlayScene::StartCharasBeforeStage() {
  for (auto it = CharaList.begin(); it != CharaList.end();) {
    it->StartFlows(kStartBeforeStage);
    if (it->m_bVanished || it->m_nHp < 1)
      it = RemoveChara(it);
    else
      ++it;
  }
}
