// The shots in the play frame: their pass, their removal, their part of the
// contact pass (shots against characters, shots against shots), the shot
// hit a character takes, and their drawing by layer.
//
// Death flows run inside the strike loop and may fire shots or remove
// characters: the faction lists are walked by index and looked at again
// after every call that can run flows.
#include <algorithm>
#include <utility>
#include <vector>

#include "editor/data/common_palette.h"
#include "game/data/game_globals.h"
#include "game/runtime/chara.h"
#include "game/runtime/hero.h"
#include "game/runtime/item.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/shot.h"
#include "game/runtime/stage_objects.h"

namespace {
enum { kStartShotHit = 7, kStartDamaged = 1, kStartImpact = 2, kSeDamage = 7, kSeEnemyDeath = 9 };
enum { kMaxDamage = 999999 };

bool StrikeMeetsHurt(const cShot& s, const cHitBox& b) {
  return s.m_dStrikeLeft <= b.m_dR && s.m_dStrikeRight >= b.m_dL && s.m_dStrikeTop <= b.m_dB &&
         s.m_dStrikeBottom >= b.m_dT;
}

bool BodiesMeet(const cShot& a, const cShot& b) {
  return a.m_dX <= b.m_dRight && a.m_dRight >= b.m_dX && a.m_dY <= b.m_dBottom && a.m_dBottom >= b.m_dY;
}

bool Struck(const cShot& s, const cCharaBase* c) {
  return std::find(s.m_lstStruck.begin(), s.m_lstStruck.end(), c) != s.m_lstStruck.end();
}
}  // namespace

int cCharaBase::TakeShotHit(const cShot& shot) {
  const int power = shot.m_Param.m_Power;
  int a = power;
  if (a > 0) a = std::min(std::max(a - m_Def.m_Defence, 0), (int)kMaxDamage);
  const int dead = ChangeHp(-a, 0, 1);
  // The shot's hit effect where its strike box meets this one's box
  // against shots, at the shot's size.
  if (shot.m_Param.m_Effect != 0 && PlayScene) {
    const double s[4] = {shot.m_dStrikeLeft, shot.m_dStrikeTop, shot.m_dStrikeRight, shot.m_dStrikeBottom};
    const double b[4] = {m_HitShot.m_dL, m_HitShot.m_dT, m_HitShot.m_dR, m_HitShot.m_dB};
    PlayScene->m_lstEffect.emplace_back(shot.m_Param.m_Effect, s, b, shot.m_Param.m_Giant);
  }
  ApplyImpact(shot.m_Param.m_Impact, shot.FacingSign(), 0);
  if (power != 0) StartFlows(kStartDamaged);
  if (shot.m_Param.m_Impact != 0) StartFlows(kStartImpact);
  return dead;
}

std::list<cShot>::iterator cPlayScene::RemoveShot(std::list<cShot>::iterator position) {
  if (m_vShotByFaction.InRange(position->m_nFaction)) m_vShotByFaction[position->m_nFaction].Remove(&*position);
  return m_lstShot.erase(position);
}

void cPlayScene::RemoveShot(const cShot* shot) {
  for (auto it = m_lstShot.begin(); it != m_lstShot.end(); ++it)
    if (&*it == shot) {
      RemoveShot(it);
      return;
    }
}

void cPlayScene::ClearShots() {
  for (auto& list : m_vShotByFaction) list.clear();
  m_lstShot.clear();
}

void cPlayScene::ShotPass() {
  const cGameStage& stage = LoadedStage;
  for (auto it = m_lstShot.begin(); it != m_lstShot.end();) {
    cShot& s = *it;
    if (s.Update()) {
      it = RemoveShot(it);
      continue;
    }
    s.Move();
    s.UpdateScreenRect();
    s.m_bOnScreen = s.IsOnScreen();
    if (m_nPass == 1 && s.m_bShot &&
        s.IsBeyondScreenEdge(stage.m_ScreenEdge[s.m_nCtrl == 0 ? kEdgeHeroShot : kEdgeEnemyShot])) {
      it = RemoveShot(it);
      continue;
    }
    if (s.HitsBlock()) {
      it = RemoveShot(it);
      continue;
    }
    ++it;
  }
}

