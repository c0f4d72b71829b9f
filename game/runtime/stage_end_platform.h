// What the stage end asks of the display and the pause thread. The Windows
// part (stage_end_win32.cpp) draws and runs the pause thread; the native
// part (stage_end_native.cpp) records the calls for the tests.
#pragma once

class cPlayScene;

// Over the frame just drawn: the CLEAR banner at (256, 192) when banner is
// not negative (split: the banded entry of a counter below 96, shifted by
// 96 - banner), the line "F3キーでランキングへ登録" when hint is set, and
// the result panel at (336, 224) with the positions of the five genres
// when positions is not null.
void PlayDrawStageEnd(int banner, int split, int hint, const int* positions);
// 1 while F3 (register the result in the ranking) is held.
int PlayRankKeyDown();
// Tests (native): the F3 key that PlayRankKeyDown reports.
void PlaySetRankKey(int down);
// The extra-life message: the pause thread waits scene.m_Wait out.
void PlayExtraLifeWait(cPlayScene& scene);

// The main window's name dialog on the play scene's ranking name; returns
// once it has closed.
void PlayNameDialog();
// The ranking view: the ranking thread shows the tables, the new entry
// marked, until decide; the game thread waits for it.
void PlayRankingView(cPlayScene& scene);

#ifdef _WIN32
// Thread procedure of thRanking: the ranking view of scene.
unsigned __stdcall RankingLoop(void* scene);
// Draws the ranking list of a genre at (x, y) into the back buffer with
// a row marked (-1 none); set by the front end like ResultPanelHook.
extern void (*RankingListHook)(int x, int y, int genre, int marked_row);
// Draws the result panel into the back buffer (set by the front end, which
// owns the ranking drawing); null draws none.
extern void (*ResultPanelHook)(int x, int y, const int* positions);
#endif

// The extra life's 30-frame message at the hero: called with on 1 before
// the wait and 0 after it, once the text objects set it (null: no text).
extern void (*ExtraLifeTextHook)(cPlayScene& scene, int on);
