// The demo project's database entries beyond those of a new project.
#pragma once
#include <string>

// The file of picture 1 "見本", which the showcase character shows.
constexpr const char* kDemoShowcasePicture = "bmp\\picture\\Showcase.bmp";

// Rewrites the effect, sword-type and picture lists of the project folder
// root: the effect "爆発" with four frames, "煙" without frames, the sword
// type "ソード" with a position for each direction (the one behind the
// character not mirrored), and picture 1 "見本" with its bitmap
// (kDemoShowcasePicture, 160 x 80), written there too. 1 when all were
// written.
int WriteDemoDatabase(const std::string& root);
