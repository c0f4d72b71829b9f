// The row text of a condition (cEdCondition) in the condition lists of the
// block, character and item sheets and of the flow page, the object names
// those texts and the condition dialogs use, and the entry-number label of
// the data pages.
#pragma once
#include <string>
#include <vector>

#include "editor/data/condition.h"

// Which data sheet decides the object names: the first open one of block,
// character and item sheet; an item sheet counts as its command side while
// its effect page shows its command chooser.
enum {
  kOpenSheetNone = 0,
  kOpenSheetBlock = 1,
  kOpenSheetChara = 2,
  kOpenSheetItem = 3,
  kOpenSheetItemCommand = 4,
};
// The sheet the row callbacks read; the data sheets set it as they open,
// close and open the item command chooser. kOpenSheetNone at start.
extern int OpenDataSheet;

// Empties names and fills it with the object names of that sheet: 主人公
// for block and item appearance conditions, 自分 for a character's own
// conditions and for item commands; with the system object when withSystem
// is set; empty with no sheet open.
void FillObjectNames(std::vector<std::string>& names, int withSystem, int sheet);
void FillObjectNames(std::vector<std::string>& names, int withSystem);

// Overwrites out with the condition's row text as it reads on that sheet.
void FormatConditionOn(std::string& out, const cEdCondition& cond, int sheet);
// The row callback of the condition lists (row unused), on OpenDataSheet.
void FormatCondition(std::string& out, int row, const cEdCondition& cond);

// "No.%d": the label of the edited palette entry on the data pages.
std::string EntryNoText(int number);