namespace {
// The characters of one faction list sorted by the left edge of their hurt
// boxes, so that a shot looks only at those that can meet it across x; the
// top and bottom kept beside them rule out the others without reading the
// characters. Nothing moves a character until a hit, and a hit builds the
// index again.
struct cHurtIndex {
  struct cEntry {
    double m_dL;
    int m_nIndex;  // in the faction list
    double m_dT, m_dB;
    bool operator<(const cEntry& o) const { return m_dL < o.m_dL || (m_dL == o.m_dL && m_nIndex < o.m_nIndex); }
  };
  std::vector<cEntry> m_ByLeft;
  double m_dMaxW = 0;
  void Build(const cVector<cCharaBase*>& list) {
    m_ByLeft.clear();
    m_dMaxW = 0;
    for (int i = 0; i < list.Size(); ++i) {
      const cHitBox& b = list[i]->m_HitShot;
      m_ByLeft.push_back({b.m_dL, i, b.m_dT, b.m_dB});
      m_dMaxW = std::max(m_dMaxW, b.m_dR - b.m_dL);
    }
    std::sort(m_ByLeft.begin(), m_ByLeft.end());
  }
  // The list indices (ascending: list order) whose boxes span x over
  // [left, right] and y over [top, bottom].
  void Candidates(double left, double right, double top, double bottom, std::vector<int>& out) const {
    out.clear();
    auto it = std::lower_bound(m_ByLeft.begin(), m_ByLeft.end(), cEntry{left - m_dMaxW, -1, 0, 0});
    for (; it != m_ByLeft.end() && it->m_dL <= right; ++it)
      if (top <= it->m_dB && bottom >= it->m_dT) out.push_back(it->m_nIndex);
    if (out.size() > 1) std::sort(out.begin(), out.end());
  }
};
}  // namespace

int cPlayScene::ShotsAgainstCharas() {
  if (LoadedStage.m_nShotHitPrec != 0 && m_vShotHitPass.InRange(m_nPass - 1) && !m_vShotHitPass[m_nPass - 1])
    return 0;
  if (m_vShotByFaction.Size() < kFactions || m_vCharaByFaction.Size() < kFactions) return 0;
  const int offscreen = LoadedStage.m_bNoOffscreenDamage;
  // Scratch kept from pass to pass (the game thread alone runs contacts).
  static cHurtIndex index[kFactions];
  static std::vector<int> near;
  static std::vector<cCharaBase*> candidates;
  bool built[kFactions] = {};
  for (int f = 0; f < kFactions; ++f) {
    for (int g = 0; g < kFactions; ++g) {
      if (g == f || m_vCharaByFaction[g].empty()) continue;
      for (int is = 0; is < m_vShotByFaction[f].Size(); ++is) {
        cShot* s = m_vShotByFaction[f][is];
        if (offscreen && !s->m_bOnScreen) continue;
        // Flows run by a hit may change the lists: the index is built again
        // for the next shot, and the candidates are held by pointer.
        if (!built[g]) {
          index[g].Build(m_vCharaByFaction[g]);
          built[g] = true;
        }
        index[g].Candidates(s->m_dStrikeLeft, s->m_dStrikeRight, s->m_dStrikeTop, s->m_dStrikeBottom, near);
        candidates.clear();
        for (int i : near) candidates.push_back(m_vCharaByFaction[g][i]);
        const int epoch = m_nListEpoch;
        const int size = m_vCharaByFaction[g].Size();
        bool remove = false;
        for (cCharaBase* c : candidates) {
          if (m_nListEpoch != epoch || m_vCharaByFaction[g].Size() != size) {
            const auto& list = m_vCharaByFaction[g];
            if (std::find(list.begin(), list.end(), c) == list.end()) continue;
          }
          if (offscreen && !c->m_bOnScreen) continue;
          if (!c->m_bActive || c->m_bDying || c->m_Def.m_Invincible == 2) continue;
          if (!StrikeMeetsHurt(*s, c->m_HitShot) || Struck(*s, c)) continue;
          c->StartFlows(kStartShotHit);
          const cEdShot& p = s->m_Param;
          if (p.m_Power == 0 && p.m_Impact == 0 && p.m_ItemKind == 0) continue;
          if (c->IsImmune()) continue;
          built[g] = false;  // hits run flows
          if (c->TakeShotHit(*s)) {
            if (c->m_nCtrl == 1) RequestSe(kSeEnemyDeath);
            if (const int r = ResolveKill(*c)) return r;
          } else {
            RequestSe(kSeDamage);
            c->StartImmunity();
          }
          if (!s->m_bShot || p.m_PassCharas == 1)
            s->m_lstStruck.push_back(c);
          else
            remove = true;
          if (p.m_ItemKind == 1 || p.m_ItemKind == 2) {
            const cVector<cEdItem>& items = p.m_ItemKind == 1 ? CommonPalette.m_vItemPal : LoadedStage.m_vItemPal;
            if (items.InRange(p.m_ItemNo) && Player.Size() > 0) {
              cEdItem def = items[p.m_ItemNo];
              cItem item;
              item.Setup(0, def, 0);
              item.m_bActive = 1;
              if (const int r = TakeItem(&item, Player.At(P1))) return r;
            }
          }
        }
        // Flows may have fired shots of this faction: find the shot again.
        if (is >= m_vShotByFaction[f].Size() || m_vShotByFaction[f][is] != s) {
          const auto& list = m_vShotByFaction[f];
          const auto pos = std::find(list.begin(), list.end(), s);
          if (pos == list.end()) {
            --is;
            continue;
          }
          is = int(pos - list.begin());
        }
        if (remove) {
          RemoveShot(s);
          --is;
        }
      }
    }
  }
  return 0;
}

