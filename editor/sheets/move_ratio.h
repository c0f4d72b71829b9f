// The distance-to-speed ratio of the movement dialogs set by speed and
// distance ("速度と距離を指定"): its line beside the edits and the rule OK
// applies.
#pragma once
#include <string>

// (unit 1 ? distance : distance x 16) / speed in 64-bit reals; 0 for speed 0.
double MoveRatio(int distance, int speed, int unit);
// "距離(dot)÷速度　＝　%0.2lf (※分身は無視)".
std::string MoveRatioLine(int distance, int speed, int unit);
// OK is accepted when the ratio is at most -0.1 or at least 0.1 (bounds
// included); a speed of 0 always fails.
bool MoveRatioAccepted(int distance, int speed, int unit);
// The message shown when it fails.
extern const char* const kMoveRatioMessage;
