// The effects built from ordinary blits and fills: frames, numbers from a
// digit strip, wave, split strips, the turn about an axis, the burst into
// eight shards and the circle. Each one only decides which rectangles to
// copy where, and hands every copy to a cBlitSink in the order it is drawn;
// the display side turns them into DDBltFast, DDBlt and DDFillRect calls,
// the tests record them or draw them into plain buffers.
#pragma once

// Receives the blits of one effect call. `source` names the picture: 0 the
// effect's source (the front picture of the turn), 1 the back picture.
class cBlitSink {
 public:
  virtual ~cBlitSink() {}
  // Same-size copy of the w x h area at (sx, sy) to (x, y).
  virtual void BltFast(int x, int y, int w, int h, int source, int sx, int sy, int flags) = 0;
  // Stretching copy of the sw x sh area at (sx, sy) into the w x h area at (x, y).
  virtual void Blt(int x, int y, int w, int h, int source, int sx, int sy, int sw, int sh, int flags) = 0;
  // Fill of the w x h area at (x, y) with a palette number.
  virtual void FillRect(int x, int y, int w, int h, int colour) = 0;
};

// Hands the blits on to another sink, joining each same-size copy that
// continues the one before it (the next rows of the same columns, or the
// next columns of the same rows, from the same source, with the same flags
// and the same shift) into one copy of the joined rectangle. The picture is
// the same; a wave or split strip of 480 single rows becomes a copy per run
// of equal shifts. Stretches and fills go on in their order. Call Flush
// (or let it go out of scope) before the destination is read.
class cJoiningBlitSink : public cBlitSink {
 public:
  explicit cJoiningBlitSink(cBlitSink& next) : m_Next(next) {}
  ~cJoiningBlitSink() override { Flush(); }
  void BltFast(int x, int y, int w, int h, int source, int sx, int sy, int flags) override;
  void Blt(int x, int y, int w, int h, int source, int sx, int sy, int sw, int sh, int flags) override;
  void FillRect(int x, int y, int w, int h, int colour) override;
  void Flush();

 private:
  cBlitSink& m_Next;
  bool m_bPending = false;
  int m_X = 0, m_Y = 0, m_W = 0, m_H = 0, m_Source = 0, m_SX = 0, m_SY = 0, m_Flags = 0;
};

// A frame of thickness t inside the rectangle: top, bottom, left, right bars.
void EffFrameRect(cBlitSink& sink, int x, int y, int w, int h, int t, int colour);
// The source's top-left w x h area (flags 0) with a frame of thickness t
// around it, outside the picture.
void EffBltFramed(cBlitSink& sink, int x, int y, int w, int h, int t, int colour);
// A non-negative decimal number from a strip of ten digit cells at (strip x,
// strip y), right-aligned (or centred) in a field of min_digits cells; a
// negative value is drawn as 0.
void EffDrawNumber(cBlitSink& sink, int x, int y, int cell_w, int cell_h, int strip_x, int strip_y, int flags,
                   int value, int min_digits, bool centre);
// Rows (or with vertical, columns) shifted by amplitude x sin of cycles
// periods over the picture, starting at phase degrees.
void EffWave(cBlitSink& sink, int x, int y, int w, int h, int cycles, double amplitude, int phase, int sx,
             int sy, int flags, bool vertical);
// Strips of size s shifted by d alternately: even strips down (or right),
// odd strips up (or left). s 0 is a plain copy; a negative s draws nothing.
void EffSplit(cBlitSink& sink, int x, int y, int w, int h, int s, int d, int sx, int sy, int flags,
              bool vertical);
// The picture turning about its vertical (axis 0) or horizontal (axis 1)
// axis: the source sw x sh squeezed by the phase's triangle wave, the back
// picture (source 1) on the back half of each turn. Sizes below 2 along the
// axis and other axes draw nothing; a negative phase runs the turn backwards.
void EffRotateDepth(cBlitSink& sink, int x, int y, int w, int h, int fx, int fy, int bx, int by, int sw,
                    int sh, int flags, int phase, int axis);
// The square picture of side w cut into eight triangular shards that move
// g pixels away from the centre, one row of each shard per blit.
void EffBurst(cBlitSink& sink, int x, int y, int w, int h, int sx, int sy, int g, int flags);
// The part of the picture inside a circle of radius r about the source point
// (scx, scy), limited to half_w and half_h around it and to the source's
// width, drawn about (cx, cy) one row per blit.
void EffCircle(cBlitSink& sink, int cx, int cy, int half_w, int half_h, int r, int source_width, int scx,
               int scy, int flags);
