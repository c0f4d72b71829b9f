// The Editor's global pictures (Windows build, defined with the other
// globals in editor_globals.cpp): the characters' own bitmaps and the 32
// picture slots that the project load fills.
#pragma once
#include "common/containers.h"
#include "common/dib_win32.h"
#include "editor/data/database_records.h"
#include "editor/data/project_load.h"

// Two bitmaps per Bmp_CharaExc entry: 2i as stored, 2i + 1 mirrored per cell.
extern cVector<cDib> CharaSpBitmaps;
// The sheets, backdrops and composite palette pictures (PictureSlotNames).
extern cDib PictureSlots[kPictureSlotCount];
// The load request each slot was last loaded with.
extern cDibLoadRequest PictureSlotRequests[kPictureSlotCount];

// Releases every bitmap of bitmaps, makes it twice as long as list and
// loads, for each entry from 1 on with a file name, the picture into
// bitmap 2i (8 bits, with mask) and mirrored per cell into 2i + 1 (cell
// width 32, or 32 x the size factor for a large entry). The first failure
// shows "%s の読み込みに失敗！" with the file name: 0; else 1.
int LoadCharaSpBitmaps(cVector<cDib>& bitmaps, cVector<cEdBmpCharaExc>& list);
