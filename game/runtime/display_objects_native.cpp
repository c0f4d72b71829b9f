// The display objects without a display: plain surface records in the
// lists, the text measured at a fixed pitch of 8 x 16 dots, and what would
// be drawn written into the play draw record.
#include <cstdio>

#include "common/platform.h"
#include "game/data/game_globals.h"
#include "game/runtime/display_objects_platform.h"
#include "game/runtime/effect_obj.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/text_obj.h"

namespace {
// Formats up to five integers into at most 95 characters (snprintf cuts longer text) and adds the
// line to the play draw record; arguments the format does not name are ignored.
void Drawn(const char* format, int a, int b, int c, int d = 0, int e = 0) {
  char text[96];
  std::snprintf(text, sizeof text, format, a, b, c, d, e);
  PlayRecordDrawn(text);
}
}  // namespace

// Measured at 8 dots per character and 16 per line.
void MessageTextExtent(const std::string& text, int* width, int* height) {
  FixedPitchExtent(8, 16, text.c_str(), width, height);
}

// Never fails; the returned pointers are to the records just appended.
bool CreateTextSurface(int width, int height, DDSURFACEDATA** surface, DDSURFACEDESCRIPTOR** desc) {
  DDSURFACEDATA s;
  s.nWidth = width;
  s.nHeight = height;
  TextSurfaces.push_back(s);
  TextSurfaceDescs.push_back(DDSURFACEDESCRIPTOR());
  *surface = &TextSurfaces.back();
  *desc = &TextSurfaceDescs.back();
  return true;
}

void RemoveTextSurface(DDSURFACEDATA* surface) {
  // d walks the descriptor list in step with the surface list, so the descriptor at the same
  // position goes with the surface; a surface not listed changes nothing.
  auto d = TextSurfaceDescs.begin();
  for (auto it = TextSurfaces.begin(); it != TextSurfaces.end(); ++it) {
    if (&*it == surface) {
      TextSurfaces.erase(it);
      if (d != TextSurfaceDescs.end()) TextSurfaceDescs.erase(d);
      return;
    }
    if (d != TextSurfaceDescs.end()) ++d;
  }
}

// Nothing is rendered without a display, and no surface loss is ever reported.
void RenderText(cTextObj&) {}
int TakeTextSurfacesRestored() { return 0; }

void DrawTextSurface(cTextObj&, int x, int y) { Drawn("text %d %d", x, y, 0); }
void DrawTextFrame(int x, int y, int w, int h) { Drawn("box %d %d %d %d", x, y, w, h); }
void DrawTextIcon(cTextObj& t, int x, int y) { Drawn("icon %d %d %d", t.m_nKind, x, y); }
void DrawEffectFrame(cEffectObj& e, int frame, int x, int y) { Drawn("effect %d %d %d %d", e.m_nIndex, frame, x, y); }
void DrawPictureSurface(cPictureObj& p, int b, int x, int y) { Drawn("picture %d %d %d", b, x, y); }

// Reads only the 26-byte bitmap header: width from offset 18 and height from offset 22, both
// little-endian. A negative height, as top-down bitmaps store it, is taken as its size, so -64
// gives 64.
bool LoadPictureSurface(const std::string& path, int* width, int* height) {
  // The size from the bitmap's header, as the display would load it.
  FILE* f = SysOpenFile(path.c_str(), "rb");
  if (!f) return false;
  unsigned char h[26] = {};
  const size_t got = std::fread(h, 1, sizeof h, f);
  std::fclose(f);
  // A short file or one not starting with "BM" fails with nothing appended.
  if (got != sizeof h || h[0] != 'B' || h[1] != 'M') return false;
  auto i32 = [&](int o) { return int(h[o] | (h[o + 1] << 8) | (h[o + 2] << 16) | (unsigned(h[o + 3]) << 24)); };
  *width = i32(18);
  *height = i32(22) < 0 ? -i32(22) : i32(22);
  DDSURFACEDATA s;
  s.nWidth = *width;
  s.nHeight = *height;
  PictureSurfaces.push_back(s);
  PictureSurfaceDescs.push_back(DDSURFACEDESCRIPTOR());
  return true;
}

void RemovePictureSurface(int b) {
  // Each list is checked on its own, so an index missing from one still removes from the other.
  if (PictureSurfaces.InRange(b)) PictureSurfaces.erase(PictureSurfaces.begin() + b);
  if (PictureSurfaceDescs.InRange(b)) PictureSurfaceDescs.erase(PictureSurfaceDescs.begin() + b);
}
