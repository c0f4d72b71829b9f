// The slot menus' list of story slots.
#pragma once
#include "common/containers.h"
#include "game/data/game_globals_records.h"

struct DDSURFACEDATA;

// A frame of 320 by count x 16 dots at (x, y) and count rows from slot
// first on: a separator line under every row but the last, the slot number
// and, for a slot that exists, its save date. Stops at the end of the list.
void DrawSlotList(DDSURFACEDATA* surface, int x, int y, cVector<cIntRecord>& list, int first, int count);
