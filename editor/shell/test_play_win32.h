// The Windows side of test play: the Game's process, started as a program
// and kept by its handle, so that a Game that ends without its end notice
// (a crash, killed) still ends the test play.
#pragma once
#include <windows.h>

// Fills TestPlayHooks: the launch, the running test, the activation of the
// stage editor window and the owners of the messages.
void ConnectTestPlayHooks(HWND frame);
// Ends the test play when the Game's process has ended, and forgets it.
// Called by the message loop before every message.
void CheckGameProcess();
// Waits for the next message, or for the end of the Game's process while
// one runs.
void WaitForMessageOrGame();
