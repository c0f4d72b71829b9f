// Direct3D blits batched: DDBltD3D queues its quad here, and the queue is
// drawn from one dynamic vertex buffer in runs of quads that share target,
// texture, mode and stage operations. A quad joins an earlier run of its
// kind when no quad queued after that run overlaps it (its pixels then come
// out the same), so that sprites of two sheets drawn in turn cost two runs,
// not one each. States are set only when they change within a flush. Any
// other use of the device flushes first, so what is drawn keeps its order.
#include <cstring>
#include <vector>

#include "game/platform/dd_blit.h"
#include "game/platform/dd_display_win32.h"

namespace {
enum {
  kMaxQuads = 4096,
  kVerticesPerQuad = 6,
  kRunsLookedBack = 16,   // how far back a quad looks for a run of its kind
  kQuadsLookedAt = 1024,  // how many later quads it checks for an overlap
};

struct cRect {
  float x0, y0, x1, y1;
  bool Overlaps(const cRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

struct cRun {
  IDirect3DSurface9* target;
  IDirect3DTexture9* texture;
  int mode, colour_op, alpha_op;
  D3DCOLOR key;
  bool reads_target;               // its texture is its target: it keeps its place
  std::vector<DDVERTEX> vertices;  // triangle lists, six vertices a quad
  std::vector<cRect> rects;
  bool Joins(const cRun& o) const {
    return target == o.target && texture == o.texture && mode == o.mode && colour_op == o.colour_op &&
           alpha_op == o.alpha_op && key == o.key;
  }
};

struct cBatch {
  // The runs of the queue are the first count; the ones after keep their
  // vectors' room from earlier flushes, so that a frame allocates nothing.
  std::vector<cRun> runs;
  int count = 0;
  int quads = 0;
  std::vector<DDVERTEX> upload;  // the runs' vertices in run order
  IDirect3DVertexBuffer9* buffer = nullptr;
  int used = 0;            // vertices of the buffer written since its last discard
  bool no_buffer = false;  // creation failed: the runs go with the calls
  bool flushing = false;
};
cBatch Batch;

// What the device has now, within one flush.
struct cDeviceState {
  IDirect3DSurface9* target = nullptr;
  IDirect3DTexture9* texture = nullptr;
  int blend = -1, alpha_test = -1, colour_op = -1, alpha_op = -1, colour_arg2 = -1;
  D3DCOLOR factor = 0;
  bool factor_set = false;
};

bool EnsureBuffer(IDirect3DDevice9* d) {
  if (Batch.buffer) return true;
  if (Batch.no_buffer) return false;
  if (FAILED(d->CreateVertexBuffer(kMaxQuads * kVerticesPerQuad * sizeof(DDVERTEX),
                                   D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, kDDVertexFVF, D3DPOOL_DEFAULT,
                                   &Batch.buffer, nullptr))) {
    Batch.buffer = nullptr;
    Batch.no_buffer = true;
    return false;
  }
  Batch.used = 0;
  return true;
}

// The runs' vertices into Batch.upload and the buffer; the index of the
// first in the buffer, or -1 when they go with the calls.
int Upload(IDirect3DDevice9* d) {
  Batch.upload.clear();
  for (int i = 0; i < Batch.count; ++i)
    Batch.upload.insert(Batch.upload.end(), Batch.runs[i].vertices.begin(), Batch.runs[i].vertices.end());
  const int count = (int)Batch.upload.size();
  if (!EnsureBuffer(d)) return -1;
  DWORD flags = D3DLOCK_NOOVERWRITE;
  if (Batch.used + count > kMaxQuads * kVerticesPerQuad) {
    flags = D3DLOCK_DISCARD;
    Batch.used = 0;
  }
  void* p = nullptr;
  const UINT offset = Batch.used * sizeof(DDVERTEX), size = count * sizeof(DDVERTEX);
  if (FAILED(Batch.buffer->Lock(offset, size, &p, flags)) || !p) return -1;
  std::memcpy(p, Batch.upload.data(), size);
  Batch.buffer->Unlock();
  const int first = Batch.used;
  Batch.used += count;
  return first;
}

void SetRun(IDirect3DDevice9* d, cDeviceState& s, const cRun& r) {
  DDNoteDeviceUse(r.target);
  DDNoteDeviceUse(r.texture);
  if (s.target != r.target) {
    d->SetRenderTarget(0, r.target);
    s.target = r.target;
  }
  if (s.texture != r.texture) {
    d->SetTexture(0, r.texture);
    s.texture = r.texture;
  }
  const int blend = r.mode == kQuadBlend ? TRUE : FALSE;
  if (s.blend != blend) {
    d->SetRenderState(D3DRS_ALPHABLENDENABLE, blend);
    s.blend = blend;
  }
  // Transparent texels of a quad drawn unblended are left out by the
  // alpha test (its reference is set with the default states).
  const int alpha_test = r.mode == kQuadAlphaTest ? TRUE : FALSE;
  if (s.alpha_test != alpha_test) {
    d->SetRenderState(D3DRS_ALPHATESTENABLE, alpha_test);
    s.alpha_test = alpha_test;
  }
  // An opaque copy of a keyed picture turns its transparent texels into
  // the key (the key colour, or the transparent pixel), as a clear to it
  // under the picture would.
  const int colour_op = r.mode == kQuadOpaqueKeyed ? D3DTOP_BLENDTEXTUREALPHA : r.colour_op;
  const int colour_arg2 = r.mode == kQuadOpaqueKeyed ? D3DTA_TFACTOR : D3DTA_DIFFUSE;
  if (s.colour_op != colour_op) {
    d->SetTextureStageState(0, D3DTSS_COLOROP, colour_op);
    s.colour_op = colour_op;
  }
  if (s.colour_arg2 != colour_arg2) {
    d->SetTextureStageState(0, D3DTSS_COLORARG2, colour_arg2);
    s.colour_arg2 = colour_arg2;
  }
  if (r.mode == kQuadOpaqueKeyed && (!s.factor_set || s.factor != r.key)) {
    d->SetRenderState(D3DRS_TEXTUREFACTOR, r.key);
    s.factor = r.key;
    s.factor_set = true;
  }
  if (s.alpha_op != r.alpha_op) {
    d->SetTextureStageState(0, D3DTSS_ALPHAOP, r.alpha_op);
    s.alpha_op = r.alpha_op;
  }
}

// The run the quad may join: the last run, or an earlier one of its kind
// with no later quad over the rectangle and no later run reading or
// writing elsewhere; null for a new run.
cRun* RunToJoin(const cRun& kind, const cRect& rect) {
  std::vector<cRun>& runs = Batch.runs;
  if (Batch.count == 0) return nullptr;
  cRun& last = runs[Batch.count - 1];
  if (last.Joins(kind) && !last.reads_target) return &last;
  int looked = 0;
  for (int i = Batch.count - 1, back = 0; i >= 0 && back < kRunsLookedBack; --i, ++back) {
    cRun& r = runs[i];
    if (r.Joins(kind) && !r.reads_target) return &r;
    // A run into another picture may read this target or write the quad's
    // texture, and one that reads its own target sees what came before it:
    // the order stays.
    if (r.target != kind.target || r.reads_target) return nullptr;
    for (const cRect& other : r.rects) {
      if (++looked > kQuadsLookedAt || other.Overlaps(rect)) return nullptr;
    }
  }
  return nullptr;
}
}  // namespace

void DDQueueQuad(IDirect3DSurface9* target, IDirect3DTexture9* texture, IDirect3DSurface9* source, int mode,
                 int colour_op, int alpha_op, D3DCOLOR key, const DDVERTEX quad[4]) {
  if (Batch.quads + 1 > kMaxQuads) DDFlushQuads();
  cRect rect = {quad[0].x, quad[0].y, quad[0].x, quad[0].y};
  for (int i = 1; i < 4; ++i) {
    rect.x0 = quad[i].x < rect.x0 ? quad[i].x : rect.x0;
    rect.y0 = quad[i].y < rect.y0 ? quad[i].y : rect.y0;
    rect.x1 = quad[i].x > rect.x1 ? quad[i].x : rect.x1;
    rect.y1 = quad[i].y > rect.y1 ? quad[i].y : rect.y1;
  }
  cRun kind;
  kind.target = target;
  kind.texture = texture;
  kind.mode = mode;
  kind.colour_op = colour_op;
  kind.alpha_op = alpha_op;
  kind.key = key;
  kind.reads_target = source == target;
  cRun* run = kind.reads_target ? nullptr : RunToJoin(kind, rect);
  if (!run) {
    if (Batch.count == (int)Batch.runs.size()) Batch.runs.emplace_back();
    run = &Batch.runs[Batch.count++];
    // A reused run keeps its vectors' room.
    std::vector<DDVERTEX> vertices = std::move(run->vertices);
    std::vector<cRect> rects = std::move(run->rects);
    *run = kind;
    run->vertices = std::move(vertices);
    run->rects = std::move(rects);
    run->vertices.clear();
    run->rects.clear();
  }
  // The strip 0 1 2 3 as the triangles 0 1 2 and 2 1 3.
  for (int i : {0, 1, 2, 2, 1, 3}) run->vertices.push_back(quad[i]);
  run->rects.push_back(rect);
  ++Batch.quads;
  DDQuadPixels += uint64_t((rect.x1 - rect.x0) * (rect.y1 - rect.y0));
}

void DDFlushQuads() {
  IDirect3DDevice9* d = Display.lpDevice;
  if (Batch.count == 0 || Batch.flushing) return;
  if (!d) {
    Batch.count = 0;
    Batch.quads = 0;
    return;
  }
  Batch.flushing = true;
  ++DDQuadFlushes;
  DDQuadRuns += uint64_t(Batch.count);
  DDBeginScene();
  d->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
  d->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
  d->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
  d->SetFVF(kDDVertexFVF);
  const int base = Upload(d);
  if (base >= 0) d->SetStreamSource(0, Batch.buffer, 0, sizeof(DDVERTEX));
  cDeviceState s;
  IDirect3DSurface9* current = nullptr;
  if (SUCCEEDED(d->GetRenderTarget(0, &current)) && current) {
    s.target = current;
    current->Release();
  }
  int first = 0;
  for (int i = 0; i < Batch.count; ++i) {
    const cRun& r = Batch.runs[i];
    const int quads = (int)r.rects.size();
    SetRun(d, s, r);
    if (base >= 0)
      d->DrawPrimitive(D3DPT_TRIANGLELIST, base + first, 2 * quads);
    else
      d->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 2 * quads, &Batch.upload[first], sizeof(DDVERTEX));
    first += quads * kVerticesPerQuad;
  }
  // The other drawing expects blending on, no alpha test and the diffuse
  // colour as the second argument.
  if (s.blend == FALSE) d->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
  if (s.alpha_test == TRUE) d->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
  if (s.colour_arg2 == D3DTA_TFACTOR) d->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
  Batch.count = 0;
  Batch.quads = 0;
  Batch.flushing = false;
  DDRestoreTarget();
}

void DDReleaseQuadBuffer() {
  Batch.runs.clear();
  Batch.count = 0;
  Batch.quads = 0;
  if (Batch.buffer) Batch.buffer->Release();
  Batch.buffer = nullptr;
  Batch.no_buffer = false;
  Batch.used = 0;
}
