// The Game's additions to the common library: an error logger that also
// shows a box, a log-and-close call, frame-tick counting and numbered file
// names. TimerElapsed is in common/frame_timer.h. (The Game's members of common classes - cThread::Wait and
// cThread::Suspend, cCursorStack::Reset, Move2D and MoveList - are declared
// with their classes and defined in game/platform.)
#pragma once
#include <cstdint>

// Appends the formatted line (cut at 1,023 bytes) to the report log and the
// error log and shows it in an error box ("エラー"). 1, or 0 without a
// box when the report log cannot be written.
int LogError(const char* format, ...);
// Forwards one line to the error log (EcLog).
void EcLogText(const char* text);
// Writes the formatted line to the error log (when it is on), then posts a
// close request to the window, whether or not the line was written.
void EcLogClose(void* window, const char* format, ...);
// The shared tick divider: mode 0 resets the counter (result 0); mode 2
// gives 1 while the counter stands at 0; any other mode counts one call and
// gives 1 on every period-th (the counter then restarts at 0).
int CountTicks(int mode, unsigned period);
// out = name with its extension moved behind "_" and the two digits:
// "replay.dat", 0, 7 gives "replay_07.dat". 1, or 0 when the name has no
// extension (out is then a copy of name). out holds 260 bytes.
int MakeNumberedName(char* out, const char* name, int digit1, int digit2);
