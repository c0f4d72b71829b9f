// The demo project's database entries beyond those of a new project.
#pragma once
#include <string>

// Rewrites the effect and sword-type lists of the project folder root: the
// effect "爆発" with four frames, "煙" without frames, and the sword type
// "ソード" with a position
// for each direction (the one behind the character not mirrored). 1 when
// both lists were written.
int WriteDemoDatabase(const std::string& root);
