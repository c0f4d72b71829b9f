// The effects built from blits: the exact blits each one issues, and what
// they draw into plain buffers.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "game/platform/pixel_blit.h"
#include "game/platform/pixel_blit_effects.h"
#include "tests/game_platform/pixel_test_image.h"

namespace {

// One recorded sink call; fields a kind does not use stay 0, and a fill keeps its colour in flags.
struct cOp {
  char kind;  // 'F' BltFast, 'B' Blt, 'R' fill
  int x, y, w, h, source, sx, sy, sw, sh, flags;
  bool operator==(const cOp& o) const {
    return kind == o.kind && x == o.x && y == o.y && w == o.w && h == o.h && source == o.source &&
           sx == o.sx && sy == o.sy && sw == o.sw && sh == o.sh && flags == o.flags;
  }
};
std::ostream& operator<<(std::ostream& os, const cOp& o) {
  return os << o.kind << "(" << o.x << "," << o.y << " " << o.w << "x" << o.h << " src" << o.source << " "
            << o.sx << "," << o.sy << " " << o.sw << "x" << o.sh << " f" << o.flags << ")";
}
// The flags come before the source here, unlike the field order in cOp; both default to 0.
cOp Fast(int x, int y, int w, int h, int sx, int sy, int flags = 0, int source = 0) {
  return {'F', x, y, w, h, source, sx, sy, 0, 0, flags};
}
cOp Fill(int x, int y, int w, int h, int colour) { return {'R', x, y, w, h, 0, 0, 0, 0, 0, colour}; }

// Records each call in order without drawing, so a test can compare the exact sequence of blits an
// effect issues.
class cRecordSink : public cBlitSink {
 public:
  std::vector<cOp> m_Ops;
  void BltFast(int x, int y, int w, int h, int source, int sx, int sy, int flags) override {
    m_Ops.push_back({'F', x, y, w, h, source, sx, sy, 0, 0, flags});
  }
  void Blt(int x, int y, int w, int h, int source, int sx, int sy, int sw, int sh, int flags) override {
    m_Ops.push_back({'B', x, y, w, h, source, sx, sy, sw, sh, flags});
  }
  void FillRect(int x, int y, int w, int h, int colour) override {
    m_Ops.push_back({'R', x, y, w, h, 0, 0, 0, 0, 0, colour});
  }
};

TEST(FrameRect, FourBarsInsideTheRectangle) {
  cRecordSink s;
  // Thickness 2 inside 10, 20, 30 x 40: top bar at y 20, bottom at 20 + 40 - 2 = 58, left at x 10,
  // right at 10 + 30 - 2 = 38, all filled with 240.
  EffFrameRect(s, 10, 20, 30, 40, 2, 240);
  const std::vector<cOp> want = {Fill(10, 20, 30, 2, 240), Fill(10, 58, 30, 2, 240), Fill(10, 20, 2, 40, 240),
                                 Fill(38, 20, 2, 40, 240)};
  EXPECT_EQ(s.m_Ops, want);
}

TEST(BltFramed, PictureThenFrameOutsideIt) {
  cRecordSink s;
  // The 20 x 8 picture is copied first; the frame of thickness 1 then lies just outside it: the
  // top bar starts at 9, 9 and is 20 + 2 = 22 wide, the right bar is at x 10 + 20 = 30 and 8 + 2 =
  // 10 tall.
  EffBltFramed(s, 10, 10, 20, 8, 1, 240);
  ASSERT_EQ(s.m_Ops.size(), 5u);
  EXPECT_EQ(s.m_Ops[0], Fast(10, 10, 20, 8, 0, 0, 0));
  EXPECT_EQ(s.m_Ops[1], Fill(9, 9, 22, 1, 240));
  EXPECT_EQ(s.m_Ops[4], Fill(30, 9, 1, 10, 240));
}

TEST(DrawNumber, AlignmentAndDigits) {
  struct {
    int value, min_digits;
    bool centre;
    std::vector<cOp> want;
  } cases[] = {
      {7, 3, false, {Fast(20, 5, 10, 12, 70, 2, 1)}},
      {7, 3, true, {Fast(10, 5, 10, 12, 70, 2, 1)}},
      {0, 1, false, {Fast(0, 5, 10, 12, 0, 2, 1)}},
      {305,
       1,
       false,
       {Fast(0, 5, 10, 12, 30, 2, 1), Fast(10, 5, 10, 12, 0, 2, 1), Fast(20, 5, 10, 12, 50, 2, 1)}},
      {42, 5, true, {Fast(15, 5, 10, 12, 40, 2, 1), Fast(25, 5, 10, 12, 20, 2, 1)}},
      {-12, 2, false, {Fast(10, 5, 10, 12, 0, 2, 1)}},  // negative: drawn as 0
  };
  // Digits are cells 10 wide, the digit d read from source x d x 10; with 7 in three places the
  // one digit sits in the third cell at x 20 and no leading zeros are drawn, centred it moves to
  // (3 - 1) x 10 / 2 = 10; 42 in five places centred starts at (5 - 2) x 10 / 2 = 15.
  for (auto& c : cases) {
    cRecordSink s;
    EffDrawNumber(s, 0, 5, 10, 12, 0, 2, 1, c.value, c.min_digits, c.centre);
    EXPECT_EQ(s.m_Ops, c.want) << c.value;
  }
  cRecordSink big;
  // INT_MAX has ten digits, so ten copies.
  EffDrawNumber(big, 0, 0, 1, 1, 0, 0, 0, INT_MAX, 0, false);
  EXPECT_EQ(big.m_Ops.size(), 10u);
}

TEST(Wave, AmplitudeZeroCopiesLineByLine) {
  cRecordSink rows, cols;
  // With amplitude 0 no line is moved, so each of the 3 rows is a one-row copy straight under the
  // last, reading source row 2 + i with flags 1.
  EffWave(rows, 5, 6, 4, 3, 2, 0.0, 17, 1, 2, 1, false);
  const std::vector<cOp> want = {Fast(5, 6, 4, 1, 1, 2, 1), Fast(5, 7, 4, 1, 1, 3, 1),
                                 Fast(5, 8, 4, 1, 1, 4, 1)};
  EXPECT_EQ(rows.m_Ops, want);
  EffWave(cols, 5, 6, 2, 3, 2, 0.0, 17, 1, 2, 0, true);
  // Down the picture each copy is one column wide; the second lands at x 6 and reads source column
  // 2.
  EXPECT_EQ(cols.m_Ops[1], Fast(6, 6, 1, 3, 2, 2, 0));
}

TEST(Wave, OffsetsFollowTheSineFromTheFirstStep) {
  cRecordSink s;
  EffWave(s, 0, 0, 10, 4, 1, 8.0, 0, 0, 0, 0, false);
  ASSERT_EQ(s.m_Ops.size(), 4u);
  // Steps of 90 degrees, the first line already one step in: 8, 0, -8, 0.
  EXPECT_EQ(s.m_Ops[0].x, 8);
  EXPECT_EQ(s.m_Ops[1].x, 0);
  EXPECT_EQ(s.m_Ops[2].x, -8);
  EXPECT_EQ(s.m_Ops[3].x, 0);
  cRecordSink none;
  // A height of 0 across or a width of 0 down gives no copies.
  EffWave(none, 0, 0, 10, 0, 1, 8.0, 0, 0, 0, 0, false);
  EffWave(none, 0, 0, 0, 10, 1, 8.0, 0, 0, 0, 0, true);
  // NaN and 1e300 still give a copy for each of the 2 rows: the first NaN row lands at offset 0,
  // the first 1e300 row is held at INT_MAX.
  EffWave(none, 0, 0, 2, 2, 1, NAN, 0, 0, 0, 0, false);
  EffWave(none, 0, 0, 2, 2, 1, 1e300, 0, 0, 0, 0, false);
  EXPECT_EQ(none.m_Ops.size(), 4u);
  EXPECT_EQ(none.m_Ops[0].x, 0);
  EXPECT_EQ(none.m_Ops[2].x, INT_MAX);
}

TEST(Split, StripsCountsAndDirections) {
  cRecordSink plain, two, none, rem;
  // A strip size of 0 gives one plain copy of the whole picture.
  EffSplit(plain, 1, 2, 30, 40, 0, 5, 3, 4, 1, true);
  EXPECT_EQ(plain.m_Ops, std::vector<cOp>{Fast(1, 2, 30, 40, 3, 4, 1)});
  // A 20-wide picture in strips of 10 gives two strips moved 3 in opposite directions.
  EffSplit(two, 0, 0, 20, 8, 10, 3, 0, 0, 0, true);  // first strip down, second up
  EXPECT_EQ(two.m_Ops, (std::vector<cOp>{Fast(10, -3, 10, 8, 10, 0), Fast(0, 3, 10, 8, 0, 0)}));
  // A strip wider than the picture (21 > 20) or a negative one gives nothing.
  EffSplit(none, 0, 0, 20, 8, 21, 3, 0, 0, 0, true);
  EffSplit(none, 0, 0, 20, 8, -4, 3, 0, 0, 0, false);
  EXPECT_TRUE(none.m_Ops.empty());
  // Of the strips at rows 0-1, 2-3 and 4-5, the one at rows 2-3 comes first, moved -1; the other
  // two are moved +1.
  EffSplit(rem, 0, 0, 8, 7, 2, 1, 0, 0, 0, false);  // three strips; the seventh row stays undrawn
  EXPECT_EQ(rem.m_Ops,
            (std::vector<cOp>{Fast(-1, 2, 8, 2, 0, 2), Fast(1, 0, 8, 2, 0, 0), Fast(1, 4, 8, 2, 0, 4)}));
}

TEST(RotateDepth, PhasesOfOneTurn) {
  const int w = 20;
  struct {
    int phase;
    int narrowed;  // v
    int source;
  } cases[] = {{0, 0, 0}, {9, 9, 0}, {10, 9, 1}, {19, 0, 1}, {20, 0, 1}, {29, 9, 1}, {30, 9, 0}, {40, 0, 0}};
  // With w = 20 a turn is 40 phases: 0-9 narrow the first face by 0 to 9, 10-19 show the second
  // face widening back, 20-29 narrow it again, 30-39 widen the first, and 40 starts over.
  for (auto c : cases) {
    cRecordSink s;
    EffRotateDepth(s, 100, 50, w, 30, 1, 2, 3, 4, 20, 30, 1, c.phase, 0);
    ASSERT_EQ(s.m_Ops.size(), 1u);
    const cOp& o = s.m_Ops[0];
    EXPECT_EQ(o.x, 100 + c.narrowed) << c.phase;
    EXPECT_EQ(o.w, w - 2 * c.narrowed) << c.phase;
    EXPECT_EQ(o.source, c.source) << c.phase;
    EXPECT_EQ(o.sx, c.source ? 3 : 1);
    EXPECT_EQ(o.sw, 20);
    // The narrowing never passes w / 2 - 1 = 9, so at least 2 columns are always drawn.
    EXPECT_GE(o.w, w - 2 * (w / 2 - 1));
  }
  cRecordSink v;
  EffRotateDepth(v, 0, 0, 8, 6, 0, 0, 0, 0, 8, 6, 0, 3,
                 1);  // axis 1: u = 3, phase 3 is the back at its thinnest
  EXPECT_EQ(v.m_Ops[0], (cOp{'B', 0, 2, 8, 2, 1, 0, 0, 8, 6, 0}));
}

TEST(RotateDepth, NegativePhaseRunsBackwardsAndDegenerateSizesDrawNothing) {
  for (int w : {20, 21}) {
    // Phase -p must draw as period x 4 - p does, taking these values as one period: 40 for w = 20
    // and 10 x 42 = 420 for w = 21.
    const int period = w % 2 == 0 ? 2 * w : (w / 2) * 2 * w;
    for (int p = 1; p < 3 * w; p += 3) {
      cRecordSink a, b;
      EffRotateDepth(a, 0, 0, w, 5, 0, 0, 0, 0, w, 5, 0, -p, 0);
      EffRotateDepth(b, 0, 0, w, 5, 0, 0, 0, 0, w, 5, 0, period * 4 - p, 0);
      ASSERT_EQ(a.m_Ops, b.m_Ops) << w << " " << p;
      EXPECT_GT(a.m_Ops[0].w, 0);
    }
  }
  cRecordSink none;
  // Width 1, height 0 on axis 1, axis 2, and a negative width with phase INT_MIN each draw
  // nothing.
  EffRotateDepth(none, 0, 0, 1, 5, 0, 0, 0, 0, 1, 5, 0, 3, 0);
  EffRotateDepth(none, 0, 0, 5, 0, 0, 0, 0, 0, 5, 0, 0, 3, 1);
  EffRotateDepth(none, 0, 0, 5, 5, 0, 0, 0, 0, 5, 5, 0, 3, 2);
  EffRotateDepth(none, 0, 0, -9, 5, 0, 0, 0, 0, 5, 5, 0, INT_MIN, 0);
  EXPECT_TRUE(none.m_Ops.empty());
  cRecordSink extreme;
  // INT_MAX width with INT_MAX phase, and INT_MIN phase, together issue two copies.
  EffRotateDepth(extreme, 0, 0, INT_MAX, 5, 0, 0, 0, 0, 5, 5, 0, INT_MAX, 0);
  EffRotateDepth(extreme, 0, 0, 7, 5, 0, 0, 0, 0, 5, 5, 0, INT_MIN, 0);
  EXPECT_EQ(extreme.m_Ops.size(), 2u);
}

TEST(Burst, DistanceZeroReassemblesTheSquare) {
  cTestImage src(16, 16, 32), dst(16, 16, 32, 0xEEEEEEEE);
  src.Pattern();
  cBufferBlitSink sink(dst, src, src, 0);
  // At distance 0 the shards, drawn through a buffer sink, rebuild the source byte for byte;
  // recorded, the same call issues 64 copies.
  EffBurst(sink, 0, 0, 16, 16, 0, 0, 0, 0);
  EXPECT_EQ(dst.m_Bytes, src.m_Bytes);
  cRecordSink rec;
  EffBurst(rec, 0, 0, 16, 16, 0, 0, 0, 0);
  EXPECT_EQ(rec.m_Ops.size(), 8u * 8u);
}

TEST(Burst, ShardsMoveAlongTheirAngles) {
  cRecordSink s;
  EffBurst(s, 100, 100, 8, 8, 0, 0, 10, 1);
  ASSERT_EQ(s.m_Ops.size(), 32u);
  // Row 1: the top-left triangle on the top edge (240 degrees) and the
  // bottom-right one on the right edge (30 degrees).
  const cOp& top = s.m_Ops[8 + 1];
  EXPECT_EQ(top.x, 100 + 1 - 5);  // 10 x cos 240 = -5.000...04, truncated
  EXPECT_EQ(top.y, 100 + 1 - 8);  // 10 x sin 240 = -8.66
  EXPECT_EQ(top.w, 3);
  const cOp& right = s.m_Ops[8 + 7];
  EXPECT_EQ(right.sx, 4 + 1);
  EXPECT_EQ(right.sy, 4 + 1);
  EXPECT_EQ(right.w, 3);
  cRecordSink none, tall;
  // A picture one row high gives no shards.
  EffBurst(none, 0, 0, 8, 1, 0, 0, 5, 0);
  EXPECT_TRUE(none.m_Ops.empty());
  EffBurst(tall, 0, 0, 4, 12, 0, 0, 5, 0);  // taller than wide: no negative widths
  for (const cOp& o : tall.m_Ops) EXPECT_GE(o.w, 0);
}

TEST(Circle, RowsOfTheDiscCutToTheLimits) {
  cRecordSink none;
  // A radius of 0 or below draws nothing.
  EffCircle(none, 50, 50, 10, 10, 0, 100, 20, 20, 0);
  EffCircle(none, 50, 50, 10, 10, -3, 100, 20, 20, 0);
  EXPECT_TRUE(none.m_Ops.empty());
  cRecordSink s;
  EffCircle(s, 50, 40, 10, 10, 3, 100, 20, 30, 1);
  // Rows 3 down to -2: half chords 0, 2, 2, 2 (centre: r - 1), 2, 2.
  const std::vector<cOp> want = {Fast(50, 43, 0, 1, 20, 33, 1), Fast(48, 42, 4, 1, 18, 32, 1),
                                 Fast(48, 41, 4, 1, 18, 31, 1), Fast(48, 40, 4, 1, 18, 30, 1),
                                 Fast(48, 39, 4, 1, 18, 29, 1), Fast(48, 38, 4, 1, 18, 28, 1)};
  EXPECT_EQ(s.m_Ops, want);
  // A radius beyond the half sizes: rows limited to the half height, columns
  // to the half width around the centre.
  cRecordSink big;
  EffCircle(big, 50, 40, 4, 2, 100, 100, 20, 30, 0);
  EXPECT_EQ(big.m_Ops, (std::vector<cOp>{Fast(46, 41, 8, 1, 16, 31, 0), Fast(46, 40, 8, 1, 16, 30, 0),
                                         Fast(46, 39, 8, 1, 16, 29, 0), Fast(46, 38, 8, 1, 16, 28, 0)}));
  // The source's own edges cut the rows as well.
  cRecordSink edge;
  EffCircle(edge, 50, 40, 10, 1, 5, 22, 20, 30, 0);
  EXPECT_EQ(edge.m_Ops, (std::vector<cOp>{Fast(46, 40, 6, 1, 16, 30, 0), Fast(46, 39, 6, 1, 16, 29, 0)}));
  cRecordSink huge;
  // Values at the ends of int give at most 2 rows.
  EffCircle(huge, 0, 0, 1, 1, INT_MAX, INT_MAX, INT_MAX, INT_MIN, 0);
  EXPECT_LE(huge.m_Ops.size(), 2u);
}

TEST(BufferBlits, ClippingLikeTheDirectDrawPath) {
  cTestImage src(100, 40, 8), dst(40, 40, 8, 7);
  src.Pattern(1);
  // Destination x -10: source columns 74-95 land on columns 0-21.
  PixBltFast(dst, -10, 0, 32, 32, src, 64, 0, 0, 0);
  EXPECT_EQ(dst.Get(0, 0), src.Get(74, 0));
  EXPECT_EQ(dst.Get(21, 31), src.Get(95, 31));
  // Column 22 lies past the clipped copy and keeps its fill 7.
  EXPECT_EQ(dst.Get(22, 0), 7u);
  // A negative source corner moves to 0 while the destination stays.
  cTestImage d2(40, 40, 8, 7);
  PixBltFast(d2, 5, 5, 10, 10, src, -3, 0, 0, 0);
  EXPECT_EQ(d2.Get(5, 5), src.Get(0, 0));
  // Transparent pixels skipped with flag 1; stretching doubles pixels.
  cTestImage d3(4, 2, 8, 7), s3(2, 1, 8, 0);
  s3.Put(1, 0, 9);
  // With flag 1 the zero source pixel is skipped and the 9 copied.
  PixBltFast(d3, 0, 0, 2, 1, s3, 0, 0, 1, 0);
  EXPECT_EQ(d3.Get(0, 0), 7u);
  EXPECT_EQ(d3.Get(1, 0), 9u);
  // Stretching 2 x 1 onto 4 x 2 gives each source pixel a 2 x 2 block.
  PixBlt(d3, 0, 0, 4, 2, s3, 0, 0, 2, 1, 0, 0);
  EXPECT_EQ(d3.Get(1, 1), 0u);
  EXPECT_EQ(d3.Get(2, 1), 9u);
  // A source width of -2 from x 2 reads the pixels right to left: 9 lands at column 0, 0 at column
  // 3.
  PixBlt(d3, 0, 0, 4, 1, s3, 2, 0, -2, 1, 0, 0);  // mirrored
  EXPECT_EQ(d3.Get(0, 0), 9u);
  EXPECT_EQ(d3.Get(3, 0), 0u);
}

// The copy of a rectangle inside both buffers: rows of each depth with a
// pitch wider than the picture, keyed pixels skipped by the masked bits only
// (a pixel equal to the key in the colour bits but not in the others is
// still the key), and everything outside the rectangle left alone.
TEST(BufferBlits, CopyInsideKeysOnTheMaskedBitsOfEachDepth) {
  struct Case {
    int bpp;
    bool keyed;
    uint32_t key, mask;
  } cases[] = {
      {8, true, 0x05, 0xFF},
      {8, true, 0x105, 0xFFFFFFFF},  // wider than a pixel: no pixel is the key
      {16, true, 0x7C1F, 0x7FFF},
      {24, true, 0x00FF00FF, 0x00FFFFFF},
      {32, true, 0x00FF00FF, 0x00FFFFFF},
      {32, true, 0x00FF00FF, 0xFFFFFFFF},
      {32, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bpp << " bits, key " << std::hex << c.key << " mask " << c.mask);
    cTestImage src(13, 9, c.bpp, 0, 16), dst(20, 12, c.bpp, 0x42, 23);
    src.Pattern(3);
    // Every bit a pixel can hold; 32 bits is handled apart because 1u << 32 is undefined.
    const uint32_t width_mask = c.bpp == 32 ? 0xFFFFFFFFu : (1u << c.bpp) - 1;
    // Keys: one exact, one differing only outside the mask, one differing
    // inside it.
    src.Put(2, 1, c.key & width_mask);
    // Differs from the key only outside the mask: at 16 bits, 0x7C1F | 0x8000 = 0xFC1F, still the
    // key.
    src.Put(3, 1, (c.key | ~c.mask) & width_mask);
    src.Put(4, 1, (c.key ^ 1) & width_mask);
    const cTestImage before(dst);
    // A 10 x 7 rectangle at 5, 2 from source 1, 1, so destination (x, y) reads source (x - 4, y -
    // 1).
    PixCopyInside(dst, 5, 2, 10, 7, src, 1, 1, c.keyed, c.key, c.mask);
    int wrong = 0;
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 20; ++x) {
        uint32_t want = before.Get(x, y);
        if (x >= 5 && x < 15 && y >= 2 && y < 9) {
          const uint32_t p = src.Get(x - 4, y - 1);
          if (!c.keyed || (p & c.mask) != (c.key & c.mask)) want = p;
        }
        wrong += dst.Get(x, y) != want;
      }
    EXPECT_EQ(wrong, 0);
    // A masked key wider than the pixel (0x105 at 8 bits) can match no pixel, so both key
    // candidates are then copied.
    const bool key_fits = (c.key & c.mask) <= width_mask;
    EXPECT_EQ(dst.Get(6, 2) == src.Get(2, 1), !c.keyed || !key_fits);
    EXPECT_EQ(dst.Get(7, 2) == src.Get(3, 1), !c.keyed || !key_fits);
    // key ^ 1 differs in bit 0, inside every mask used, so it is always copied.
    EXPECT_EQ(dst.Get(8, 2), src.Get(4, 1));
  }
}

