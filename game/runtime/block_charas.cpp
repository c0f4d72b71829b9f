// Block characters: characters with the block option are moving solids.
// Once per pass, after a character has moved and met the grid, it is
// pushed out of the block characters it overlaps, lands on one and rides
// it, bumps its head, and is reported squeezed (2) when it is caught
// between them. m_bOnChara is the sideways-push flag.
#include <cmath>

#include "game/data/game_globals.h"
#include "game/runtime/chara.h"
#include "game/runtime/hero.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

namespace {
enum {
  kStartTouchBlockChara = 5,
  kStartOnBlockChara = 6,
  kStartRiddenByHero = 16,
  kStartRiddenByChara = 17,
};

struct cBox {
  double l, t, r, b;
};

cBox BodyOf(const cObject& o) { return {o.m_dX, o.m_dY, o.m_dRight, o.m_dBottom}; }
cBox PrevOf(const cCharaBase& c) { return {c.m_dOldX, c.m_dOldY, c.m_dOldRight, c.m_dOldBottom}; }

bool Meets(const cBox& a, const cBox& b) { return a.l <= b.r && a.r >= b.l && a.t <= b.b && a.b >= b.t; }

// Overlap width and height of box a with block character box x; 0, 0
// when they do not meet.
void OverlapSize(const cBox& a, const cBox& x, double* w, double* h) {
  if (!Meets(a, x)) {
    *w = *h = 0;
    return;
  }
  *w = (a.r >= x.l && x.l > a.l ? a.r - x.l : x.r - a.l) + 1;
  *h = (a.b >= x.t && x.t > a.t ? a.b - x.t : x.b - a.t) + 1;
}

bool IsBlockChara(const cChara& x, const cCharaBase& self) {
  return &x != &self && x.m_Def.m_Block && x.m_bActive && !x.m_bDying;
}

// A candidate of the pass: a new coordinate with the character behind it.
struct cCandidate {
  bool m_bFound = false;
  double m_dValue = 0;
  cChara* m_pWho = nullptr;
  // Takes v when nothing is kept or when better(v, kept).
  template <class Better>
  void Offer(double v, cChara* who, Better better) {
    if (!m_bFound || better(v, m_dValue)) {
      m_bFound = true;
      m_dValue = v;
      m_pWho = who;
    }
  }
};
bool Greater(double a, double b) { return a > b; }
bool Less(double a, double b) { return a < b; }

void SetTop(cCharaBase& c, double top) {
  c.m_dY = top;
  c.AfterMoveY();
}
void SetLeft(cCharaBase& c, double left) {
  c.m_dX = left;
  c.AfterMoveX();
}
// The sideways-push flag, unless the pusher is the ridden character.
void MarkPushed(cCharaBase& c, const cChara* pusher) {
  if (!(c.m_bRiding && pusher && pusher->m_nSerial == c.m_nRideSerial)) c.m_bOnChara = 1;
}
void SetJumpAsBump(cCharaBase& c) {
  c.m_bJumping = c.m_bJumpAir = 1;
  c.m_bJumpCut = 1;
}
void RememberRide(cCharaBase& c, const cChara& x) {
  c.m_nRideSerial = x.m_nSerial;
  c.m_dRideX = x.m_dX;
  c.m_dRideY = x.m_dY;
  c.m_dRideRight = x.m_dRight;
  c.m_dRideBottom = x.m_dBottom;
}
// The head stops under block character x.
void StopHead(cCharaBase& c, const cChara& x) {
  c.m_dInertiaY = 0;
  SetJumpAsBump(c);
  c.m_dVY = x.m_dVY;
  SetTop(c, x.m_dBottom + 1);
}
cChara* FindChara(const cVector<cChara*>& blocks, int serial) {
  for (cChara* x : blocks)
    if (x->m_nSerial == serial) return x;
  return nullptr;
}
// A solid cell in the character's cells at a new top (the horizontal cells
// as they stand).
bool BlockedAtTop(const cCharaBase& c, double top) {
  if (c.m_bFloat && c.m_cBlockMode == kBlockPass) return false;
  const int cell_t = int(top) >> 5, cell_b = int(top + c.m_nH - 1) >> 5;
  for (int cy = cell_t; cy <= cell_b; ++cy)
    for (int cx = c.m_nCellL; cx <= c.m_nCellR; ++cx) {
      const int key = cx + (cy << PlayAxisX().m_nShift);
      if (StageBlocks.InRange(key) && StageBlocks[key].Solidity(c.m_nFaction)) return true;
    }
  return false;
}
// Calls fn(block character, its box, overlap width, height) for each block
// character that box meets.
template <class Fn>
void ForEachMet(const cVector<cChara*>& blocks, const cCharaBase& c, const cBox& box, Fn fn) {
  for (cChara* block : blocks) {
    if (!IsBlockChara(*block, c)) continue;
    const cBox xb = BodyOf(*block);
    double w, h;
    OverlapSize(box, xb, &w, &h);
    if (w != 0) fn(*block, xb, w, h);
  }
}
}  // namespace

