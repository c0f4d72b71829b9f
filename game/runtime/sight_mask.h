// The hero's limited sight: a dark mask with a hole that follows the hero.
// Portable arithmetic; the play scene builds the mask (CreateSightMask) and
// the hero draws it (cHero::DrawSightMask), both in sight_mask.cpp.
#pragma once

// Sight kinds (the hero's "視界"): 0 the whole screen, 1 a disc on the
// hero, 2 a disc ahead of it, 3 a square on the hero, 4 a square ahead.
enum { kSightAll = 0, kSightDisc = 1, kSightDiscAhead = 2, kSightSquare = 3, kSightSquareAhead = 4 };
enum { kSightMaskSurface = 65, kSightHoleSurface = 66 };

// The mask's size for a sight of r dots: (1280 + 2r) x (960 + 2r).
inline int SightMaskWidth(int r) { return 1280 + 2 * r; }
inline int SightMaskHeight(int r) { return 960 + 2 * r; }

// Where the 640 x 480 window of a W x H mask starts so that the hole lies
// over the centre of a picture w x h at (left, top) of the screen, or
// `sight` dots ahead of it for the kinds ahead (facing_right: 1 right, 0
// left); limited to the mask.
void SightMaskSource(int kind, int mask_w, int mask_h, int w, int h, int left, int top, int facing_right,
                     int sight, int* sx, int* sy);
