// The summon command dialogs as data: ブロック召喚 (258), キャラ召喚 (256)
// and アイテム召喚 (257). Their binding tables over the command and its
// shot block, a new command's defaults, the enabling rules, the palette
// and entry lists, and the formation set-up of the "召喚位置" edits.
// Nothing here includes windows.h.
#pragma once
#include <string>

#include "common/containers.h"
#include "editor/data/command.h"
#include "editor/sheets/command_bindings.h"
#include "editor/sheets/sheet_rules.h"
#include "editor/sheets/shot_param_setup.h"

// The tables of a summon dialog by template id; null for another id.
const cCommandDlgTables* SummonDlgTables(int dialog_id);
extern const int kSummonDlgIds[3];

// A new command's defaults: a fresh shot block, then the dialog's values.
void SetSummonNewDefaults(int dialog_id, cEdCommand& cmd);

// The palette list 1379: both palettes, or the common one alone while a
// common palette entry is edited (edit mode 2), so a common entry only
// summons common entries.
const cVector<std::string>& SummonPaletteChoices(int edit_mode);
// The entry list 1385: the numbered names (entries 1 and up) of the
// dialog's kind in the palette shown (0 common, 1 the stage being edited).
void SummonEntryNames(int dialog_id, int palette, cVector<std::string>& out);

// Enabling by the values the controls show.
cEnableList SummonDlgEnables(int dialog_id, const cEdCommand& cmd);

// The formation edits and their labels.
enum { kIdSummonFormation = 12641, kIdSummonPalette = 1379, kIdSummonEntry = 1385 };
extern const int kFormationEditIds[3];   // 1041, 1042, 1043
extern const int kFormationLabelIds[3];  // 1151, 1152, 1153
