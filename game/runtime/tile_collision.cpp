// How characters meet the blocks: the solidity of a cell for a faction,
// the probes along a character's edges, the block checks that push a
// character out of a block (or report a deadly block with 2), the second
// look of the play frame, keeping characters in view under auto-scroll and
// the free-place test.
#include "game/runtime/tile_collision.h"

#include <cstdlib>

#include "game/data/game_globals.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

int cBlockCell::ConditionsHold() {
  // A latching block whose cell has latched counts as holding without asking again; with no play
  // scene an unlatched cell never holds.
  const bool latched = m_Block.m_CondLatch && m_bLatch;
  return latched || (PlayScene && PlayScene->CheckBlockConditions(*this));
}

int InputDirToDirection(int input_dir, int facing_right) {
  static const int kCodes[9] = {0, 2, 3, 6, 7, 8, 9, 10, 11};
  // Inputs 1-8 map through the table (3 gives code 6); any other input takes the code for the way
  // the character faces.
  if (input_dir < 1 || input_dir > 8) return facing_right ? 3 : 2;
  return kCodes[input_dir];
}

// Cells are 32 pixels and a row is 1 << shift cells: with shift 8, (100,70) gives 3 + 2*256 = 515.
int cPlayScene::CellKey(int x, int y) const { return (x >> 5) + (y >> 5) * (1 << m_ScrollX.m_nShift); }

cBlockCell& cPlayScene::CellAt(int cx, int cy) { return StageBlocks.At(cx + cy * (1 << m_ScrollX.m_nShift)); }

namespace {
// A m_Giant of 1 or less counts as 1.
int Scale(const cCharaBase& c) { return c.m_Def.m_Giant > 1 ? c.m_Def.m_Giant : 1; }
bool PassesBlocks(const cCharaBase& c) { return c.m_bFloat && c.m_cBlockMode == kBlockPass; }
bool DiesOnBlocks(const cCharaBase& c) { return c.m_bFloat && c.m_cBlockMode == kBlockDie; }

// The most solid of the samples offered: a later sample wins when it is
// more solid or, with by_distance, as solid and strictly nearer the middle.
struct cBestCell {
  // m_nSolidity starts at -1, so the first sample with solidity 0 or more is always taken.
  int m_nKey = 0, m_nSolidity = -1, m_nDistance = 0;
  void Offer(int key, int solidity, int distance, bool by_distance) {
    if (solidity > m_nSolidity || (by_distance && solidity == m_nSolidity && distance < m_nDistance)) {
      m_nKey = key;
      m_nSolidity = solidity;
      m_nDistance = distance;
    }
  }
};
}  // namespace

namespace {
// The slow paths of a probed cell, kept out of the probe loop: a key
// outside the grid (the guarded access) and appearance conditions.
__attribute__((noinline)) int GuardedSolidity(int key, int faction) {
  return StageBlocks.At(key).Solidity(faction);
}

int ProbedSolidity(int key, int faction) {
  // The unsigned cast also sends negative keys to the guarded path; only in-range cells without
  // conditions read the cell directly.
  if (unsigned(key) >= StageBlocks.size()) return GuardedSolidity(key, faction);
  cBlockCell& cell = StageBlocks[key];
  if (!cell.m_Block.m_Conditions.empty()) return GuardedSolidity(key, faction);
  return cell.Solidity(faction);
}
}  // namespace

int cPlayScene::ProbeEdgeSolidity(cCharaBase& c, int x1, int y1, int x2, int y2, int* solidity) {
  *solidity = 0;
  // Only an axis-aligned edge is probed; any other pair of points gives key 0 with solidity 0.
  if (x1 != x2 && y1 != y2) return 0;
  const bool vertical = x1 == x2;
  const int n = Scale(c) + 1;
  // Samples start at the first point and step by the base size less 1, so scale 1 with base width
  // 32 from x=100 samples 100 and 131; only horizontal edges break ties by distance from the
  // middle, vertical ones keep the topmost.
  const int step = vertical ? c.m_nBaseH - 1 : c.m_nBaseW - 1;
  const int mid = (x1 + x2) >> 1;
  const int faction = c.m_nFaction, row = 1 << m_ScrollX.m_nShift;
  cBestCell best;
  for (int i = 0; i < n; ++i) {
    const int x = vertical ? x1 : x1 + i * step, y = vertical ? y1 + i * step : y1;
    const int key = (x >> 5) + (y >> 5) * row;
    best.Offer(key, ProbedSolidity(key, faction), std::abs(x - mid), !vertical);
  }
  *solidity = best.m_nSolidity;
  return best.m_nKey;
}

int cPlayScene::ProbeEdge(cCharaBase& c, int x1, int y1, int x2, int y2) {
  int s;
  return ProbeEdgeSolidity(c, x1, y1, x2, y2, &s);
}

