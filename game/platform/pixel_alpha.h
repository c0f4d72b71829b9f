// What a 32-bit picture's alpha channel holds, as far as drawing it needs
// to know: a quad from a picture whose texels are only fully opaque or
// fully transparent comes out the same blended, alpha-tested or (all
// opaque) plainly written, and the latter two never read the target.
// Portable.
#pragma once
#include <cstddef>
#include <cstdint>

// Ordered: a kind covers every kind below it.
enum eAlphaKind {
  kAlphaOpaque = 0,  // every texel's alpha is 255
  kAlphaBinary = 1,  // every texel's alpha is 0 or 255
  kAlphaMixed = 2,   // anything else, or not known
};

// The kind of one ARGB colour (a fill or clear colour).
int AlphaKindOfColour(uint32_t argb);
// The kind of a picture's texels (pitch in texels between row starts; the
// texels beyond the width are not the picture's).
int AlphaKindOfTexels(const uint32_t* texels, int width, int height, size_t pitch);
// The kind of the alpha a textured quad writes: the texture's own when
// the stage takes it alone or modulated by a vertex alpha of 255, mixed
// otherwise.
int QuadAlphaKind(int texture_kind, uint32_t vertex_colour, bool alpha_from_texture_only);
// A picture's kind after a blended (or alpha-tested) draw whose alpha is
// of kind written: opaque texels write 255 and transparent ones leave the
// picture as it was, so only a mixed alpha changes it.
int AlphaKindAfterBlend(int target_kind, int written_kind);
// A picture's kind after its texels were written as they are (a copy, a
// fill, an unblended quad), over all of it or over part of it.
int AlphaKindAfterWrite(int target_kind, int written_kind, bool covers_all);
