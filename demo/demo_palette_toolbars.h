// The palette windows' toolbar strips, drawn by code: the five pens
// (ToolBar_Pen.bmp) and the two right-click modes (ToolBar_PltEdit.bmp).
#pragma once
#include "demo/demo_bitmap.h"

// Pencil, line, rectangle, fill bucket, cell edit (a cell with a pencil
// over it): five images of 16 x 15.
cDemoCanvas PenToolbarStrip();
// Edit on right click (a mouse with its right button lit and a pencil),
// menu on right click (the same mouse beside a small menu): two images.
cDemoCanvas PaletteEditToolbarStrip();
