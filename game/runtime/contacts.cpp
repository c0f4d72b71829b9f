// Contacts of a pass: body hits between characters of different factions,
// the hero's item pickup, and how a kill ends: play goes on (0), the stage
// was cleared (1) or the hero died (2). Also the death sweep after status
// changes.
//
// Death flows and item commands run inside these loops and may summon or
// remove characters and items. No loop here keeps a reference into a list
// across such a call: the faction lists are walked by index and checked
// again after every call, and the list loops start over when the scene's
// list epoch shows that something was removed meanwhile (each step of
// those loops can be taken again without effect).
#include <algorithm>
#include <vector>

#include "game/data/game_globals.h"
#include "game/runtime/chara.h"
#include "game/runtime/hero.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/item_commands.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

namespace {
enum {
  kStartTouchChara = 4,
  kStartTouchItem = 8,
  kSeDamage = 7,
  kSeHeroDeath = 8,
  kSeEnemyDeath = 9,
};
enum { kPickupOnce = 0, kPickupAlways = 1, kPickupNever = 2 };

bool Overlap(double l1, double t1, double r1, double b1, double l2, double t2, double r2, double b2) {
  return l1 <= r2 && r1 >= l2 && t1 <= b2 && b1 >= t2;
}

// A character that can take part in a body hit.
bool CanMeet(const cCharaBase& c, int offscreen) {
  return c.m_bActive && !c.m_bDying && !c.m_Def.m_Block && (!offscreen || c.m_bOnScreen);
}

int Strikes(const cCharaBase& c) { return c.m_Def.m_BodyPower != 0 || c.m_Def.m_BodyImpact != 0; }
}  // namespace

int ResolveKill(cCharaBase& chara) {
  if (chara.m_nCtrl == 0) return 2;
  if (chara.m_bDying) return 0;
  return chara.Kill() ? 1 : 0;
}

int cPlayScene::BodyHit(int fa, int ia, int fb, int ib, bool* killed) {
  cCharaBase* a = m_vCharaByFaction[fa][ia];
  cCharaBase* b = m_vCharaByFaction[fb][ib];
  const int sa = a->m_nSerial, sb = b->m_nSerial;
  a->StartFlows(kStartTouchChara);
  b->StartFlows(kStartTouchChara);
  int hit_a = 0, hit_b = 0, dead_a = 0, dead_b = 0;
  if (Strikes(*b) && !a->IsImmuneTo(sb)) {
    hit_a = 1;
    dead_a = a->TakeBodyHit(*b);
  }
  if (Strikes(*a) && !b->IsImmuneTo(sa)) {
    hit_b = 1;
    dead_b = b->TakeBodyHit(*a);
  }
  if (hit_a || hit_b) RequestSe(kSeDamage);
  if (hit_a) {
    if (dead_a) {
      if (a->m_nCtrl == 1) RequestSe(kSeEnemyDeath);
      *killed = true;
      if (const int r = ResolveKill(*a)) return r;
    } else {
      a->StartImmunityFrom(sb);
    }
  }
  // The death flows of a may have moved or removed b.
  if (hit_b && StillListed(fb, ib, b)) {
    if (dead_b) {
      if (b->m_nCtrl == 1) RequestSe(kSeEnemyDeath);
      *killed = true;
      if (const int r = ResolveKill(*b)) return r;
    } else {
      b->StartImmunityFrom(sa);
    }
  }
  return 0;
}

bool cPlayScene::StillListed(int faction, int index, const cCharaBase* chara) const {
  const cVector<cCharaBase*>& list = m_vCharaByFaction[faction];
  return index < list.Size() && list[index] == chara;
}

int cPlayScene::ContactPass() {
  // 1. Shots against characters (shot_pass.cpp).
  if (const int r = ShotsAgainstCharas()) return r;
  // 2. Body hits.
  const int offscreen = LoadedStage.m_bNoOffscreenDamage;
  if (m_vCharaByFaction.Size() < kFactions) return 0;
  // The characters of faction j that can meet and their boxes are read
  // once into a compact list. A hit changes only the HP, knock-back,
  // immunity and started flows of its pair; a kill runs death flows that
  // may move, kill or remove any character, so the list is read again
  // after one. The pairs are met in the same order as over the lists.
  struct cMeeter {
    int m_nIndex;
    double m_dL, m_dT, m_dR, m_dB;  // the body box against characters
  };
  static std::vector<cMeeter> meeters;  // the game thread alone runs contacts
  auto gather = [&](int j) {
    meeters.clear();
    const cVector<cCharaBase*>& list = m_vCharaByFaction[j];
    for (int ib = 0; ib < list.Size(); ++ib)
      if (CanMeet(*list[ib], offscreen)) {
        const cHitBox& b = list[ib]->m_HitChara;
        meeters.push_back({ib, b.m_dL, b.m_dT, b.m_dR, b.m_dB});
      }
  };
  for (int i = 0; i < kFactions; ++i) {
    for (int j = i + 1; j < kFactions; ++j) {
      bool gathered = false;
      for (int ia = 0; ia < m_vCharaByFaction[i].Size(); ++ia) {
        cCharaBase* a = m_vCharaByFaction[i][ia];
        if (m_vCharaByFaction[j].empty() || !CanMeet(*a, offscreen)) continue;
        if (!gathered) {
          gather(j);
          gathered = true;
        }
        for (int k = 0; k < int(meeters.size()); ++k) {
          const cMeeter& m = meeters[k];
          const cHitBox& box = a->m_HitChara;
          if (!Overlap(box.m_dL, box.m_dT, box.m_dR, box.m_dB, m.m_dL, m.m_dT, m.m_dR, m.m_dB)) continue;
          const int ib = m.m_nIndex;
          bool killed = false;
          if (const int r = BodyHit(i, ia, j, ib, &killed)) return r;
          if (!killed) continue;
          gather(j);
          if (!StillListed(i, ia, a) || !CanMeet(*a, offscreen)) break;
          // Go on after ib in the list as it is now.
          k = int(std::lower_bound(meeters.begin(), meeters.end(), ib + 1,
                                   [](const cMeeter& e, int index) { return e.m_nIndex < index; }) -
                  meeters.begin()) -
              1;
        }
      }
    }
  }
  // 3. Shots against shots (shot_pass.cpp).
  ShotsAgainstShots();
  return 0;
}

