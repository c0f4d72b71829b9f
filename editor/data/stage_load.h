// The steps of cEdStage::LoadThreaded that both builds share: the
// preparation on the calling thread, the reader that runs on the worker
// thread and the hand-over after the worker has ended. The Windows build
// runs the reader on a cThread while it drops the messages that arrive
// (stage_load_win32.cpp); the native build on a plain thread.
#pragma once
#include <string>

#include "editor/data/stage.h"

// Steps before the worker starts: the newest version of the name when
// newest is set (0 without a message when there is none), the path made
// relative, a broken file repaired from its work copy; the path is stored
// as the stage's load path and the load-done flag cleared. 1 to go on.
int StageLoadPrepare(cEdStage& stage, const char* path, int newest);
// The worker's body: reads the load path into a stage of its own (which
// starts with this stage's wheel direction) and sets the load-done flag
// when the whole file was read.
void StageLoadRun(cEdStage& stage);
// After the worker has ended: without the load-done flag, the error box
// "ステージファイル %s の読み込みに失敗しました！" and 0; otherwise the stage takes the
// content read, copy_to (when given) its settings, and 1.
int StageLoadFinish(cEdStage& stage, cEdStage* copy_to);
// The error box of a stage file that could not be read:
// "ステージファイル %s の読み込みに失敗しました！" with the path.
void ReportStageLoadFailure(const char* path);
// After an abandoned load (the worker has ended): what was read is
// dropped; the stage is unchanged.
void StageLoadAbandon(cEdStage& stage);

// The work copy of a stage file: the copy the save keeps in the work folder
// (data\work\) while it writes over the file, from which
// cEdStage::RecoverFile repairs the file when that write was cut off. Its
// name is the stage's path made relative to the project folder (one with
// no relative form, on another drive, stays whole; "/" read as "\", a
// leading ".\" dropped) with "%" written "%25", "\" "%5C" and ":" "%3A"
// (double-byte characters kept whole), and ".work" added: each stage file
// has its own, and no two share one. "" when the name would not fit a
// path; no copy is made then.
std::string StageWorkCopyPath(const std::string& stage_path);
