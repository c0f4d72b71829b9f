// The two preparations of a play from the front end: a new story game and
// a single stage file (free mode, the stage given at start).
#pragma once

// PlayData reset for a new story game: the world map's start cell, lap 0,
// the lives of play mode 0 (999999 when its lives are unlimited, else the
// start lives with one of them in play).
void StartNewGame();
// PlayData reset and the stage file loaded for play into LoadedStage and
// StageCopy (the newest numbered version when newest is set): world 1,
// stage 1, the lives of play mode 2 (unlimited while SingleStage is set or
// its lives are unlimited), the stage stem from the loaded path, made
// relative to the current folder where it has a relative form (another
// drive keeps its full path). 1, or 0 after the loader's message.
int StartFromStageFile(const char* path, int newest);