int cPlayScene::RunItemCommands(cItem& item, cCharaBase& taker) {
  return RunItemCommandList(item.m_Def.m_Commands, taker);
}

int cPlayScene::TakeItem(cItem* item, cCharaBase& taker) {
  if (!item || item->m_nGraphicNo == 0 || item->m_Def.m_PickupType == kPickupNever || !item->m_bActive)
    return 0;
  if (item->m_Def.m_ShowOnPickup && taker.m_nCtrl == 0) {
    cHero& hero = static_cast<cHero&>(taker);
    hero.m_nShownItemKind = item->m_Def.m_GraphicKind;
    hero.m_nShownItemNo = item->m_nGraphicNo;
    hero.m_nShownItemFrame = item->m_Def.m_Frame;
    AddPickupIcon(item->m_Def.m_GraphicKind, item->m_nGraphicNo, item->m_Def.m_Frame);
  }
  RequestDbSe(item->m_Def.m_Sound);
  return RunItemCommands(*item, taker);
}

int cPlayScene::HeroItemPass(cHero& hero) {
  const cHitBox& box = hero.m_HitItem;
restart:
  const int epoch = m_nListEpoch;
  for (auto it = ItemList.begin(); it != ItemList.end();) {
    cItem& item = *it;
    const int type = item.m_Def.m_PickupType;
    if (!item.m_bActive || item.m_bHeld || type == kPickupNever) {
      ++it;
      continue;
    }
    const bool touch =
        Overlap(box.m_dL, box.m_dT, box.m_dR, box.m_dB, item.m_dX, item.m_dY, item.m_dRight, item.m_dBottom);
    if (!touch) {
      if (type == kPickupAlways) hero.m_TouchedItems.Remove(item.m_nSerial);
      ++it;
      continue;
    }
    hero.StartFlows(kStartTouchItem);
    if (type == kPickupAlways) {
      if (std::find(hero.m_TouchedItems.begin(), hero.m_TouchedItems.end(), item.m_nSerial) !=
          hero.m_TouchedItems.end()) {
        ++it;
        continue;
      }
      hero.m_TouchedItems.push_back(item.m_nSerial);
    }
    // The commands run on a copy, so they may change the list freely.
    cItem taken = item;
    const int r = TakeItem(&taken, hero);
    if (epoch != m_nListEpoch) {
      // Something left a list meanwhile: the taken item is looked up again.
      if (type == kPickupOnce) EraseItemBySerial(taken.m_nSerial);
      if (r) return r;
      goto restart;
    }
    if (type == kPickupOnce)
      it = EraseItem(it);
    else
      ++it;
    if (r) return r;
  }
  return 0;
}

std::list<cItem>::iterator cPlayScene::EraseItem(std::list<cItem>::iterator position) {
  ++m_nListEpoch;
  return ItemList.erase(position);
}

void cPlayScene::EraseItemBySerial(int serial) {
  for (auto it = ItemList.begin(); it != ItemList.end(); ++it)
    if (it->m_nSerial == serial) {
      EraseItem(it);
      return;
    }
}

int cPlayScene::HandleDeath(cCharaBase& chara) {
  const int r = ResolveKill(chara);
  if (r == 1) {
    EnterStageClear();
  } else if (r == 2) {
    KillHero(chara);
  }
  return r;
}

void cPlayScene::EnterStageClear() {
  OnStageClear();
  m_nPhase = kPhaseStageEnd;
  m_nStep = 0;
}

void cPlayScene::KillHero(cCharaBase& hero) {
  RequestSe(kSeHeroDeath);
  if (hero.Kill()) EnterStageClear();
}

int cPlayScene::DeathSweep() {
  if (Player.Size() > 0 && Player[P1].m_nHp <= 0) {
    KillHero(Player[P1]);
    return 1;
  }
  const int effect_on = SystemData.m_bDeathEffectByCmd;
restart:
  const int epoch = m_nListEpoch;
  for (auto it = CharaList.begin(); it != CharaList.end();) {
    cChara& c = *it;
    if (c.m_bVanished) {
      it = RemoveChara(it);
      continue;
    }
    // A dying character has been handled already and waits for its end.
    if (c.m_nHp > 0 || c.m_bDying) {
      ++it;
      continue;
    }
    const int serial = c.m_nSerial;
    const int r = HandleDeath(c);
    if (epoch != m_nListEpoch) {
      // The death flows removed something: the character is found again.
      if (!effect_on || r == 1)
        RemoveCharaBySerial(serial);
      else
        RequestSe(kSeEnemyDeath);
      if (r) return 1;
      goto restart;
    }
    if (!effect_on || r == 1) {
      it = RemoveChara(it);
    } else {
      RequestSe(kSeEnemyDeath);
      ++it;
    }
    if (r) return 1;
  }
  return 0;
}

void cPlayScene::RemoveCharaBySerial(int serial) {
  for (auto it = CharaList.begin(); it != CharaList.end(); ++it)
    if (it->m_nSerial == serial) {
      RemoveChara(it);
      return;
    }
}
