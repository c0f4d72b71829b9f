// Placement and spawning: the characters and items of the stage's
// placements, summoned characters and items, and summoned blocks with the
// check of what stands where the block goes.
#include <algorithm>
#include <cmath>

#include "editor/data/move_shot_params.h"
#include "game/data/game_globals.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

namespace {
// Adds dx, dy to the whole body box (the clamp is not asked).
void ShiftBox(cObject& o, double dx, double dy) {
  // Right and bottom move with the corner so the box stays consistent; the cells and hit boxes are
  // not updated until a later clamp or AfterMove call.
  o.m_dX += dx;
  o.m_dRight += dx;
  o.m_dY += dy;
  o.m_dBottom += dy;
}

// A character set up in the list but not kept: it goes with its references.
void DropLast(std::list<cChara>& list) {
  // Detach runs before the node is freed, so nothing keeps a reference to it.
  list.back().Detach();
  list.pop_back();
}

int LifetimePasses(const cEdShot& params) {
  const long long n = LoadedStage.m_nHitSteps;
  // Range times hit steps times 6, computed in 64 bits; for example range 10 with 4 steps gives
  // 240 passes.
  const long long passes = (long long)params.m_Range * n * 6;
  // The cap stays one below kUnlimitedLife, so a ranged object always runs out.
  return int(std::min<long long>(passes, kUnlimitedLife - 1));
}
}  // namespace

void cPlayScene::PlaceCharas(std::list<cChara>& list, int cell_x, int cell_y, int* serial,
                             const cEdChara& placement, const cItem* item) {
  cEdChara scratch = placement;
  // The count is read as a signed byte, and the loop makes clones + 1 characters; a negative count
  // places none.
  const int clones = int8_t(placement.m_CloneCount);
  const int facing = scratch.m_FaceRight & 1;
  for (int i = 0; i <= clones; ++i) {
    list.emplace_back();
    cChara& c = list.back();
    // Stage cells become map dots with the 10-cell margin, plus 16 for the cell centre: cell 0
    // gives 336.
    c.Setup(*serial, scratch, item, (cell_x + 10) * 32 + 16, (cell_y + 10) * 32 + 16, i);
    c.PlaceAtCell(cell_x, cell_y);
    ShiftBox(c, scratch.GetStartValueX(i, facing), scratch.GetStartValueY(i, facing));
    // A clone whose offset takes it out of the whole map is dropped and takes no serial.
    if (!c.IsInsideArea(1)) {
      DropLast(list);
      continue;
    }
    c.AfterMoveX();
    c.AfterMoveY();
    c.UpdateScreenRect();
    ++*serial;
  }
}

// A placement makes one item, and it is dropped from the list when it falls outside the map.
void cPlayScene::PlaceItems(std::list<cItem>& list, int cell_x, int cell_y, int* serial,
                            const cEdItem& placement) {
  cEdItem scratch = placement;
  list.emplace_back();
  cItem& item = list.back();
  item.Setup(*serial, scratch, 0);
  item.PlaceAtCell(cell_x, cell_y);
  ShiftBox(item, scratch.m_OffsetX, scratch.m_OffsetY);
  if (!item.IsInsideArea(1)) {
    list.pop_back();
    return;
  }
  item.ClampX(kClampMap);
  item.ClampY(kClampMap);
  item.UpdateScreenRect();
  ++*serial;
}

void cPlayScene::SpawnChara(std::list<cChara>& list, double x, double y, int faction, int facing,
                            const cEdShot& params, const cEdChara& entry, int* serial) {
  cEdChara scratch = entry;
  // Facing, faction and score change only in the copy; the entry itself is left untouched.
  scratch.m_FaceRight = uint8_t(facing ? 1 : 0);
  scratch.m_Faction = uint8_t(faction);
  if (params.m_ZeroScore) scratch.m_Score = 0;
  const int clones = int8_t(entry.m_CloneCount);
  for (int i = 0; i <= clones; ++i) {
    list.emplace_back();
    cChara& c = list.back();
    c.Setup(*serial, scratch, nullptr, x + 16, y + 16, i);
    // x and y give the picture's corner, so the body box starts at that point plus the picture
    // offset.
    c.m_dX = x + c.m_nGfxOffX;
    c.m_dY = y + c.m_nGfxOffY;
    c.m_dRight = c.m_dX + c.m_nW - 1;
    c.m_dBottom = c.m_dY + c.m_nH - 1;
    ShiftBox(c, scratch.GetStartValueX(i, facing ? 1 : 0), scratch.GetStartValueY(i, facing ? 1 : 0));
    if (!c.IsInsideArea(1)) {
      DropLast(list);
      continue;
    }
    c.AfterMoveX();
    c.AfterMoveY();
    c.UpdateScreenRect();
    // A character summoned into a wall never appears and takes no serial.
    if (IsPlaceBlocked(c)) {
      DropLast(list);
      continue;
    }
    if (params.m_UseRange) c.m_nLife = LifetimePasses(params);
    // std::list nodes do not move, so this pointer stays valid while the character is kept; the
    // faction is masked to the 8 lists.
    m_vCharaByFaction.At(c.m_nFaction & 7).push_back(&c);
    ++*serial;
  }
}

