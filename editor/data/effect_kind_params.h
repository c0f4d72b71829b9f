// The notes and parameter descriptions of the character-effect and
// screen-effect kinds, beside their names (CharaEffectKindNames and
// ScrEffectKindNames of database_records.h). The database pages label,
// enable and range the five parameter edits of an entry from them.
#pragma once
#include <string>

#include "common/containers.h"
#include "editor/data/database_records.h"
#include "editor/data/move_shot_params.h"  // cEffectParamSpec

enum { kCharaEffectKindCount = 16, kScrEffectKindCount = 13, kEffectParamCount = 5 };

// One note per kind at index kind - 1 ("\n" breaks the line).
extern const cVector<std::string> CharaEffectNotes;
extern const cVector<std::string> ScrEffectNotes;
// Group k describes kind k; group 0 is all unused (empty labels, 0, 0, 0).
extern const cEffectParamSpec CharaEffectParams[kCharaEffectKindCount + 1][kEffectParamCount];
extern const cEffectParamSpec ScrEffectParams[kScrEffectKindCount + 1][kEffectParamCount];

// Parameter i of a kind of one of the two tables; the unused description
// when the kind or i lies outside the table, so a stored kind can be passed
// as it stands.
const cEffectParamSpec& CharaEffectParam(int kind, int i);
const cEffectParamSpec& ScrEffectParam(int kind, int i);
