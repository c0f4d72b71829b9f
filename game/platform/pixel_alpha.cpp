/*
 * Sorts alpha into opaque, binary and mixed for single colours and texel blocks, and carries a
 * picture's kind through blended draws and plain writes, relying on the kinds' order.
 */
#include "game/platform/pixel_alpha.h"

int AlphaKindOfColour(uint32_t argb) {
  const uint32_t a = argb >> 24;
  return a == 255 ? kAlphaOpaque : a == 0 ? kAlphaBinary : kAlphaMixed;
}

int AlphaKindOfTexels(const uint32_t* texels, int width, int height, size_t pitch) {
  // A null or empty picture counts as opaque.
  if (!texels || width <= 0 || height <= 0) return kAlphaOpaque;
  // Per row: the alphas ANDed (255 only when all are opaque) and a flag
  // for any alpha strictly between 0 and 255, with no branch per texel.
  bool all_opaque = true;
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = texels + size_t(y) * pitch;
    // all starts with only the alpha byte set, so ANDing each texel keeps 0xFF there only while
    // every alpha is 255: alphas 255 and 0 leave 0 and, with no partial alpha, make the row
    // binary.
    uint32_t all = 0xFF000000u, partial = 0;
    for (int x = 0; x < width; ++x) {
      const uint32_t a = row[x] >> 24;
      all &= row[x];
      partial |= (a != 0) & (a != 255);
    }
    if (partial) return kAlphaMixed;
    all_opaque = all_opaque && (all >> 24) == 255;
  }
  return all_opaque ? kAlphaOpaque : kAlphaBinary;
}

int QuadAlphaKind(int texture_kind, uint32_t vertex_colour, bool alpha_from_texture_only) {
  if (alpha_from_texture_only || (vertex_colour >> 24) == 255) return texture_kind;
  return kAlphaMixed;
}

int AlphaKindAfterBlend(int target_kind, int written_kind) {
  return written_kind == kAlphaMixed ? kAlphaMixed : target_kind;
}

int AlphaKindAfterWrite(int target_kind, int written_kind, bool covers_all) {
  if (covers_all) return written_kind;
  // A partial write keeps the larger kind: binary written over part of an opaque picture gives
  // binary.
  return written_kind > target_kind ? written_kind : target_kind;
}
