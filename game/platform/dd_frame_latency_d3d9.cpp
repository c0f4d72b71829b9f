// The Direct3D frames in flight: at most one frame waits behind the one
// being presented. A device whose command thread falls behind (a loaded
// machine, a software renderer) would otherwise make Present itself wait,
// and some drivers wait there by spinning on a processor. Here the game
// thread sleeps instead, polling an event query issued after each present.
#include "common/platform.h"
#include "game/platform/dd_display_win32.h"
#include "game/platform/dd_surface.h"

namespace {
IDirect3DQuery9* g_LastFrame = nullptr;  // issued after the last present; null when none
bool g_NoQuery = false;                  // the device has no event queries
// Longest wait for a frame: a device that never answers (lost, being
// reset) must not stop the frames.
const uint32_t kFrameWaitLimitMs = 100;

// Polls q until the device is done with it (or the limit), sleeping
// sleep_ms between polls (0: a yield): the polls taken.
int WaitFor(IDirect3DQuery9* q, uint32_t sleep_ms) {
  const uint32_t start = SysTimeMs();
  int polls = 1;
  // S_FALSE: still in flight; S_OK: done; anything else (a lost device):
  // nothing more to wait for.
  while (q->GetData(nullptr, 0, D3DGETDATA_FLUSH) == S_FALSE) {
    if (SysTimeMs() - start >= kFrameWaitLimitMs) break;
    SysSleep(sleep_ms);
    ++polls;
  }
  return polls;
}
}  // namespace

int DDWaitForPreviousFrame() { return g_LastFrame ? WaitFor(g_LastFrame, 1) : 0; }

void DDMarkFrameEnd() {
  IDirect3DDevice9* d = Display.lpDevice;
  if (!d || g_NoQuery) return;
  if (!g_LastFrame && FAILED(d->CreateQuery(D3DQUERYTYPE_EVENT, &g_LastFrame))) {
    g_LastFrame = nullptr;
    g_NoQuery = true;
    return;
  }
  g_LastFrame->Issue(D3DISSUE_END);
}

void DDReleaseFrameQuery() {
  if (g_LastFrame) g_LastFrame->Release();
  g_LastFrame = nullptr;
  g_NoQuery = false;
}

void DDWaitForDevice() {
  IDirect3DDevice9* d = Display.lpDevice;
  if (!DDIsD3D() || !d) return;
  DDFlushQuads();
  IDirect3DQuery9* q = nullptr;
  if (FAILED(d->CreateQuery(D3DQUERYTYPE_EVENT, &q)) || !q) return;
  q->Issue(D3DISSUE_END);
  WaitFor(q, 0);  // yields: the benchmarks time the end as it comes
  q->Release();
}
