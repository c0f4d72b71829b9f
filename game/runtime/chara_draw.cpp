// Character lookup, the base animation set, the flows' animation players
// with the choice of the frame to show, and the character effects'
// arithmetic.
#include "game/runtime/chara_draw.h"

#include <climits>
#include <cmath>

#include "game/data/game_globals.h"
#include "game/data/step_tables.h"
#include "game/runtime/chara.h"
#include "game/runtime/hero.h"
#include "game/runtime/stage_objects.h"

cCharaBase* FindCharaById(int id) {
  // Players are searched before CharaList, and the first matching serial wins. The result is null
  // when none matches.
  for (int i = 0; i < Player.Size(); ++i)
    if (Player[i].m_nSerial == id) return &Player[i];
  for (cChara& c : CharaList)
    if (c.m_nSerial == id) return &c;
  return nullptr;
}

void cCharaBase::SetAnimeSet(int index, int forced) {
  if (!forced && index == m_Def.m_AnimeSet) return;
  // The set number is stored even when the database has no sets.
  m_Def.m_AnimeSet = int16_t(index);
  if (Database.m_vAnimeSet.empty()) return;
  const cEdAnimeSet& set = Database.m_vAnimeSet.At((int16_t)index);
  cVector<cAnimePattern> slots;
  // Each animation's frames become held steps, closed by a restart step so every slot loops.
  for (const cEdAnime& anime : set.m_vAnime) {
    cAnimePattern steps;
    for (const cEdAnimeFrame& f : anime.m_vFrames) {
      cAnimeStep s;
      s.m_Frame = StepFrame(f.m_nFrame);
      s.m_Ticks = StepTicks(f.m_nTime);
      s.m_Hold = 1;
      steps.push_back(s);
    }
    cAnimeStep end;
    end.m_Frame = kAnimeRestart;
    end.m_Hold = 1;
    steps.push_back(end);
    slots.push_back(steps);
  }
  m_Anime.Assign(slots);
}

void cCharaBase::StartAnimPlayer(cAnimPlayer& p) {
  p.m_Steps.m_Patterns.resize(1);
  if (!AnimeSteps.empty()) p.m_Steps.m_Patterns[0] = AnimeSteps.At((int16_t)p.m_nAnime);
  p.m_Steps.Set(0, 1);
  // A cue that starts late skips the frames it missed.
  for (int k = 0; k < p.m_nPos; ++k) p.m_Steps.Step();
}

// When stepping, an ended player is erased without advancing i. Paused players neither step nor
// count down.
int cCharaBase::PickFrame(int no_step) {
  if (!no_step) {
    m_Anime.Step();
    for (int i = 0; i < m_Anims.Size();) {
      cAnimPlayer& p = m_Anims[i];
      if (p.m_bPaused) {
        ++i;
        continue;
      }
      if (p.m_Steps.Step() == kAnimeEnd) {
        m_Anims.erase(m_Anims.begin() + i);
        continue;
      }
      --p.m_nRemaining;
      ++i;
    }
  }
  const cAnimPlayer* choice = nullptr;
  int best = INT_MAX;
  bool settled = false;
  // Among held players the smallest remaining count wins until one reaches 0 or below. From then
  // on, only later held players at 0 or below and closer to 0 replace it. For example, held counts
  // 3, −2, −1 pick −1. An unheld player is taken only while nothing is chosen, and any held player
  // displaces it.
  for (const cAnimPlayer& p : m_Anims) {
    if (p.m_bPaused) continue;
    const int r = p.m_nRemaining;
    if (settled) {
      if (r <= 0 && best <= 0 && r > best) choice = &p, best = r;
    } else if (p.m_bHold) {
      if (r <= 0 && best <= 0) {
        choice = &p, best = r, settled = true;
      } else if (r < best) {
        choice = &p, best = r;
      }
    } else if (!choice) {
      choice = &p, best = INT_MAX;
    }
  }
  return choice ? choice->m_Steps.GetFrame() : m_Anime.GetFrame();
}

