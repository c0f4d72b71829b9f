// The background layers of a played stage: their auto-scroll, once per
// drawn frame in every phase, and their drawing behind and in front of the
// objects through look_platform.h.
#include "game/runtime/background_layers.h"

#include <cmath>
#include <climits>

#include "game/data/game_globals.h"
#include "game/runtime/graphic_source.h"
#include "game/runtime/look_platform.h"
#include "game/runtime/play_scene.h"

int TruncToInt(double value) {
  if (!std::isfinite(value)) return 0;
  if (value >= (double)INT_MAX) return INT_MAX;
  if (value <= (double)INT_MIN) return INT_MIN;
  return (int)value;
}

int LayerStart(double view, double offset, double speed, int auto_scroll, double round) {
  if (auto_scroll) return TruncToInt(view + offset - 320);
  return TruncToInt(((double)TruncToInt(view + round) - 320) * speed);
}

double ScrollOffset(double offset, double speed, int size) {
  offset -= speed;
  if (offset < 0)
    offset += size;
  else if (offset >= size)
    offset -= size;
  return offset;
}

void cPlayScene::ResetLayerOffsets() {
  for (auto& layer : m_dLayerOffset) layer[0] = layer[1] = 0;
}

void cPlayScene::ScrollBackgrounds() {
  const cVector<cEdBackground>& layers = LoadedStage.m_vBackgrounds;
  for (int i = 0; i < layers.Size() && i < kLayerCount; ++i) {
    const cEdBackground& layer = layers[i];
    if (!layer.m_bAutoScrollX && !layer.m_bAutoScrollY) continue;
    int w = 0, h = 0;
    // A layer without a picture has nothing to wrap around.
    if (!LookSurfaceSize(kSourceSystem, kLayerSurface + i, &w, &h)) continue;
    if (layer.m_bAutoScrollX) m_dLayerOffset[i][0] = ScrollOffset(m_dLayerOffset[i][0], layer.m_dScrollX, w);
    if (layer.m_bAutoScrollY) m_dLayerOffset[i][1] = ScrollOffset(m_dLayerOffset[i][1], layer.m_dScrollY, h);
  }
}

// A layer as "背景の変更" left it, or as the stage shows it at the start.
bool cPlayScene::LayerShown(int i) const {
  if (m_vLayerVisible.InRange(i)) return m_vLayerVisible[i] != 0;
  return LoadedStage.m_vBackgrounds.InRange(i) && LoadedStage.m_vBackgrounds[i].m_bShowAtStart;
}

void cPlayScene::DrawBackground(int front) {
  const cVector<cEdBackground>& layers = LoadedStage.m_vBackgrounds;
  const int count = layers.Size() < kLayerCount ? layers.Size() : kLayerCount;
  if (!front) {
    bool shown = false;
    for (int i = 0; i < count; ++i) shown = shown || LayerShown(i);
    if (!shown) {
      LookFillRect(kLookFrame, 0, 0, 640, 480, 16);
      return;
    }
  }
  for (int i = 0; i < count; ++i) {
    const cEdBackground& layer = layers[i];
    if ((layer.m_bFront != 0) != (front != 0) || !LayerShown(i)) continue;
    if (layer.m_bUseColor) {
      LookFillRect(kLookFrame, 0, 0, 640, 480, layer.m_nColor);
      continue;
    }
    int w = 0, h = 0;
    if (!LookSurfaceSize(kSourceSystem, kLayerSurface + i, &w, &h)) continue;
    const int sx =
        LayerStart(m_ScrollX.m_dPos, m_dLayerOffset[i][0], layer.m_dScrollX, layer.m_bAutoScrollX, 0.5);
    const int sy =
        LayerStart(m_ScrollY.m_dPos, m_dLayerOffset[i][1], layer.m_dScrollY, layer.m_bAutoScrollY, 0);
    // The first layer covers the previous frame wholly.
    const int keyed = i == 0 ? 0 : 1;
    ForEachLayerTile(sx, sy, w, h, [&](const cLayerTile& t) {
      LookBltFast(kLookFrame, t.dx, t.dy, t.w, t.h, kSourceSystem, kLayerSurface + i, t.sx, t.sy, keyed);
    });
  }
}