const cVector<cChara*>& cPlayScene::BlockCharas(std::list<cChara>& list) {
  // Rebuilt once a pass, and whenever a character joined or left the list.
  if (m_pBlockCharaList != &list || m_nBlockCharaPass != m_nPassCount || m_nBlockCharaEpoch != m_nListEpoch ||
      m_nBlockCharaCount != list.size()) {
    m_vBlockCharas.clear();
    for (cChara& x : list)
      if (x.m_Def.m_Block) m_vBlockCharas.push_back(&x);
    m_pBlockCharaList = &list;
    m_nBlockCharaPass = m_nPassCount;
    m_nBlockCharaEpoch = m_nListEpoch;
    m_nBlockCharaCount = list.size();
  }
  return m_vBlockCharas;
}

int cPlayScene::BlockCharaAt(cCharaBase& c, std::list<cChara>& list) {
  return OverlapsBlockChara(c, list, -1);
}

int cPlayScene::OverlapsBlockChara(cCharaBase& c, std::list<cChara>& list, int excluded_serial) {
  if (c.m_bFloat && c.m_cBlockMode == kBlockPass) return 0;
  const cBox box = BodyOf(c);
  for (cChara* x : BlockCharas(list))
    if (IsBlockChara(*x, c) && x->m_nSerial != excluded_serial && Meets(box, BodyOf(*x))) return 1;
  return 0;
}

int cPlayScene::StandsOnRiddenChara(cCharaBase& c) {
  const cChara* x = FindChara(BlockCharas(CharaList), c.m_nRideSerial);
  if (!x || !IsBlockChara(*x, c)) return 0;
  return Meets({c.m_dX, c.m_dBottom, c.m_dRight, c.m_dBottom + 5}, BodyOf(*x));
}

int cPlayScene::StandsOnBlockChara(cCharaBase& c) {
  const cBox strip{c.m_dX, c.m_dBottom, c.m_dRight, c.m_dBottom + 5};
  for (cChara* x : BlockCharas(CharaList))
    if (IsBlockChara(*x, c) && Meets(strip, BodyOf(*x))) return 1;
  return 0;
}

int cPlayScene::IsSqueezed(cCharaBase& c, const double start[4]) {
  const double now[4] = {c.m_dX, c.m_dY, c.m_dRight, c.m_dBottom};
  const cVector<cChara*>& blocks = BlockCharas(CharaList);
  auto inside = [&](double x, double y) {
    for (const cChara* b : blocks)
      if (IsBlockChara(*b, c) && b->m_dX <= x && x <= b->m_dRight && b->m_dY <= y && y <= b->m_dBottom)
        return true;
    return false;
  };
  for (int corner = 0; corner < 4; ++corner) {
    const int right = corner & 1, low = corner >> 1;
    const double* boxes[2] = {now, start};
    bool held = false;
    for (const double* box : boxes) {
      const double x = right ? box[2] : box[0], y = low ? box[3] - 1 : box[1];
      if (inside(x, y)) {
        held = true;
        break;
      }
    }
    if (!held) return 0;
  }
  return 1;
}

void cPlayScene::FollowRiddenChara(cCharaBase& c) {
  if (c.m_bFloat || !c.m_bRiding) return;
  cChara* x = FindChara(BlockCharas(CharaList), c.m_nRideSerial);
  if (!x) return;
  c.m_dVX += x->m_dX - c.m_dRideX;
  c.m_dVY = x->m_dY - c.m_dRideY;
  if (c.m_nCtrl == 0) x->StartFlows(kStartRiddenByHero);
  x->StartFlows(kStartRiddenByChara);
}

