// The looks' drawing without a display: recorded for the tests.
#include <cstdio>
#include <initializer_list>
#include <map>
#include <set>
#include <utility>

#include "game/runtime/look_platform.h"
#include "game/runtime/stage_graphics.h"

namespace {
// Only the record lines depend on this flag. Sizes, failures, opaque cells, display mode and cache
// state still change while it is off.
bool Recording = false;
// LookBitsPerPixel reports 32 whenever Direct3D is nonzero and Bpp otherwise. LookRecording puts
// both back to 0 and 8.
int Direct3D = 0, Bpp = 8;
int CacheOn = 0;
// While set, LookTakeFrame hands over kLookTakenFrame instead of copying the frame into the work
// surface.
int FrameTaken = 0;
unsigned CacheEpoch = 0;
// Surface sizes keyed by (table, surface). LookCreateSurface fills table 0 and LookReleaseSurface
// erases from it.
std::map<std::pair<int, int>, std::pair<int, int>>& Sizes() {
  static std::map<std::pair<int, int>, std::pair<int, int>> sizes;
  return sizes;
}
// "what a b c ..." with the numbers given.
void Add(const char* what, std::initializer_list<int> numbers) {
  if (!Recording) return;
  std::string line = what;
  for (int n : numbers) line += " " + std::to_string(n);
  LookRecord().push_back(line);
}
// Surface numbers given to LookFailCreate, whose LookCreateSurface then returns 0.
std::set<int>& FailingSurfaces() {
  static std::set<int> surfaces;
  return surfaces;
}
// Pairs for which LookCellOpaque reports 1, whatever cell is asked for.
std::set<std::pair<int, int>>& OpaqueSurfaces() {
  static std::set<std::pair<int, int>> surfaces;
  return surfaces;
}
// Files given to LookFailBitmap, whose LookLoadBitmap then returns 0.
std::set<std::string>& FailingFiles() {
  static std::set<std::string> files;
  return files;
}
}  // namespace

// The recorded lines in call order, which tests compare against. LookRecording empties it.
std::vector<std::string>& LookRecord() {
  static std::vector<std::string> record;
  return record;
}

// Turning recording on or off resets every piece of state to its default. A test that calls this
// first starts from an empty record at 8 bits without Direct3D.
void LookRecording(bool on) {
  Recording = on;
  LookRecord().clear();
  Sizes().clear();
  FailingFiles().clear();
  FailingSurfaces().clear();
  OpaqueSurfaces().clear();
  Direct3D = 0;
  Bpp = 8;
  CacheOn = 0;
  CacheEpoch = 0;
  FrameTaken = 0;
}

void LookSetSurfaceSize(int table, int surface, int w, int h) { Sizes()[{table, surface}] = {w, h}; }

// An unknown pair, or a width or height of zero or less, returns 0 and leaves *w and *h untouched.
// For example, a size set as (1, 3, 0, 16) reports 0.
int LookSurfaceSize(int table, int surface, int* w, int* h) {
  auto it = Sizes().find({table, surface});
  if (it == Sizes().end() || it->second.first <= 0 || it->second.second <= 0) return 0;
  *w = it->second.first;
  *h = it->second.second;
  return 1;
}

void LookBltFast(int target, int x, int y, int w, int h, int table, int surface, int sx, int sy, int keyed) {
  // A surface of the character bitmaps (table 1) is counted from 1000.
  Add("blt", {target, x, y, w, h, table ? 1000 + surface : surface, sx, sy, keyed});
}

// The cell position is ignored, so opacity is per surface only.
int LookCellOpaque(int table, int surface, int, int) {
  return OpaqueSurfaces().count({table, surface}) ? 1 : 0;
}
void LookSetOpaqueSurface(int table, int surface, int opaque) {
  if (opaque)
    OpaqueSurfaces().insert({table, surface});
  else
    OpaqueSurfaces().erase({table, surface});
}

void LookFillRect(int target, int x, int y, int w, int h, int colour) {
  Add("fill", {target, x, y, w, h, colour});
}

// The text goes through a 400-byte buffer, so a longer line is cut short in the record.
void LookText(int font, int x, int y, const char* text) {
  if (!Recording) return;
  char line[400];
  std::snprintf(line, sizeof line, "text %d %d %d %s", font, x, y, text);
  LookRecord().push_back(line);
}

void LookNumber(int x, int y, int cw, int ch, int surface, int sx, int sy, int value, int digits,
                int centre) {
  Add("number", {x, y, cw, ch, surface, sx, sy, value, digits, centre});
}

