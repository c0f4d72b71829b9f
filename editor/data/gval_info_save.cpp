// The Editor's write of its common-variable names, kept apart from the
// record code the Game links so that it alone pulls in the Editor's globals.
#include "common/msg_box.h"
#include "editor/data/data_paths.h"
#include "editor/data/editor_globals.h"
#include "editor/data/gval_info.h"
#include "editor/data/replaced_files.h"

int SaveVariableNames() {
  if (!MayWriteProjectFile(PathGValInfo.c_str(), cProjectWrite::kAsked)) return 0;
  if (SaveValInfoList(GValInfoList, PathGValInfo.c_str())) return 1;
  ErrorBoxf("%s の保存に失敗しました！", PathGValInfo.c_str());
  return 0;
}