TEST(JoiningSink, JoinsRunsOfRowsOrColumnsAndKeepsTheOrder) {
  // A stretching Blt, never joined with the copies around it.
  cOp stretch = {'B', 0, 0, 4, 4, 0, 0, 0, 2, 2, 0};
  // Copies join when the next one continues the run: same shift, flags and source, and destination
  // and source both starting where the last ended; e.g. three copies at x 3 of heights 1, 1, 2
  // from source rows 0, 1, 2 become one 8 x 4.
  struct Case {
    const char* what;
    std::vector<cOp> in, out;
  } cases[] = {
      {"rows with one shift",
       {Fast(3, 0, 8, 1, 0, 0), Fast(3, 1, 8, 1, 0, 1), Fast(3, 2, 8, 2, 0, 2)},
       {Fast(3, 0, 8, 4, 0, 0)}},
      {"columns with one shift", {Fast(0, 5, 1, 9, 0, 0), Fast(1, 5, 1, 9, 1, 0)}, {Fast(0, 5, 2, 9, 0, 0)}},
      {"the shift changes",
       {Fast(3, 0, 8, 1, 0, 0), Fast(2, 1, 8, 1, 0, 1), Fast(2, 2, 8, 1, 0, 2)},
       {Fast(3, 0, 8, 1, 0, 0), Fast(2, 1, 8, 2, 0, 1)}},
      {"a gap between rows",
       {Fast(0, 0, 8, 1, 0, 0), Fast(0, 2, 8, 1, 0, 2)},
       {Fast(0, 0, 8, 1, 0, 0), Fast(0, 2, 8, 1, 0, 2)}},
      {"another flag or source",
       {Fast(0, 0, 8, 1, 0, 0), Fast(0, 1, 8, 1, 0, 1, 1), Fast(0, 2, 8, 1, 0, 2, 1, 1)},
       {Fast(0, 0, 8, 1, 0, 0), Fast(0, 1, 8, 1, 0, 1, 1), Fast(0, 2, 8, 1, 0, 2, 1, 1)}},
      {"a negative source corner",
       {Fast(0, 0, 8, 1, 0, -1), Fast(0, 1, 8, 1, 0, 0)},
       {Fast(0, 0, 8, 1, 0, -1), Fast(0, 1, 8, 1, 0, 0)}},
      {"fills and stretches between",
       {Fast(0, 0, 8, 1, 0, 0), Fill(0, 0, 2, 2, 5), Fast(0, 1, 8, 1, 0, 1), stretch},
       {Fast(0, 0, 8, 1, 0, 0), Fill(0, 0, 2, 2, 5), Fast(0, 1, 8, 1, 0, 1), stretch}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cRecordSink out;
    {
      // The block ends the joiner before out is read; the expected list holds the last run too, so
      // that run must reach out by the time the joiner is destroyed.
      cJoiningBlitSink joined(out);
      for (const cOp& o : c.in) {
        if (o.kind == 'F') joined.BltFast(o.x, o.y, o.w, o.h, o.source, o.sx, o.sy, o.flags);
        if (o.kind == 'R') joined.FillRect(o.x, o.y, o.w, o.h, o.flags);
        if (o.kind == 'B') joined.Blt(o.x, o.y, o.w, o.h, o.source, o.sx, o.sy, o.sw, o.sh, o.flags);
      }
    }
    EXPECT_EQ(out.m_Ops, c.out);
  }
}

// Joined, the wave and the split strips draw the same picture with fewer
// copies, also where they hang over the destination's edges.
TEST(JoiningSink, WaveAndSplitDrawTheSamePicture) {
  struct Case {
    const char* what;
    int x, y, kind;
    bool vertical;
  } cases[] = {
      {"wave across", 0, 0, 0, false},
      {"wave down", 0, 0, 0, true},
      {"wave over the edges", -5, -7, 0, false},
      {"split across", 0, 0, 1, false},
      {"split down", 3, -4, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both targets start from the same fill 1, so any byte a joined copy draws differently shows
    // in the comparison.
    cTestImage src(64, 48, 32), plain(64, 48, 32, 1), joined(64, 48, 32, 1);
    src.Pattern();
    cBufferBlitSink to_plain(plain, src, src, 0), to_joined(joined, src, src, 0);
    cRecordSink count;
    auto draw = [&](cBlitSink& sink) {
      if (c.kind == 0)
        EffWave(sink, c.x, c.y, 64, 48, 1, 3.0, 30, 0, 0, 0, c.vertical);
      else
        EffSplit(sink, c.x, c.y, 64, 48, 4, 6, 0, 0, 0, c.vertical);
    };
    draw(to_plain);
    {
      cJoiningBlitSink j(to_joined);
      draw(j);
    }
    {
      // A second joiner over a recorder counts the copies the joined drawing issues.
      cJoiningBlitSink j(count);
      draw(j);
    }
    EXPECT_EQ(plain.m_Bytes, joined.m_Bytes);
    // A wave has a copy per row (column) unjoined.
    if (c.kind == 0) {
      // Unjoined there is one copy per row (column), so joining must give fewer than 48 (64).
      EXPECT_LT(count.m_Ops.size(), c.vertical ? 64u : 48u);
    }
  }
}

TEST(WaveIntoBuffers, AmplitudeZeroDrawsThePictureUnchanged) {
  cTestImage src(32, 24, 16), dst(32, 24, 16, 1);
  src.Pattern();
  cBufferBlitSink sink(dst, src, src, 0);
  // At 16 bits, amplitude 0 leaves the destination equal to the source.
  EffWave(sink, 0, 0, 32, 24, 3, 0.0, 45, 0, 0, 0, false);
  EXPECT_EQ(dst.m_Bytes, src.m_Bytes);
}

}  // namespace
