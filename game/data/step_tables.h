// The step lists the Game derives from the database at start-up: one
// animation pattern per Anime entry and one per Effect entry, played by
// cAnimeStepper (common/anime_stepper.h). A step is {frame, ticks, hold}:
// ticks are the display time in tenths of a second times 6 (steps of the
// stepper at 60 a second); a list ends with {-4, 0, 0} (a one-shot run
// ends there), except entry 0, the none entry, which ends with {-2, 0, 1}
// (it starts again) and holds every frame for 0 ticks.
#pragma once
#include "common/anime_stepper.h"
#include "common/containers.h"

// Rebuilds target from Database's Anime list: one list per entry, at the
// same index. The hold flag of an entry other than 0 is set from its first
// frame whose command flag is set up to its last frame.
void BuildAnimeStepTables(cVector<cAnimePattern>& target);
// The same from Database's Effect list; no hold flag except on entry 0.
void BuildEffectStepTables(cVector<cAnimePattern>& target);

// The ticks of a display time in tenths of a second (time x 6), kept
// within 0 .. INT32_MAX whatever a damaged file holds.
int StepTicks(int tenths);
// A stored frame number as a step's frame: a negative number would read as
// a control code of the stepper (hold, restart, switch, end) and becomes 0.
int StepFrame(int frame);
