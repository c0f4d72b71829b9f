// Frame pacing and frame counting on the program clock (SysTimeMs).
#pragma once
#include <cstdint>

// Stores the current time as the base time.
void TimerStart();
// Milliseconds since TimerStart (the Game's timing of long operations).
uint32_t TimerElapsed();
// Counts this call; returns the number of calls in the last full 1,000-ms window.
int GetFps();
// Non-blocking pacing: true when a frame is due (always with 0 frames per
// second). Frames are due every 1000 / rate ms on average (the fraction of a
// millisecond is carried); a frame more than 2 ms late does not make the
// following frames come faster.
bool WaitFrame(int frames_per_second);
// Milliseconds until WaitFrame's next frame is due (0 when it is due, or
// before the first WaitFrame): how long a caller may sleep instead of asking.
int FrameTimeLeft();
// Forgets the windows of GetFps and WaitFrame (tests and scene changes).
void ResetFrameTimer();
