// The story slot files and their headers (the slot menus' list). The slot
// operations of the record itself (SaveToSlot, LoadSlot, LoadChallenge)
// are members of cStorySave.
#pragma once
#include "common/containers.h"
#include "game/data/game_globals_records.h"

enum { kStoryPathSize = 260 };

// "user_data\story\StoryNN.dat" with NN = slot + 1 in two digits (slot 0 is
// Story01.dat) into a 260-byte buffer; 0 when it does not fit.
int StoryPath(char* buffer, int slot);
// One row of a drawn slot list: its top, whether a separator line goes
// under it, and the slot it shows (-1: the row is past the end of the list
// and shows nothing). The rows stop after the first one past the end.
struct cSlotListRow {
  int m_nTop = 0;
  int m_bSeparator = 0;
  int m_nSlot = -1;
};
cVector<cSlotListRow> SlotListRows(int y, int list_size, int first, int count);

// Refreshes every header of the list (StorySlots) from the slot files: a
// slot whose file reads whole exists, with its save time; any other is empty
// (a damaged file is kept as NAME.bad, and one message names them all).
void LoadSlotHeaders(cVector<cIntRecord>& list);