void cPlayScene::ShotsAgainstShots() {
  if (m_vShotByFaction.Size() < kFactions) return;
  for (int i = 0; i < kFactions; ++i) {
    for (int j = i + 1; j < kFactions; ++j) {
      if (m_vShotByFaction[j].empty()) continue;
      // Only shots that vanish by shots take part: without one on either
      // side the pair of factions is skipped.
      auto vanishing = [](const cVector<cShot*>& list) {
        int n = 0;
        for (const cShot* x : list) n += x->m_Param.m_VanishOnShot != 0;
        return n;
      };
      const int vanishing_j = vanishing(m_vShotByFaction[j]);
      if (!vanishing_j && !vanishing(m_vShotByFaction[i])) continue;
      for (int ir = 0; ir < m_vShotByFaction[i].Size(); ++ir) {
        cShot* r = m_vShotByFaction[i][ir];
        if (!vanishing_j && !r->m_Param.m_VanishOnShot) continue;
        bool remove_r = false;
        for (int iu = 0; iu < m_vShotByFaction[j].Size(); ++iu) {
          cShot* u = m_vShotByFaction[j][iu];
          const bool rv = r->m_Param.m_VanishOnShot != 0, uv = u->m_Param.m_VanishOnShot != 0;
          if ((!rv && !uv) || !BodiesMeet(*r, *u)) continue;
          bool remove_u = false;
          if (rv && uv) {
            const int a = r->m_Param.m_VanishValue, b = u->m_Param.m_VanishValue;
            if (b >= a) remove_r = true;
            if (b <= a) remove_u = true;
          } else if (rv) {
            remove_r = true;
          } else {
            remove_u = true;
          }
          if (remove_u) {
            RemoveShot(u);
            --iu;
          }
        }
        if (remove_r) {
          RemoveShot(r);
          --ir;
        }
      }
    }
  }
}

void cPlayScene::DrawShots(int z, int frozen) {
  for (cShot& s : m_lstShot) {
    if (z >= 0 && s.m_Param.m_Z != z) continue;
    s.UpdateScreenRect();
    PlayDrawShot(s, frozen);
  }
}
