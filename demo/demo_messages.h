// The demo stage "Messages": messages, effects, a picture, character
// effects, a graphic change, an animation and a sound, driven by flows.
#pragma once
#include <string>

// Adds its database entries (an effect sheet, a picture, one character
// effect of every kind, an animation) and writes data\vesk\Messages into
// the project folder root. 1 when everything was written.
int WriteMessagesStage(const std::string& root);

// The first of the 16 character effects the stage adds (kind k is entry
// first + k - 1), as the Game's tests look them up.
enum { kDemoCharaEffectKinds = 16 };
