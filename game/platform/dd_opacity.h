// Which cells of a picture cover what they are drawn over: a cell with no
// transparent pixel, drawn keyed, hides everything under it, so that what
// lies under a view full of such cells need not be drawn.
#pragma once
#include "game/platform/dd_surface.h"

// 1 when the w x h area at (x, y) of the picture holds no transparent pixel
// and a keyed blit of it writes every pixel as it is; 0 when it does not or
// this is not known. Direct3D learns it from the texels, once for every
// cell of w x h of the picture, and again only after the picture was
// written (a picture written over and over is left unknown); the area
// must be one such cell. DirectDraw does not tell (0).
int DDAreaOpaque(DDSURFACEDATA* lpSD, int x, int y, int w, int h);
