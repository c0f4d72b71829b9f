// Replay files user_data\qorn\NAME.qorn_421: the stage as it was set up, the
// key log (cReplay) and, from version 173, the play state at the start of
// the attempt. cReplay::Save and cReplay::Load write and read the whole file;
// here is the name a save proposes.
#pragma once
#include <string>

// The replay folder and extension ("qorn_421").
extern const char* const kReplayFolder;
std::string ReplayExtension();

// The first free name "NAME_ij.qorn_421" (i, j from 0 to 8) in the replay
// folder for a stage stem (NAME: the stem's last path element without its
// extension), reduced to its file name; when all 81 exist, NAME_88. An
// empty stem gives "". 0 (and "") when the path would exceed 259 bytes.
int ProposeReplayName(std::string& out, const std::string& stem);
