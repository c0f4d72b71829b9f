// The Game's global objects that need Windows: the window list, the four
// worker-thread objects, the four font slots and the music player, defined
// with the others in game/globals/game_globals.cpp (order:
// game_globals.h). Each thread object's destructor ends its thread if it
// still runs; built first, they are destroyed last, in the order
// thStageLoad, thRanking, thPause, thGame.
#pragma once
#include "common/bgm_win32.h"
#include "common/thread_win32.h"
#include "common/wnd_list_win32.h"
#include "game/data/game_globals.h"
#include "game/platform/dd_text.h"

extern cWndList WndList;
extern cThread thGame;       // runs the scenes (GameLoop)
extern cThread thPause;      // the pause loop of waiting commands
extern cThread thRanking;    // the ranking view at stage end
extern cThread thStageLoad;  // stage files are read on it
extern cFont Fonts[kFontCount];
extern cBgmPlayer BgmPlayer;

// Draws the menu box of System texts first .. first + count - 1 with its
// top-left corner at (x, y) onto the back buffer with font slot 1; nothing
// for count 0. The texts are drawn literally.
void DrawSysTextMenu(int x, int y, int first, int count, int marker);
