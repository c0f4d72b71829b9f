// The play scene's own graphics: bitmap lists and shot work sheets.
#include "game/runtime/stage_graphics.h"

#include "common/log.h"
#include "editor/data/database.h"
#include "game/runtime/graphic_source.h"
#include "game/runtime/look_platform.h"
#include "game/runtime/play_scene.h"

namespace {
// The shot sheet holds 8 columns by 30 rows of 16 x 16 icons; BuildWorkSheets copies it and its
// mirror onto the two work sheets.
enum {
  kShotSheet = 20,
  kShotSheetMirror = 21,
  kShotWork = 63,
  kShotWorkMirror = 64,
  kShotColumns = 8,
  kShotRows = 30,
};

// Indexed by the list number (chara 0, sword 1, effect 2), so LoadBitmapList must reject any other
// list before it logs a failure.
const char* const kFailLines[] = {"専用bmp %s 読み込み失敗！", "ソード %s 読み込み失敗！",
                                  "エフェクト %s 読み込み失敗！"};

// Builds one plan entry; m_bOptional keeps its default 0, and the caller sets it afterwards where
// needed.
cBitmapSurface Surface(const std::string& file, int entry, int placement, int no_vb, int mirror, int link) {
  cBitmapSurface s;
  s.m_strFile = file;
  s.m_nEntry = entry;
  s.m_nPlacement = placement;
  s.m_bNoVertexBuffer = no_vb;
  s.m_nMirrorWidth = mirror;
  s.m_nLink = link;
  return s;
}

// Surfaces an entry of the list has.
int PerEntry(int list) { return list == kBitmapsEffect ? 2 : 4; }
}  // namespace

// direct3d only sets m_bNoVertexBuffer on the system-memory twins; the surfaces and their order do
// not depend on it.
std::vector<cBitmapSurface> BitmapSurfacePlan(int list, int direct3d) {
  std::vector<cBitmapSurface> plan;
  const int vb = direct3d ? 1 : 0;
  if (list == kBitmapsChara) {
    const cVector<cEdBmpCharaExc>& v = Database.m_vBmpCharaExc;
    for (int n = 1; n < v.Size(); ++n) {
      const cEdBmpCharaExc& e = v[n];
      // Mirror cell width is 32 dots, or 32 times the size for a large character of size 1 or
      // more; for example, size 3 gives 96.
      const int mirror = e.m_bLarge && e.m_nSize >= 1 ? 32 * e.m_nSize : 32;
      // Index of this entry's first surface, so the twins link to base and base + 1 of the same
      // entry.
      const int base = (int)plan.size();
      plan.push_back(Surface(e.m_strFile, n, 0, 0, 0, -1));
      plan.push_back(Surface(e.m_strFile, n, 0, 0, mirror, -1));
      plan.push_back(Surface(e.m_strFile, n, 1, vb, 0, base));
      plan.push_back(Surface(e.m_strFile, n, 1, vb, mirror, base + 1));
    }
  } else if (list == kBitmapsSword) {
    const cVector<cEdSwordType>& v = Database.m_vSwordType;
    // Swords start at entry 0, unlike characters and effects, which skip entry 0.
    for (int n = 0; n < v.Size(); ++n) {
      const cEdSwordType& e = v[n];
      const int base = (int)plan.size();
      plan.push_back(Surface(e.m_strBmpLeft, n, 0, 0, 0, -1));
      plan.push_back(Surface(e.m_strBmpRight, n, 0, 0, 0, -1));
      plan.push_back(Surface(e.m_strBmpLeft, n, 1, vb, 0, base));
      plan.push_back(Surface(e.m_strBmpRight, n, 1, vb, 0, base + 1));
    }
  } else if (list == kBitmapsEffect) {
    const cVector<cEdEffect>& v = Database.m_vEffect;
    for (int n = 1; n < v.Size(); ++n) {
      const int base = (int)plan.size();
      plan.push_back(Surface(v[n].m_strFile, n, 0, 0, 0, -1));
      // Only the effect's video-memory picture is optional; a failure of its twin still counts.
      plan.back().m_bOptional = 1;
      plan.push_back(Surface(v[n].m_strFile, n, 1, vb, 0, base));
    }
  }
  return plan;
}

int LoadBitmapList(int list) {
  if (list < kBitmapsChara || list > kBitmapsEffect) return 0;
  const std::vector<cBitmapSurface> plan = BitmapSurfacePlan(list, LookDirect3D());
  LookResetBitmaps(list, (int)plan.size());
  int failed = 0;
  const int group = PerEntry(list);
  // Walks one entry's group at a time and loads it from last to first, so each entry's
  // system-memory twins are tried before its video-memory surfaces.
  for (int first = 0; first < (int)plan.size(); first += group) {
    for (int i = first + group - 1; i >= first; --i) {
      if (LookLoadBitmap(list, i, plan[i])) continue;
      // A failure is logged and counted, and the loop goes on with the next surface.
      EcLogf(kFailLines[list], plan[i].m_strFile.c_str());
      ++failed;
    }
  }
  // Links are made only once every surface of the list has been tried, so each link target's load
  // has already happened.
  for (int i = 0; i < (int)plan.size(); ++i)
    if (plan[i].m_nLink >= 0) LookLinkBitmap(list, i, plan[i].m_nLink);
  return failed;
}

void cPlayScene::LoadCharaBitmaps() { LoadBitmapList(kBitmapsChara); }
void cPlayScene::LoadSwordBitmaps() { LoadBitmapList(kBitmapsSword); }
void cPlayScene::LoadEffectBitmaps() { LoadBitmapList(kBitmapsEffect); }

void cPlayScene::BuildWorkSheets() {
  // Clears both work sheets, 256 x 960 dots (8 cells of 32 across, 30 down), before the icons are
  // copied in.
  LookFillRect(kShotWork, 0, 0, 256, 960, 0);
  LookFillRect(kShotWorkMirror, 0, 0, 256, 960, 0);
  for (int c = 0; c < kShotRows; ++c) {
    for (int k = 0; k < kShotColumns; ++k) {
      // Icon (k, c) comes from (16k, 16c) on the sheet and goes to (32k + 8, 32c + 8); for
      // example, k 2, c 1 goes from (32, 16) to (72, 40).
      LookBltFast(kShotWork, WorkSheetX(k), WorkSheetY(c), 16, 16, kSourceSystem, kShotSheet, 16 * k, 16 * c,
                  1);
      LookBltFast(kShotWorkMirror, WorkSheetX(k), WorkSheetY(c), 16, 16, kSourceSystem, kShotSheetMirror,
                  16 * k, 16 * c, 1);
    }
  }
}
