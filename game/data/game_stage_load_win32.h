// The Windows stage load: the reader runs on a thread object while the
// calling thread takes its pending messages one at a time and dispatches
// them, so the window keeps painting and answering.
#pragma once
#include "common/thread_win32.h"
#include "game/data/game_stage_load.h"

// The Game's stage-load thread object (defined with the Game's other
// global data objects); LoadStageFileInto runs the reader on it.
extern cThread thStageLoad;

// LoadStageFileInto on the given thread object. A WM_QUIT taken from the
// queue meanwhile writes "msg.message == WM_QUIT" to the error log, stops
// the reader at its next entry (it is waited for, never cut off in the
// middle of a read), ends the thread, fails the load (the stage is
// unchanged) and is posted again so the caller's own loop still ends.
// A close taken while the reader runs (the main window sets this with
// StageReadCancel) stops the reader the same way, fails the load without a
// message and sends the close to the main window again once the reader has
// ended.
int LoadStageFileOn(cThread& thread, cGameStage& stage, const char* path, int newest, cGameStage* copy_to,
                    int refusal_closes = 1);
// Set by the main window when it defers a close until the reader has
// stopped; LoadStageFileOn clears it.
extern volatile int StageLoadCloseRequested;