int cPlayScene::ProbeFeet(cCharaBase& c) {
  const int scale = Scale(c);
  // Scale 1 or 2 gives 3 samples; the last one is pinned to the right edge, the others are
  // W/(count-1) apart from the left.
  const int count = (scale & 1) ? scale + 2 : scale + 1;
  const int left = int(c.m_dX), right = int(c.m_dRight), y = int(c.m_dBottom);
  const int step = c.m_nW / (count - 1);
  const int mid = (left + right) >> 1;
  cBestCell best;
  for (int i = 0; i < count; ++i) {
    const int x = i == count - 1 ? right : left + i * step;
    const int key = CellKey(x, y);
    best.Offer(key, StageBlocks.At(key).Solidity(c.m_nFaction), std::abs(x - mid), true);
  }
  return best.m_nKey;
}

int cPlayScene::ProbeCorners(int left, int top, int right, int bottom, int faction) {
  const int cells[4][2] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
  const int shift = m_ScrollX.m_nShift;
  cBestCell best;
  for (const auto& cell : cells) {
    // The arguments are cell coordinates, not pixels; on equal solidity the first corner in the
    // order top-left, top-right, bottom-left, bottom-right wins.
    const int key = cell[0] + cell[1] * (1 << shift);
    best.Offer(key, StageBlocks.At(key).Solidity(faction), 0, false);
  }
  return best.m_nKey;
}

int cPlayScene::CheckSideBlock(cCharaBase& c, int side) {
  if (PassesBlocks(c)) return 0;
  const int x = side == kLeft ? int(c.m_dX) : int(c.m_dRight);
  int s;
  ProbeEdgeSolidity(c, x, int(c.m_dY), x, int(c.m_dBottom), &s);
  if (s == 0) return 0;
  // Solidity 2 is deadly for every m_nCtrl but 1, and a die-mode floater dies on any solid cell; 2
  // is returned without pushing.
  if (s == 2 && c.m_nCtrl != 1) return 2;
  if (DiesOnBlocks(c)) return 2;
  c.LRUD[side] = 1;
  c.m_dInertiaX = 0;
  // From the left the character moves to the next cell boundary (x 70.5 becomes 96.5); from the
  // right its right edge moves to the last pixel of the cell before (right 130 moves back 3).
  if (side == kLeft)
    c.m_dX += 32 - (int(c.m_dX) % 32);
  else
    c.m_dX -= (int(c.m_dRight) % 32) + 1;
  c.AfterMoveX();
  c.m_nWallSide = side == kLeft ? 0 : 1;
  // A wall turn is flagged only when the blocked side is the side the character faces.
  if ((side == kRight) == (c.m_bRight != 0)) c.m_bWallTurn = 1;
  c.StartFlows(kStartBlockHit);
  c.StartFlows(kStartBlockSide);
  c.StartFlows(side == kLeft ? kStartBlockLeft : kStartBlockRight);
  return 0;
}

int cPlayScene::CheckLeftBlock(cCharaBase& c) { return CheckSideBlock(c, kLeft); }
int cPlayScene::CheckRightBlock(cCharaBase& c) { return CheckSideBlock(c, kRight); }

int cPlayScene::CheckTopBlock(cCharaBase& c) {
  if (PassesBlocks(c)) return 0;
  const int y = int(c.m_dY);
  int s;
  ProbeEdgeSolidity(c, int(c.m_dX), y, int(c.m_dRight), y, &s);
  if (s == 0) return 0;
  if (s == 2 && c.m_nCtrl != 1) return 2;
  if (DiesOnBlocks(c)) return 2;
  c.BumpCeiling();
  return 0;
}

int cPlayScene::CheckBottomBlock(cCharaBase& c) {
  if (PassesBlocks(c)) return 0;
  const int y = int(c.m_dBottom);
  int s;
  const int key = ProbeEdgeSolidity(c, int(c.m_dX), y, int(c.m_dRight), y, &s);
  // The floor cell is recorded before the solidity is judged, so it stays set even when 2 is
  // returned.
  c.m_pFloorCell = &StageBlocks.At(key);
  const bool hero = c.m_nCtrl == 0;
  if (s == 1) {
    if (DiesOnBlocks(c)) return 2;
    // A hero's floor cell comes from the feet probe, which can pick another cell than the edge
    // probe.
    if (hero) c.m_pFloorCell = &StageBlocks.At(ProbeFeet(c));
    c.m_pLastFloorCell = c.m_pFloorCell;
    c.Land();
    return 0;
  }
  if (s == 2) {
    c.m_pLastFloorCell = c.m_pFloorCell;
    if (hero || DiesOnBlocks(c)) return 2;
    c.Land();
    return 0;
  }
  c.m_pFloorCell = nullptr;
  // Each call with nothing below adds an air pass; only after m_nHitSteps8 of them does the
  // character fall, and a riding hero does not.
  if (++c.m_nAirPasses >= LoadedStage.m_nHitSteps8) {
    if (hero && c.m_bRiding) return 0;
    if (hero) c.m_bJumpAir = 1;
    c.m_bFalling = 1;
  }
  return 0;
}