void cPlayScene::SpawnItem(std::list<cItem>& list, double x, double y, const cEdShot& params,
                           const cEdItem& entry, int* serial) {
  cEdItem scratch = entry;
  // The item is built on the stack and copied into the list only when it is kept. Unlike a
  // character, it gets no blocked-place test and no screen rectangle.
  cItem item;
  item.Setup(*serial, scratch, 0);
  item.m_dX = x + item.m_nGfxOffX;
  item.m_dY = y + item.m_nGfxOffY;
  item.m_dRight = item.m_dX + item.m_nW - 1;
  item.m_dBottom = item.m_dY + item.m_nH - 1;
  ShiftBox(item, scratch.m_OffsetX, scratch.m_OffsetY);
  if (!item.IsInsideArea(1)) return;
  item.ClampX(kClampMap);
  item.ClampY(kClampMap);
  if (params.m_UseRange) item.m_nLife = LifetimePasses(params);
  list.push_back(item);
  ++*serial;
}

namespace {
void PutBlock(cBlockCell& cell, const cEdBlock& entry) {
  cell.m_Block = entry;
  cell.m_nGraphic = entry.m_GraphicNo;
  cell.m_nType = entry.m_BlockType;
  // A newly put block starts with its latch cleared.
  cell.m_bLatch = 0;
}

void EraseBlock(cBlockCell& cell) {
  static const cEdBlock kEmpty = [] {
    cEdBlock b;
    b.Clear();
    return b;
  }();
  // Erasing puts palette entry 0 when it exists, otherwise a cleared block that is built once.
  PutBlock(cell, CommonPalette.m_vBlockPal.InRange(0) ? CommonPalette.m_vBlockPal[0] : kEmpty);
}
}  // namespace

int cPlayScene::PutSummonedBlock(int key, int cell_x, int cell_y, const cEdShot& params,
                                 const cEdBlock& entry) {
  cBlockCell& cell = StageBlocks.At(key);
  // With no fail flag the overlap check still runs, for its side effect on the overlapping heroes,
  // and its result is ignored.
  if (!params.m_FailIfPlayer && !params.m_FailIfEnemy) {
    PutBlock(cell, entry);
    CheckBlockOverlap(key, cell_x, cell_y, params);
    return 0;
  }
  const cBlockCell saved = cell;
  PutBlock(cell, entry);
  if (CheckBlockOverlap(key, cell_x, cell_y, params)) {
    // A failed summon puts the saved cell back and returns 1.
    cell = saved;
    return 1;
  }
  return 0;
}

int cPlayScene::SummonBlock(double x, double y, const cEdShot& params, const cEdBlock& entry) {
  // The +16.5 picks the cell under the point: x 47 gives 63.5 / 32, which is cell 1, and x 48
  // gives cell 2.
  const double fx = std::floor((x + 16.5) / 32), fy = std::floor((y + 16.5) / 32);
  // A point whose cell lies outside the grid changes nothing.
  if (!(fx >= 0 && fx < m_ScrollX.m_nCells && fy >= 0 && fy < m_ScrollY.m_nCells)) return 1;
  const int cell_x = int(fx), cell_y = int(fy);
  const int key = cell_x + (cell_y << m_ScrollX.m_nShift);
  if (!StageBlocks.InRange(key)) return 1;
  cBlockCell& cell = StageBlocks[key];
  if (cell.m_Block.m_NoBlockSummon) return 1;
  switch (params.m_SummonType) {
    case 1:
      EraseBlock(cell);
      return 0;
    case 0:
      return PutSummonedBlock(key, cell_x, cell_y, params, entry);
    case 2: {
      // A cell already listed as toggled is not toggled again and counts as success.
      if (std::find(m_vToggledCell.begin(), m_vToggledCell.end(), key) != m_vToggledCell.end()) return 0;
      if (cell.m_nGraphic != 0 && CheckBlockConditions(cell)) {
        EraseBlock(cell);
      } else if (PutSummonedBlock(key, cell_x, cell_y, params, entry)) {
        return 1;
      }
      m_vToggledCell.push_back(key);
      return 0;
    }
    default:
      return 1;
  }
}

int cPlayScene::CheckBlockOverlap(int key, int cell_x, int cell_y, const cEdShot& params) {
  // The far edges stop 0.1 short, so a box that starts exactly at the next cell, such as x 128 for
  // cell 3, does not overlap.
  const double left = 32.0 * cell_x, right = 32.0 * cell_x + 32 - 0.1;
  const double top = 32.0 * cell_y, bottom = 32.0 * cell_y + 32 - 0.1;
  cBlockCell& cell = StageBlocks.At(key);
  auto overlaps = [&](const cObject& o) {
    return o.m_dX <= right && o.m_dRight >= left && o.m_dY <= bottom && o.m_dBottom >= top;
  };
  for (cHero& hero : Player) {
    if (hero.m_bDying || !cell.Solidity(hero.m_nFaction) || !overlaps(hero)) continue;
    // Set before the fail test, so with m_FailIfPlayer only the first overlapping hero gets it
    // before the return.
    hero.m_nFlyChange = 2;  // spared the crush deaths until its flows ran twice
    if (params.m_FailIfPlayer) return 1;
  }
  for (cChara& c : CharaList) {
    // Dying and inactive characters never make a summon fail.
    if (c.m_bDying || !c.m_bActive || !cell.Solidity(c.m_nFaction) || !overlaps(c)) continue;
    if (params.m_FailIfEnemy) return 1;
  }
  return 0;
}
