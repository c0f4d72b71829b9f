// Loading a stage file for play. The file is read on the stage-load thread
// into a stage of its own while the calling thread keeps its window
// answering; the stage being played takes the new content only when the
// whole file was read and a hero is placed.
//
// The steps the platforms share are here; the thread and the message pump
// are game_stage_load_win32.cpp (and a plain thread natively).
#pragma once
#include "game/data/game_stage.h"

// 1 when the stage file may be read: it cannot be opened (the load reports
// that), its version is below 174, or its last u32 is the end marker.
// Otherwise shows "ステージファイル %s が破損しています！", asks the main
// window to close when refusal_closes is set, and returns 0.
int CheckStageEndMarker(const char* path, int refusal_closes = 1);

// Loads the stage file path into stage: with newest, the existing file of
// that name with the highest version (0 without a message when there is
// none); the path made relative; the end marker checked; the file read on
// the loader thread. Failures show their messages: "ステージファイル %s の
// 読み込みに失敗しました！" for a file that cannot be read whole, and
// "主人公が配置されていないのでプレイできません！" for a stage without a hero;
// stage is then unchanged. A refused stage (no end marker, no hero) also
// asks the main window to close when refusal_closes is set: a play that
// cannot go on; the front end, whose screen stays, passes 0. With copy_to, it takes
// the settings of the new stage with its palettes and placements emptied.
// 1 or 0. (Windows: the calling thread dispatches the messages that arrive
// meanwhile; a WM_QUIT stops the reader at its next entry, fails the load
// and is posted again.)
int LoadStageFileInto(cGameStage& stage, const char* path, int newest, cGameStage* copy_to,
                      int refusal_closes = 1);

// The shared steps of LoadStageFileInto.
// Before the thread: newest version, relative path, end-marker check; the
// path stored as stage's load path and the load-done flag cleared. 1 to go
// on.
int GameStageLoadPrepare(cGameStage& stage, const char* path, int newest, int refusal_closes);
// The loader thread's work: reads the load path into a stage of its own;
// sets the load-done flag when every read succeeded.
void GameStageLoadRun(cGameStage& stage);
// After the thread has ended: the messages of a failed load, or the
// hand-over to stage (and copy_to). 1 or 0.
int GameStageLoadFinish(cGameStage& stage, cGameStage* copy_to, int refusal_closes);
// After an abandoned load: what was read is dropped.
void GameStageLoadAbandon(cGameStage& stage);
