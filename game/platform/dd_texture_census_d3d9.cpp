// The texture census of the report log: what the device holds when the
// first play frame is shown, and how much of it the frames so far used.
#include <cstdint>
#include <cstdio>
#include <unordered_set>

#include "common/log.h"
#include "game/platform/dd_display_win32.h"

namespace {
// Device objects drawn from or into since the display was made; noted until
// the census is taken, nothing after.
struct cUseNotes {
  bool open = true;
  std::unordered_set<const void*> used;
};
cUseNotes& Notes() {
  static cUseNotes notes;
  return notes;
}

bool Used(const DDTEXDATA* dt) {
  const auto& used = Notes().used;
  return (dt->lpTexture && used.count(dt->lpTexture)) || (dt->lpSurface && used.count(dt->lpSurface));
}
}  // namespace

void DDNoteDeviceUse(const void* object) {
  cUseNotes& n = Notes();
  if (n.open && object) n.used.insert(object);
}

cTextureCensus DDTakeTextureCensus() {
  cTextureCensus c;
  for (DDSURFACEDATA* sd : DDRestoreList()) {
    const DDTEXDATA* dt = sd->lpDT;
    if (!dt) continue;
    if (dt->bDeferred) ++c.nDeferred;
    if (dt->lpTexture) {
      const uint64_t bytes = uint64_t(dt->desc.Width) * dt->desc.Height * 4;
      ++c.nTextures;
      c.nTextureBytes += bytes;
      if (dt->desc.Width >= 640 && dt->desc.Height >= 480) ++c.nScreenSized;
      if (Used(dt)) {
        ++c.nDrawn;
        c.nDrawnBytes += bytes;
      }
    }
    if (dt->lpSystemSurface) {
      ++c.nSystemCopies;
      c.nSystemBytes += uint64_t(dt->desc.Width) * dt->desc.Height * 4;
    }
  }
  return c;
}

void DDLogTextureCensus(const char* when) {
  if (!DDIsD3D() || !Notes().open) return;
  const cTextureCensus c = DDTakeTextureCensus();
  Notes().open = false;
  Notes().used.clear();
  auto mb = [](uint64_t bytes) { return double(bytes) / (1024.0 * 1024.0); };
  Log("Textures at %s: %d, %.1f MB (render targets, default pool), %d drawn (%.1f MB), %d of screen size; "
      "%d system-memory copies, %.1f MB; %d surfaces made on first use not made yet",
      when, c.nTextures, mb(c.nTextureBytes), c.nDrawn, mb(c.nDrawnBytes), c.nScreenSized, c.nSystemCopies,
      mb(c.nSystemBytes), c.nDeferred);
}
