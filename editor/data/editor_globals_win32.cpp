// The Editor's global pictures and the worker thread of the stage load
// (stage_load_win32.cpp), after the data objects of editor_globals.cpp.
#include "editor/data/editor_globals_win32.h"

cVector<cDib> CharaSpBitmaps;
cDib PictureSlots[kPictureSlotCount];
cDibLoadRequest PictureSlotRequests[kPictureSlotCount];
