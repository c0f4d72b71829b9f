// Where a picture's visible texels (alpha above 0) lie, block by block: a
// keyed or blended quad writes nothing where its texels are fully
// transparent, so it can be cut to the part that shows. A software
// renderer shades every pixel a quad covers, shown or not, and a layer of
// scattered tufts over a transparent screen costs it as much as a full one.
// Portable.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Texels [x0, x1) x [y0, y1).
struct cTexelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return x0 >= x1 || y0 >= y1; }
  bool operator==(const cTexelRect& o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
};

class cVisibleTexels {
 public:
  enum { kBlock = 32 };  // the blocks' side, in texels
  // Learns where the width x height ARGB texels are visible (pitch in
  // texels between row starts).
  void Learn(const uint32_t* texels, int width, int height, size_t pitch);
  void Forget() { *this = cVisibleTexels(); }
  bool Known() const { return m_bKnown; }
  // The smallest rectangle, as the blocks tell it, that holds every visible
  // texel of r: empty when r shows nothing; r itself when nothing is known
  // or r reaches outside the picture.
  cTexelRect Within(const cTexelRect& r) const;

 private:
  // A block's visible texels, relative to its corner; x0 == x1 when none.
  struct cBox {
    uint8_t x0, y0, x1, y1;
  };
  std::vector<cBox> m_Boxes;  // row by row
  int m_nWidth = 0, m_nHeight = 0, m_nColumns = 0;
  bool m_bKnown = false;
};