void cPlayScene::ResolveOtherAxis(cCharaBase& c, std::list<cChara>& list, int vertical) {
  const cBox box = BodyOf(c);
  cCandidate first, second;
  ForEachMet(BlockCharas(list), c, box, [&](cChara& x, const cBox& xb, double, double) {
    if (vertical) {
      if (Meets({box.l + 1, box.t, box.r - 1, box.t}, xb)) {
        c.LRUD[kUp] = 1;
        first.Offer(xb.b + 1, &x, Greater);
      }
      if (Meets({box.l, box.b, box.r, box.b}, xb)) {
        c.LRUD[kDown] = 1;
        second.Offer(xb.t - c.m_nH, &x, Less);
      }
    } else {
      if (Meets({box.l, box.t + 1, box.l, box.b - 1}, xb)) {
        c.LRUD[kLeft] = 1;
        first.Offer(xb.r + 1, &x, Greater);
      }
      if (Meets({box.r, box.t, box.r, box.b}, xb)) {
        c.LRUD[kRight] = 1;
        second.Offer(xb.l - c.m_nW, &x, Less);
      }
    }
  });
  for (const cCandidate* p : {&first, &second}) {
    if (!p->m_bFound) continue;
    if (vertical) {
      SetTop(c, p->m_dValue);
    } else {
      SetLeft(c, p->m_dValue);
      MarkPushed(c, p->m_pWho);
    }
  }
}