namespace {
int Param(const cCharaEffectRun& run, int k) { return run.m_pEntry ? run.m_pEntry->m_nParam[k - 1] : 0; }
}  // namespace

cCharaEffectDraw CharaEffectLayout(const cCharaBase& c, int giant, int giant_size) {
  cCharaEffectDraw d;
  const cCharaEffectRun& run = c.m_Effect;
  d.kind = run.Running() ? run.Kind() : 0;
  // Unknown kinds draw as kind 0. With giant set, the effect is scaled when the size differs from
  // giant_size; otherwise it is scaled only above scale 1.
  if (d.kind < 0 || d.kind > 16) d.kind = 0;
  d.scale = c.m_Def.m_Giant > 1 ? c.m_Def.m_Giant : 1;
  d.scaled = giant ? (c.m_Def.m_Giant != giant_size) : (c.m_Def.m_Giant > 1);
  d.x = c.m_rcScreen[0];
  d.y = c.m_rcScreen[1];
  d.w = c.m_nGfxW;
  d.h = c.m_nGfxH;
  const double v = run.m_dValue;
  const int s = d.scaled ? d.scale : 1;
  switch (d.kind) {
    case 1:  // "破裂"
    case 10:  // "円"
      d.amount = int(v * s);
      break;
    case 2:  // "分割（横）"
    case 3: {  // "分割（縦）"
      int parts = Param(run, 4);
      if (parts < 1) parts = 1;
      const int side = d.kind == 2 ? d.h : d.w;
      // Bands round up: a side of 50 in 4 parts gives 13.
      d.band = (side + parts - 1) / parts;
      if (d.band < 1) d.band = 1;
      d.amount = int(v * s);
      break;
    }
    case 4:  // "波（横）"
    case 5:  // "波（縦）"
      d.waves = Param(run, 4);
      d.amount = int(v * s);
      d.phase = run.m_nWork;
      break;
    case 6:   // "点滅"
    case 14:  // "半透明"
      d.visible = d.kind == 6 ? run.m_nToggle == 1 : run.m_nToggle == 0;
      break;
    case 11:  // "拡大"
      // A value of 40 at scale 2 gives (8 x 2) >> 1 = 8.
      d.grow = d.scaled ? int((v - 32) * d.scale) >> 1 : int(v - 32);
      break;
    case 12: {  // "レンズ"
      const int a = Param(run, 4) * d.scale, b = Param(run, 5) * d.scale;
      const int m = std::abs(a) > std::abs(b) ? std::abs(a) : std::abs(b);
      d.lens_a = a;
      d.lens_b = b;
      // For example, a = 3, b = −5 and w = 32 give √2 x 21 = 29.
      d.lens_g = int(std::sqrt(2.0) * (m + d.w / 2));
      d.amount = int(v * s);
      break;
    }
    case 13:  // "色変化"
      d.color = Param(run, 4) & 0xff;
      d.amount = int(v);
      break;
    default:  // rotations, depth, mosaic, blur: the value as it stands
      d.amount = int(v);
      break;
  }
  return d;
}

int StepCharaEffectState(cCharaEffectRun& run) {
  if (!run.Running()) return 0;
  const int kind = run.Kind();
  if (kind == 0) return 0;
  // Kind 0 returns 0 without stepping, and out-of-range kinds return 1.
  if (kind < 0 || kind > 16) return 1;
  if (kind == 4 || kind == 5) {
    if (++run.m_nWork >= 360) run.m_nWork = 0;
  } else if (kind == 6 || kind == 14) {
    // The toggle flips every Param 2 passes; a parameter of 1 or less flips it every pass.
    if (++run.m_nWork >= Param(run, 2)) {
      run.m_nToggle = !run.m_nToggle;
      run.m_nWork = 0;
    }
  }
  return run.Step();
}