int cPlayScene::CollideBlocksX(cCharaBase& c) {
  if (PassesBlocks(c)) return 0;
  // The side the character moves toward is checked first (right first for a hit-mode floater), and
  // a deadly first result skips the second check, which sees the position after the first push.
  const bool right_first = (c.m_bFloat && c.m_cBlockMode == kBlockHit) || c.m_dVX > 0;
  const int first = right_first ? CheckRightBlock(c) : CheckLeftBlock(c);
  if (first == 2) return 2;
  return right_first ? CheckLeftBlock(c) : CheckRightBlock(c);
}

int cPlayScene::CollideBlocksY(cCharaBase& c) {
  if (PassesBlocks(c)) return 0;
  // Cleared first, so when the top check is first and returns 2 the floor stays null.
  c.m_pFloorCell = nullptr;
  const bool bottom_first = (c.m_bFloat && c.m_cBlockMode == kBlockHit) || c.m_dVY > 0;
  const int first = bottom_first ? CheckBottomBlock(c) : CheckTopBlock(c);
  if (first == 2) return 2;
  return bottom_first ? CheckTopBlock(c) : CheckBottomBlock(c);
}

int cPlayScene::RecheckBlocksX(cCharaBase& c) {
  if (PassesBlocks(c)) return 0;
  // Always right then left, whatever the motion.
  if (CheckRightBlock(c) == 2) return 2;
  return CheckLeftBlock(c) == 2 ? 2 : 0;
}

int cPlayScene::RecheckBlocksY(cCharaBase& c) {
  if (PassesBlocks(c)) return 0;
  // The bottom is handled here without air passes: with nothing below, the floor pointers keep
  // their values, and the top is always checked afterwards.
  const int y = int(c.m_dBottom);
  int s;
  const int key = ProbeEdgeSolidity(c, int(c.m_dX), y, int(c.m_dRight), y, &s);
  const bool hero = c.m_nCtrl == 0;
  if (s == 1) {
    if (DiesOnBlocks(c)) return 2;
    c.m_pFloorCell = &StageBlocks.At(hero ? ProbeFeet(c) : key);
    c.m_pLastFloorCell = c.m_pFloorCell;
    c.Land();
  } else if (s == 2) {
    c.m_pFloorCell = c.m_pLastFloorCell = &StageBlocks.At(key);
    if (hero || DiesOnBlocks(c)) return 2;
    c.Land();
  }
  return CheckTopBlock(c);
}

void cPlayScene::KeepInViewX(cCharaBase& c) {
  // Only under auto-scroll or for a floating character; the left edge snaps to the camera, the
  // right to 640 - m_nW - 1 past it.
  if (!m_ScrollX.m_bAuto && !c.m_bFloat) return;
  c.UpdateScreenRect();
  if (c.m_rcScreen[0] + c.m_nGfxOffX < 0) {
    c.LRUD[kLeft] = 1;
    c.m_dX = m_ScrollX.m_dPos;
    c.AfterMoveX();
  } else if (c.m_rcScreen[2] - c.m_nGfxOffX + 1 >= 640) {
    c.LRUD[kRight] = 1;
    c.m_dX = m_ScrollX.m_dPos + 640 - c.m_nW - 1;
    c.AfterMoveX();
  }
}

int cPlayScene::KeepInViewY(cCharaBase& c) {
  if (!m_ScrollY.m_bAuto && !c.m_bFloat) return 0;
  c.UpdateScreenRect();
  if (c.m_rcScreen[1] + c.m_nGfxOffY < 0) {
    c.LRUD[kUp] = 1;
    c.m_dY = m_ScrollY.m_dPos;
    c.AfterMoveY();
  } else if (c.m_rcScreen[3] - c.m_nGfxOffY + 1 >= 480) {
    c.LRUD[kDown] = 1;
    c.m_dY = m_ScrollY.m_dPos + 480 - c.m_nH - 1;
    c.AfterMoveY();
    // A character pushed up from below the view returns 2 unless it floats.
    if (!c.m_bFloat) return 2;
  }
  return 0;
}

int cPlayScene::IsPlaceBlocked(cCharaBase& c) {
  if (PassesBlocks(c)) return 0;
  const int key = ProbeCorners(c.m_nCellL, c.m_nCellT, c.m_nCellR, c.m_nCellB, c.m_nFaction);
  // Any non-zero solidity blocks the place, deadly cells too.
  if (StageBlocks.At(key).Solidity(c.m_nFaction)) return 1;
  // Block characters that overlap the place (their own behaviour comes with
  // the block characters; a placed one counts by its body box).
  for (cChara& other : CharaList) {
    if (&other == &c || !other.m_Def.m_Block || other.m_bDying) continue;
    // Edges are compared inclusively, so block characters that only touch the place also block it.
    if (other.m_dX <= c.m_dRight && c.m_dX <= other.m_dRight && other.m_dY <= c.m_dBottom &&
        c.m_dY <= other.m_dBottom)
      return 1;
  }
  return 0;
}
