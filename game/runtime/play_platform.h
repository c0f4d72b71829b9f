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
// F1 / F2 replay saving, once per frame of every play phase and of the
// pause loop: nothing in the replay game mode or while System data forbids
// it; F1 saves ReplayData, F2 ReplayDataPrev (the main window asks for the
// name); a key on an empty buffer gives the error sound, at most once
// every 60 calls. 1 when a save was requested (replay_save_keys.cpp).
int CheckReplaySaveKeys();
// 1 while F1 (key 0) or F2 (key 1) is held.
int PlayReplayKeyDown(int key);
// Asks the main window to save ReplayData (0) or ReplayDataPrev (1) and
// returns once it has done so.
void RequestSaveReplay(int which);
// The title screen's replay item: the main window shows the open dialog and
// loads the chosen file into ReplayData, LoadedStage, StageCopy and
// PlayData (LoadedStagePath names it). 1 when a replay was loaded.
int RequestOpenReplay();
// The request protocol: the sender clears the done flag, sends, and waits
// in 1 ms sleeps until the main window has set it; results come back here.
extern volatile int FileRequestDone;
extern volatile int FileRequestResult;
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
// Without a main window (the tests): the F1 and F2 keys that
// PlayReplayKeyDown reports.
void PlaySetReplayKeys(int f1, int f2);
