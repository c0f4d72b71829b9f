// The other characters in the update passes: the activity of a pass, the
// removal countdowns, the character passes with their moves and crushes,
// the auto-vanish of characters and items, and the start flows at set-up.
#include <algorithm>

#include "game/data/game_globals.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

// Heroes are always active and on screen. Group marks are cleared first; a character is active
// only while its conditions hold, and only then is it checked for being on screen and does it mark
// its action range.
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
  // An item's on-screen flag is checked only while it is active, and is 0 otherwise.
  for (cItem& item : ItemList) {
    const int active = CheckItemConditions(item);
    item.m_bActive = active;
    item.m_bOnScreen = active ? item.IsOnScreen() : 0;
  }
}

std::list<cChara>::iterator cPlayScene::RemoveChara(std::list<cChara>::iterator position) {
  // The epoch bump tells a running CharaPass that the list changed, and heroes drop the character
  // from their touching lists so they hold no pointer to it.
  ++m_nListEpoch;
  for (cHero& hero : Player) hero.m_Touching.remove(&*position);
  return cCharaBase::EraseChara(position);
}

void cPlayScene::CountDownLives() {
  for (auto it = CharaList.begin(); it != CharaList.end();) {
    // Dying characters and unlimited lives never count down; a life of 2 survives two calls and is
    // removed on the third, since removal happens once the life drops below 0.
    if (!it->m_bDying && it->m_nLife != kUnlimitedLife && --it->m_nLife < 0)
      it = RemoveChara(it);
    else
      ++it;
  }
  for (auto it = ItemList.begin(); it != ItemList.end();) {
    if (it->m_nLife != kUnlimitedLife && --it->m_nLife < 0)
      it = EraseItem(it);
    else
      ++it;
  }
}

int cPlayScene::HandleChara(cChara& c, int in_chara_pass) {
  // The serial is kept because c may leave the list during the flows or the death handling.
  const int serial = c.m_nSerial;
  c.StartFlows(kStartAlways);
  // When the flows end the character, a vanished one in the character pass is just removed;
  // otherwise its death is handled, and with death effects by command it stays, with sound 9,
  // unless HandleDeath returned 1.
  if (c.RunFlows(0)) {
    if (in_chara_pass && c.m_bVanished) {
      RemoveCharaBySerial(serial);
      return 0;
    }
    const int r = HandleDeath(c);
    if (!SystemData.m_bDeathEffectByCmd || r == 1)
      RemoveCharaBySerial(serial);
    else
      RequestSe(9);
    return r != 0;
  }
  // A status change that makes the death sweep report 1 ends the pass.
  if (m_bStatusChanged && DeathSweep()) return 1;
  if (in_chara_pass && c.m_bRiding) FollowRiddenChara(c);
  // Horizontal step and block collision come first; gravity and the vertical step run only if that
  // did not crush, and a StepY result of 7 counts as a crush.
  const int rx = c.StepX();
  int crush = CollideBlocksX(c) == 2;
  int ry = 0;
  if (!crush) {
    c.ApplyCharaGravity();
    ry = c.StepY();
    crush = ry == 7 || CollideBlocksY(c) == 2;
  }
  // In the character pass the character is also blocked by other characters and rechecked against
  // blocks; blocked both left and right, or both up and down, means crushed.
  if (!crush && in_chara_pass) {
    crush = BlockCharaPass(c, CharaList) == 2;
    if (!crush) {
      RecheckBlocksX(c);
      RecheckBlocksY(c);
      crush = (c.LRUD[kLeft] && c.LRUD[kRight]) || (c.LRUD[kUp] && c.LRUD[kDown]);
    }
  } else if (!crush) {
    RecheckBlocksX(c);
    RecheckBlocksY(c);
  }
  if (crush) {
    RequestSe(9);
    const int r = HandleDeath(c);
    if (r == 1) RemoveCharaBySerial(serial);
    return r != 0;
  }
  // A StepX of 4 or a StepY of 8 removes the character without death handling.
  if (rx == 4 || ry == 8) {
    RemoveCharaBySerial(serial);
    return 0;
  }
  c.DecayKnockX();
  c.DecayKnockY();
  return 0;
}

// block_charas selects the block characters; the others run as the character pass, which blocks
// against characters and removes vanished ones.
int cPlayScene::CharaPass(int block_charas) {
  for (auto it = CharaList.begin(); it != CharaList.end();) {
    cChara& c = *it;
    if ((c.m_Def.m_Block != 0) != (block_charas != 0) || c.m_bDying || !c.m_bActive || !c.m_bActing) {
      ++it;
      continue;
    }
    const int serial = c.m_nSerial;
    const auto next = std::next(it);
    const int next_serial = next != CharaList.end() ? next->m_nSerial : -1;
    // While the epoch is unchanged no character left the list, so the iterator is still valid.
    const int epoch = m_nListEpoch;
    if (HandleChara(c, !block_charas)) return 1;
    if (m_nListEpoch == epoch) {
      ++it;
      continue;
    }
    // A character left the list meanwhile: go on after this one, or at the
    // one that followed it; stop when both are gone.
    auto at = [&](int s) {
      return std::find_if(CharaList.begin(), CharaList.end(),
                          [s](const cChara& x) { return x.m_nSerial == s; });
    };
    // Resume after this character if it survived, else at the one that followed it: if both were
    // removed the pass stops.
    auto self = at(serial);
    if (self != CharaList.end()) {
      it = std::next(self);
    } else {
      it = next_serial == -1 ? CharaList.end() : at(next_serial);
      if (it == CharaList.end()) break;
    }
  }
  return 0;
}

void cPlayScene::AutoVanish() {
  const cGameStage& stage = LoadedStage;
  // Block characters use their own flag and screen edge; only active, non-dying characters vanish.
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
        it = EraseItem(it);
      else
        ++it;
    }
  }
}

// After its before-stage flows a character is removed when it vanished or has fewer than 1 HP.
void cPlayScene::StartCharasBeforeStage() {
  for (auto it = CharaList.begin(); it != CharaList.end();) {
    it->StartFlows(kStartBeforeStage);
    if (it->m_bVanished || it->m_nHp < 1)
      it = RemoveChara(it);
    else
      ++it;
  }
}