int LookDirect3D() { return Direct3D; }
void LookResetBitmaps(int list, int count) { Add("bitmaps", {list, count}); }
// The load is recorded even when it fails, with the flags written as numbers.
int LookLoadBitmap(int list, int index, const cBitmapSurface& p) {
  if (Recording)
    LookRecord().push_back("load " + std::to_string(list) + " " + std::to_string(index) + " " + p.m_strFile +
                           " " + std::to_string(p.m_nPlacement) + " " + std::to_string(p.m_bNoVertexBuffer) +
                           " " + std::to_string(p.m_bOptional) + " " + std::to_string(p.m_nMirrorWidth));
  return FailingFiles().count(p.m_strFile) ? 0 : 1;
}
void LookLinkBitmap(int list, int index, int partner) { Add("link", {list, index, partner}); }
void LookFailBitmap(const std::string& file) { FailingFiles().insert(file); }

// The create is recorded before the failure check, so a failed create still shows in the record.
// Only a successful one gives the surface a size under table 0.
int LookCreateSurface(int surface, int w, int h) {
  Add("create", {surface, w, h});
  if (FailingSurfaces().count(surface)) return 0;
  LookSetSurfaceSize(0, surface, w, h);
  return 1;
}
void LookReleaseSurface(int surface) {
  Add("release", {surface});
  Sizes().erase({0, surface});
}
void LookCircleBlt(int target, int cx, int cy, int r, int source, int scx, int scy) {
  Add("circle", {target, cx, cy, r, source, scx, scy});
}
void LookFailCreate(int surface) { FailingSurfaces().insert(surface); }

void LookUseVirtualFrame(int on) { Add("virtual", {on}); }
void LookCopyFrame(int surface) { Add("copyframe", {surface}); }
// With FrameTaken set this records "takeframe"; otherwise LookCopyFrame records "copyframe" and
// the work surface's own number comes back.
int LookTakeFrame(int surface) {
  if (FrameTaken) {
    Add("takeframe", {surface});
    return kLookTakenFrame;
  }
  LookCopyFrame(surface);
  return surface;
}
void LookSetFrameTaken(int on) { FrameTaken = on; }
void LookStretchBlt(int target, int x, int y, int w, int h, int source, int sx, int sy, int sw, int sh,
                    int keyed) {
  Add("stretch", {target, x, y, w, h, source, sx, sy, sw, sh, keyed});
}
void LookSplitBlt(int band, int shift, int source, int vertical) {
  Add("split", {band, shift, source, vertical});
}
// The amplitude is a double, so it is written with %g: 2.5 gives "wave 3 2.5 0 7 0".
void LookWaveBlt(int waves, double amplitude, int phase, int source, int vertical) {
  if (!Recording) return;
  char line[120];
  std::snprintf(line, sizeof line, "wave %d %g %d %d %d", waves, amplitude, phase, source, vertical);
  LookRecord().push_back(line);
}
void LookRotationBlt(int angle, int source) { Add("rotate", {angle, source}); }
void LookCircleClipBlt(int cx, int cy, int hw, int hh, int r, int source) {
  Add("circleclip", {cx, cy, hw, hh, r, source});
}
void LookLensBlt(int cx, int cy, int r, int depth, int source) { Add("lens", {cx, cy, r, depth, source}); }
void LookMosaicBlt(int cell, int source) { Add("mosaic", {cell, source}); }
void LookCoverColor(int alpha, int r, int g, int b) { Add("cover", {alpha, r, g, b}); }
void LookBlendPalette(int level, int r, int g, int b) { Add("palette", {level, r, g, b}); }
void LookResetPalette() { Add("palette-reset", {}); }
int LookBitsPerPixel() { return Direct3D ? 32 : Bpp; }
void LookSetDisplayMode(int direct3d, int bpp) {
  Direct3D = direct3d;
  Bpp = bpp;
}

// Side and size are ignored. The epoch is written even when the cache is reported off.
int LookCacheReady(int, int, int, unsigned* epoch) {
  *epoch = CacheEpoch;
  return CacheOn;
}
void LookCacheClear(int side) { Add("cache-clear", {side}); }
void LookCacheBlt(int side, int x, int y, int w, int h, int table, int surface, int sx, int sy) {
  // As in LookBltFast, a nonzero table adds 1000 to the surface, so table 1, surface 5 records
  // 1005.
  Add("cache-blt", {side, x, y, w, h, table ? 1000 + surface : surface, sx, sy});
}
void LookCacheDraw(int side, int x, int y, int opaque) { Add("cache-draw", {side, x, y, opaque}); }
// Nothing is held here, so there is nothing to release.
void LookReleaseCaches() {}
void LookSetCache(int on, unsigned epoch) {
  CacheOn = on;
  CacheEpoch = epoch;
}
