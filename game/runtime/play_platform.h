// What the play scene asks of the window, the display and the sound. The
// Windows part (play_platform_win32.cpp) sends the requests to the main
// window and works on the display; the native part (play_platform_native.cpp)
// records the requests so the tests can read them.
#pragma once
#include <string>
#include <vector>

// WM_USER + n requests of the workers to the main window.
enum : unsigned {
  kRequestNameDialog = 0x0400 + 1,
  kRequestStageFile = 0x0400 + 2,
  kRequestReplayFile = 0x0400 + 3,
  kRequestSaveReplay = 0x0400 + 4,
  kRequestSound = 0x0400 + 5,
  kRequestMusic = 0x0400 + 6,
  kRequestDeviceReset = 0x0400 + 100,
};

// Plays system sound n (0-16), or slot n of the sound table: sent to the
// main window and handled there before the call returns.
void RequestSe(int n);
// Database sound k (slot 16 + k); nothing for 0. k is taken as 16 bits.
void RequestDbSe(int k);
// Music request of kind 0-4 (4: the stage's BGM number).
void RequestMusic(int kind, int bgm);
// Posts a close request to the main window.
void PlayPostClose();
// 1 while the pause key (Space) is down.
int PlayPauseKeyDown();
// F1 / F2 replay saving; nonzero when a key was handled.
int CheckReplaySaveKeys();
// Init's surfaces: every surface of the play scene's table (full) or only
// the eight background surfaces; 0 when one could not be loaded.
int PlayLoadSurfaces(int full);
// Names the eight background surfaces after the stage's background list.
void PlayNameBackgrounds();
// Releases the picture and text surfaces (every stage start).
void PlayReleaseStageSurfaces();
// Releases the play scene's surfaces (its destructor).
void PlayReleaseSurfaces();
// 8-bit display: the saved palette back into the display palette.
void PlayRestorePalette();
// One step of the scene fades at the given speed; 1 when done.
int PlayFadeIn(int step);
int PlayFadeOut(int step);
// Fills the frame surface with palette colour 16.
void PlayClearFrame();
// Stops drawing into the virtual back buffer.
void PlayEndVirtualBackBuffer();

// Test record: every request made without a main window (natively: every
// request), in order, as text ("se 4", "bgm 2" ...).
std::vector<std::string>& PlayRecordedRequests();
