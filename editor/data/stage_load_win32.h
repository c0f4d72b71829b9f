// The worker thread of the Editor's threaded stage load (one of the
// Editor's global objects); the frame window ends it when it is destroyed.
#pragma once
#include "common/thread_win32.h"

extern cThread thEditStageLoad;
