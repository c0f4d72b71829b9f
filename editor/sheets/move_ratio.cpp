/*
 * Computes the movement dialogs' distance-to-speed ratio, formats its line and checks it for OK.
 */
#include "editor/sheets/move_ratio.h"

#include "editor/controls/str_append.h"

const char* const kMoveRatioMessage = "「距離÷速度」を0.10以上、または-0.10以下にして下さい！";

double MoveRatio(int distance, int speed, int unit) {
  if (speed == 0) return 0.0;
  // E.g. distance 3, speed 480, unit 0: 48/480 = 0.10, which MoveRatioAccepted allows.
  double d = unit == 1 ? static_cast<double>(distance) : distance * 16.0;
  return d / speed;
}

std::string MoveRatioLine(int distance, int speed, int unit) {
  std::string s;
  StrAppendf(s, "距離(dot)÷速度　＝　%0.2lf (※分身は無視)", MoveRatio(distance, speed, unit));
  return s;
}

bool MoveRatioAccepted(int distance, int speed, int unit) {
  double r = MoveRatio(distance, speed, unit);
  return r <= -0.1 || r >= 0.1;
}