int cPlayScene::BlockCharaPass(cCharaBase& c, std::list<cChara>& list) {
  cCandidate left, right, ceiling, floor;
  bool touched = false;
  if (c.m_bFloat) {
    if (c.m_cBlockMode == kBlockPass) return 0;
    const cBox box = BodyOf(c);
    ForEachMet(BlockCharas(list), c, box, [&](cChara& x, const cBox& xb, double w, double h) {
      touched = true;
      if (w > h) {
        if (Meets({box.l + 1, box.t, box.r - 1, box.t}, xb)) {
          c.LRUD[kUp] = 1;
          ceiling.Offer(xb.b + 1, &x, Greater);
        }
        if (Meets({box.l + 1, box.b, box.r - 1, box.b}, xb)) {
          c.LRUD[kDown] = 1;
          floor.Offer(xb.t - c.m_nH, &x, Less);
        }
      } else {
        if (Meets({box.l, box.t + 1, box.l, box.b - 1}, xb)) {
          c.LRUD[kLeft] = 1;
          left.Offer(xb.r + 1, &x, Greater);
        }
        if (Meets({box.r, box.t + 1, box.r, box.b - 1}, xb)) {
          c.LRUD[kRight] = 1;
          right.Offer(xb.l - c.m_nW, &x, Less);
        }
      }
    });
    if (touched) c.StartFlows(kStartTouchBlockChara);
    if (c.m_cBlockMode == kBlockDie)
      return left.m_bFound || right.m_bFound || ceiling.m_bFound || floor.m_bFound ? 2 : 0;
    // Each candidate moves the character when its pusher moves toward it
    // or the character moves against the pusher; else the other axis
    // decides (sign 1: the left and ceiling candidates, -1: the others).
    auto apply = [&](const cCandidate& k, int side, int sign) {
      if (!k.m_bFound) return;
      const bool x_axis = side == kLeft || side == kRight;
      (x_axis ? c.m_dInertiaX : c.m_dInertiaY) = 0;
      const double pusher = x_axis ? k.m_pWho->m_dVX : k.m_pWho->m_dVY, own = x_axis ? c.m_dVX : c.m_dVY;
      if (sign * pusher >= 0 || sign * own < 0) {
        if (x_axis) {
          SetLeft(c, k.m_dValue);
          c.m_bOnChara = 1;
        } else {
          SetTop(c, k.m_dValue);
        }
        return;
      }
      c.LRUD[side] = 0;
      ResolveOtherAxis(c, list, x_axis ? 1 : 0);
    };
    apply(left, kLeft, 1);
    apply(right, kRight, -1);
    apply(ceiling, kUp, 1);
    apply(floor, kDown, -1);
    return 0;
  }

  // A walking character.
  const double n = LoadedStage.m_dHitSteps > 0 ? LoadedStage.m_dHitSteps : 1;
  const double fall = 2 / n, flat = 0.4 / n;
  const int w = c.m_nW, h = c.m_nH;
  const cBox b0 = BodyOf(c), prev = PrevOf(c);
  const cBox upper{b0.l, b0.t, b0.r, b0.t + h / 2};
  const cBox feet{b0.l + 1, b0.b - h / 3, b0.r - 1, b0.b};
  const cBox swept{prev.l, b0.t, prev.r, b0.b};
  const double start[4] = {b0.l, b0.t, b0.r, b0.b};
  auto offer_floor = [&](cChara& x) {
    if (x.m_dVY < 0) c.LRUD[kDown] = 1;
    const double top = x.m_dY - h;
    if (floor.m_bFound && floor.m_dValue <= top) return;
    floor.Offer(top, &x, Less);
    RememberRide(c, x);
  };
  for (cChara* block : BlockCharas(list)) {
    cChara& x = *block;
    if (!IsBlockChara(x, c)) continue;
    const cBox xb = BodyOf(x);
    if (!Meets(b0, xb)) continue;
    touched = true;
    double wu, hu;
    OverlapSize(upper, xb, &wu, &hu);
    if (wu != 0) {
      double wp, hp, ws, hs;
      OverlapSize(prev, xb, &wp, &hp);
      OverlapSize(swept, PrevOf(x), &ws, &hs);
      if (c.m_dVY > fall && ws != 0 && prev.t < x.m_dOldY) {
        offer_floor(x);
        continue;
      }
      if ((wu - hu > flat && b0.b > xb.b) || (ws != 0 && prev.t > x.m_dOldY && wp == 0)) {
        if (x.m_dVY > 0) c.LRUD[kUp] = 1;
        ceiling.Offer(xb.b + 1, &x, Greater);
        if (c.m_bRiding && c.m_dVY < 0) c.LRUD[kDown] = 1;
        continue;
      }
      const cBox right_line{b0.r, b0.t, b0.r, b0.t + h / 2}, left_line{b0.l, b0.t, b0.l, b0.t + h / 2};
      const bool right_first = c.m_dVX >= 0;
      for (int k = 0; k < 2; ++k) {
        const bool test_right = (k == 0) == right_first;
        if (test_right && Meets(right_line, xb)) {
          c.LRUD[kRight] = 1;
          right.Offer(xb.l - w - 0.5, &x, Less);
          break;
        }
        if (!test_right && Meets(left_line, xb)) {
          c.LRUD[kLeft] = 1;
          left.Offer(xb.r + 1.5, &x, Greater);
          break;
        }
      }
      continue;
    }
    double wb, hb;
    OverlapSize(b0, xb, &wb, &hb);
    if (wb < hb) {
      if (Meets({b0.r, b0.t, b0.r, b0.b}, xb)) {
        c.LRUD[kRight] = 1;
        right.Offer(xb.l - w - 0.5, &x, Less);
      }
      if (Meets({b0.l, b0.t, b0.l, b0.b}, xb)) {
        c.LRUD[kLeft] = 1;
        left.Offer(xb.r + 1.5, &x, Greater);
      }
    } else if (Meets(feet, xb)) {
      offer_floor(x);
    }
  }

  // Nothing met and nothing ridden: no candidate, no flow, and the grid's
  // own contacts are judged by the callers' crush tests.
  if (!touched && !c.m_bRiding) return 0;

  // The first block character in the upper half stops the head.
  auto head_block = [&]() -> cChara* {
    for (cChara* block : BlockCharas(list)) {
      cChara& x = *block;
      if (!IsBlockChara(x, c)) continue;
      const cBox xb = BodyOf(x);
      if (!Meets(upper, xb)) continue;
      const double width = (b0.l < xb.l ? b0.r - xb.l : xb.r - b0.l) + 1;
      if (width != 0) return &x;
    }
    return nullptr;
  };
  const bool both_sides = left.m_bFound && right.m_bFound;
  bool landed = false, skip_sides = false;
  if (floor.m_bFound || !ceiling.m_bFound) {
    if (!floor.m_bFound) {
      if (both_sides) {
        if (cChara* x = head_block()) StopHead(c, *x);
        c.LRUD[kLeft] = c.LRUD[kRight] = 0;
        skip_sides = true;
      }
    } else if (!both_sides && floor.m_pWho->m_dVY > 0 && BlockedAtTop(c, floor.m_dValue)) {
      // A descending platform does not carry the character into the grid.
      c.m_bRiding = 0;
    } else {
      cChara& x = *floor.m_pWho;
      c.m_dInertiaY = 0;
      landed = true;
      if (!c.m_bRiding) {
        c.m_bRiding = 1;
        if (c.m_nCtrl == 0) x.StartFlows(kStartRiddenByHero);
        x.StartFlows(kStartRiddenByChara);
      }
      SetTop(c, floor.m_dValue);
      c.m_dVY = 0;
      c.m_nAirPasses = 0;
      c.m_bJumping = c.m_bJumpAir = 0;
      c.m_bFalling = 0;
      c.m_bImpact = 0;
      if (c.m_nCtrl == 0)
        static_cast<cHero&>(c).m_bNoJump = 0;
      else
        c.m_bJumpCut = 0;
    }
  } else {
    cChara& x = *ceiling.m_pWho;
    // A rising ceiling does not push the character into the grid or into
    // another block character.
    const bool refused = x.m_dVY < 0 && (BlockedAtTop(c, ceiling.m_dValue) || [&] {
                           const double top = c.m_dY;
                           c.m_dY = ceiling.m_dValue;
                           c.m_dBottom = c.m_dY + h - 1;
                           const int hit = OverlapsBlockChara(c, list, x.m_nSerial);
                           c.m_dY = top;
                           c.m_dBottom = top + h - 1;
                           return hit != 0;
                         }());
    if (!refused) {
      SetTop(c, ceiling.m_dValue);
      SetJumpAsBump(c);
      c.m_dInertiaY = 0;
      c.m_dVY = x.m_dVY;
      RecheckBlocksY(c);
    }
  }
  if (!skip_sides) {
    const double x_before = c.m_dX;
    for (const cCandidate* p : {&left, &right}) {
      if (!p->m_bFound) continue;
      c.m_dInertiaX = 0;
      SetLeft(c, p->m_dValue);
      MarkPushed(c, p->m_pWho);
    }
    if (both_sides && !floor.m_bFound) {
      SetLeft(c, x_before);
      if (cChara* x = head_block()) {
        StopHead(c, *x);
        if (x->m_dVY > 0) c.LRUD[kUp] = 1;
      }
    }
  }
  if (touched || c.m_bRiding) {
    c.StartFlows(kStartTouchBlockChara);
    if (c.m_bRiding) c.StartFlows(kStartOnBlockChara);
  }
  // Only a character that met a block character can have its corners in
  // them (nothing else moved it in this pass).
  if ((c.LRUD[kLeft] && c.LRUD[kRight]) || (c.LRUD[kUp] && c.LRUD[kDown]) ||
      (touched && IsSqueezed(c, start)))
    return 2;
  // Out of solid cells the block characters pushed it into, a tenth of a
  // dot at a time.
  static const double kNudge[4][2] = {{-0.1, 0}, {0.1, 0}, {0, -0.1}, {0, 0.1}};
  for (int side = 0; side < 4; ++side) {
    if (!c.LRUD[side]) continue;
    for (int i = 0; i < 15 && c.TouchesSolidCell(); ++i) {
      if (kNudge[side][0] != 0)
        SetLeft(c, c.m_dX + kNudge[side][0]);
      else
        SetTop(c, c.m_dY + kNudge[side][1]);
    }
  }
  if (c.m_bRiding && !landed) {
    cChara* x = nullptr;
    if (c.m_dKnockY >= 0 && (StandsOnRiddenChara(c) || StandsOnBlockChara(c)))
      x = FindChara(BlockCharas(list), c.m_nRideSerial);
    if (x) {
      c.m_nAirPasses = 0;
      c.m_bImpact = 0;
      RememberRide(c, *x);
    } else {
      c.StopRiding(1);
    }
  }
  return 0;
}
