#include "editor/shell/stage_files.h"

#include <functional>

#include "common/dat_file.h"
#include "common/file_move.h"
#include "common/log.h"
#include "common/msg_box.h"
#include "common/paths.h"
#include "common/platform.h"
#include "editor/data/data_paths.h"
#include "editor/data/editor_globals.h"
#include "editor/data/replaced_files.h"
#include "editor/data/stage_load.h"
#include "editor/shell/stage_edit_state.h"

const char* const kEditorName = "Kelvane";

cStageFileUi StageFileUi;

namespace {

void Busy(const char* text, const char* caption) {
  if (StageFileUi.m_pBusy) StageFileUi.m_pBusy(text, caption);
}
void NotBusy() { Busy(nullptr, nullptr); }

std::string FileName(const std::string& path) { return path.substr(PathNameStart(path)); }

// A chosen path relative to the project folder, as the stage path keeps it
// (without a leading ".\").
void MakeRelative(std::string& path) {
  PathToRelativeStr(path);
  while (path.compare(0, 2, ".\\") == 0) path.erase(0, 2);
}

// path with the extension of its file name replaced by ext (added when it
// has none).
std::string WithExt(const std::string& path, const std::string& ext) {
  const size_t dot = PathExtDot(path);
  return (dot == std::string::npos ? path : path.substr(0, dot)) + "." + ext;
}

// The same stage saved in this version: chosen is the file old_path names
// with this version's extension, and not old_path itself. The names are
// compared with the extension in place, as the system compares NAME.ext:
// a space or dot ending NAME ("V .vesk_400") belongs to the name, where the
// system would drop it from a whole file name. Paths that cannot be
// compared are not taken for one stage.
bool IsVersionUp(const std::string& old_path, const std::string& chosen, const std::string& ext) {
  std::string old_key, chosen_key;
  if (!PathCompareKey(old_path, old_key) || !PathCompareKey(chosen, chosen_key) || old_key == chosen_key)
    return false;
  return PathSameFile(WithExt(old_path, ext), chosen);
}

// The save dialog opens in the folder of the offered path, when that
// exists (".\" for a bare name: the project folder), with its file name.
void StartAt(cFileChoice& c, const std::string& offered, std::string& name) {
  const size_t start = PathNameStart(offered);
  name = offered.substr(start);
  if (offered.empty()) return;
  const std::string folder = start ? offered.substr(0, start) : std::string(".\\");
  if (SysFolderExists(folder.c_str())) c.m_strFolder = folder;
}

cFileChoice StageChoice(const char* folder, const char* title, const std::string& ext) {
  cFileChoice c;
  c.m_strFolder = folder;
  c.m_lpTitle = title;
  c.m_strFilterName = "StageFile ( *." + ext + " )";
  c.m_strPattern = "*." + ext;
  c.m_strDefExt = ext;
  return c;
}

cFileChoice PaletteChoice(const char* folder, const char* title) {
  cFileChoice c;
  c.m_strFolder = folder;
  c.m_lpTitle = title;
  c.m_strFilterName = "StagePaletteFile ( *.wyle )";
  c.m_strPattern = "*.wyle";
  c.m_strDefExt = "wyle";
  return c;
}

int OpenChoice(const cFileChoice& c, std::string& out) {
  out.clear();
  return StageFileUi.m_pOpenFile && StageFileUi.m_pOpenFile(c, out) && !out.empty();
}
// The save dialog on c, opened where offered (a path or empty) says.
int SaveChoice(cFileChoice c, const std::string& offered, std::string& out) {
  out.clear();
  std::string name;
  StartAt(c, offered, name);
  return StageFileUi.m_pSaveFile && StageFileUi.m_pSaveFile(c, name, out) && !out.empty();
}

int WriteFailed(const std::string& path) {
  ErrorBoxf("%s の保存に失敗しました！", path.c_str());
  return 0;
}

// Writes the stage over its current file of this version: a copy of the
// file goes to its work copy in data\work\ first (the copy the stage load
// recovers this file, and no other, from) and is deleted once the new file
// is complete.
int OverwriteStage(cEdStage& stage, const std::string& path) {
  Busy("ステージを保存しています...", "ステージの保存");
  const std::string backup = StageWorkCopyPath(path);
  const bool backed_up =
      !backup.empty() && SysFileExists(path.c_str()) && StageFileOps.m_pCopy(path.c_str(), backup.c_str());
  if (!backed_up) Log("ステージ保存 : %s のバックアップを作れません", path.c_str());
  if (!StageFileOps.m_pWriteStage(stage, path.c_str())) {
    NotBusy();
    return WriteFailed(path);
  }
  if (backed_up && !StageFileOps.m_pRemove(backup.c_str())) DebugBoxf("バックアップファイルの削除に失敗しました！");
  NotBusy();
  StageEditState.m_bStageChanged = 0;
  return 1;
}

// The file of an older version once the same stage is saved in this one.
// data\vesk\old_ver\ holds the older files of every folder's stages: one
// of the same name already there (another folder's stage, or an earlier
// version-up) is never replaced; the file takes a free numbered name, or
// stays where it is when it cannot be moved.
void ApplyVersionUp(const std::string& old_path) {
  switch (PrjOptionData.m_nVerUpSave) {
    case kVerUpMoveToOldVer: {
      // A stage opened from old_ver itself: its older file is already there.
      if (PathSameFile(old_path.substr(0, PathNameStart(old_path)), PathOldVer)) break;
      const std::string to = FreeFileName(PathOldVer + FileName(old_path));
      if (to.empty())
        Log("ステージ保存 : %s を %s へ移せません (空いている名前がありません)", old_path.c_str(),
            PathOldVer.c_str());
      else if (!StageFileOps.m_pMove(old_path.c_str(), to.c_str()))
        Log("ステージ保存 : %s を %s へ移せません", old_path.c_str(), to.c_str());
      break;
    }
    case kVerUpDelete:
      if (!StageFileOps.m_pRemove(old_path.c_str())) Log("ステージ保存 : %s を削除できません", old_path.c_str());
      break;
    default:
      break;
  }
}

}  // namespace

cStageFileOps::cStageFileOps() {
  m_pWriteStage = [](cEdStage& stage, const char* path) { return stage.Save(path); };
  m_pReadStage = [](cEdStage& stage, const char* path) { return stage.LoadThreaded(path, 0, nullptr); };
  m_pWriteCommon = [](const char* path) { return CommonPalette.Save(path); };
  m_pWritePalette = [](cEdStage& stage, const char* path) { return stage.SavePaletteFile(path); };
  m_pReadPalette = [](cEdStage& stage, const char* path) { return stage.LoadPaletteFile(path, 0); };
  m_pCopy = [](const char* from, const char* to) { return CopyWholeFile(from, to) ? 1 : 0; };
  m_pRemove = [](const char* path) { return SysRemoveFile(path) ? 1 : 0; };
  m_pMove = [](const char* from, const char* to) { return MoveFileNoReplace(from, to) ? 1 : 0; };
}
cStageFileOps StageFileOps;

std::string StageFileExt() { return std::string("vesk_") + DATA_VERSION_TEXT; }

std::string StageEditTitle(const std::string& stage_path) {
  std::string title = kEditorName;
  if (!stage_path.empty()) title += "  " + stage_path;
  return title;
}

int OpenStage() {
  std::string chosen;
  if (!OpenChoice(StageChoice("data\\vesk", "読み込むファイルの選択", "vesk_*"), chosen)) return 0;
  Busy("ステージを読み込んでいます...", "ステージの読み込み");
  MakeRelative(chosen);
  // The stage changes only when the whole file was read; the loader
  // reports a failure and the Editor goes on with the stage it had.
  if (!StageFileOps.m_pReadStage(EditStage, chosen.c_str())) {
    NotBusy();
    return 0;
  }
  StageEditState.ClearHistory();
  if (StageFileUi.m_pHistoryChanged) StageFileUi.m_pHistoryChanged();
  StageEditState.m_bStageOpen = 1;
  StageEditState.m_strStagePath = chosen;
  NotBusy();
  return 1;
}

int SaveStage(int overwrite) {
  cEdStage& stage = EditStage;
  cStageEditState& st = StageEditState;
  if (!stage.HasPlayer())
    MsgBoxOwner(StageFileUi.m_pOwner, "まだプレイヤーが配置されていないので遊ぶことはできません！", "警告",
                SYS_MB_OK);
  // A hero removed here is a change: the file (which the Game plays) gets
  // it even when nothing else changed since the last save.
  if (stage.KeepOnePlayer()) st.m_bStageChanged = 1;
  const std::string ext = StageFileExt();
  const std::string old_path = st.m_strStagePath;
  // The stage's path in this version: the file overwritten when it is the
  // stage's own, else the name offered.
  const std::string this_version = old_path.empty() ? std::string() : WithExt(old_path, ext);
  if (overwrite && !old_path.empty() && PathSameFile(old_path, this_version)) {
    if (!st.m_bStageChanged) return 1;
    return OverwriteStage(stage, old_path);
  }
  std::string chosen;
  if (!SaveChoice(StageChoice("data\\vesk\\", "保存先のファイルの選択", ext), overwrite ? this_version : std::string(),
                  chosen))
    return 0;
  Busy("ステージを保存しています...", "ステージの保存");
  if (!StageFileOps.m_pWriteStage(stage, chosen.c_str())) {
    NotBusy();
    return WriteFailed(chosen);
  }
  MakeRelative(chosen);
  st.m_strStagePath = chosen;
  // The same stage saved in this version: the older file goes as the
  // project asks. Any other name leaves it alone.
  if (overwrite && !old_path.empty() && IsVersionUp(old_path, chosen, ext)) ApplyVersionUp(old_path);
  st.m_bStageChanged = 0;
  NotBusy();
  return 1;
}

int SaveCommonPalette(const char* why) {
  if (!MayWriteProjectFile(PathCommonPalette.c_str(), cProjectWrite::kAsked, why))
    return kCommonLeftUnwritten;
  if (!StageFileOps.m_pWriteCommon(PathCommonPalette.c_str())) return WriteFailed(PathCommonPalette);
  StageEditState.m_bCommonChanged = 0;
  return 1;
}

namespace {
// Set while the questions before unsaved work is lost are open. A request
// that arrives meanwhile (a close posted to another window of the Editor,
// which the question's message loop delivers) asks nothing and gets 0: one
// question at a time, and the first one's answer decides.
int AskingBeforeLoss = 0;

class cAskingBeforeLoss {
 public:
  cAskingBeforeLoss() { ++AskingBeforeLoss; }
  ~cAskingBeforeLoss() { --AskingBeforeLoss; }
  cAskingBeforeLoss(const cAskingBeforeLoss&) = delete;
  cAskingBeforeLoss& operator=(const cAskingBeforeLoss&) = delete;
};

int AskToSave() {
  cStageEditState& st = StageEditState;
  if (st.m_bStageOpen && st.m_bStageChanged) {
    const int answer = MsgBoxOwner(StageFileUi.m_pOwner, "ステージが変更された可能性があります。\n保存しますか？",
                                   "保存確認", SYS_MB_YESNOCANCEL);
    if (answer == SYS_IDCANCEL) return 0;
    if (answer == SYS_IDYES && !SaveStage(1)) return 0;
  }
  if (st.m_bCommonChanged) {
    const int answer = MsgBoxOwner(StageFileUi.m_pOwner,
                                   "コモンパレットが変更された可能性があります。\n保存しますか？", "保存確認",
                                   SYS_MB_YESNOCANCEL);
    if (answer == SYS_IDCANCEL) return 0;
    // A palette left unwritten keeps the Editor open, so no edit is lost
    // without the author's No to this question.
    if (answer == SYS_IDYES && SaveCommonPalette() != 1) return 0;
  }
  return 1;
}
}  // namespace

int AskOneAtATime(const std::function<int()>& ask) {
  if (AskingBeforeLoss) return 0;
  const cAskingBeforeLoss asking;
  return ask();
}

int ConfirmSave() { return AskOneAtATime(AskToSave); }

int ConfirmEditorClose(int ask_exit) {
  return AskOneAtATime([ask_exit] {
    if (ask_exit && !ConfirmExit(StageFileUi.m_pOwner)) return 0;
    if (!AskToSave()) return 0;
    return !StageFileUi.m_pConfirmWorldMap || StageFileUi.m_pConfirmWorldMap() ? 1 : 0;
  });
}

int LoadStagePalette() {
  std::string chosen;
  if (!OpenChoice(PaletteChoice("data\\wyle", "読み込むファイルの選択"), chosen)) return 0;
  MakeRelative(chosen);
  if (!StageFileOps.m_pReadPalette(EditStage, chosen.c_str())) {
    ErrorBoxf("ステージパレットファイル %s の読み込みに失敗しました！", chosen.c_str());
    return 0;
  }
  StageEditState.m_bStageChanged = 0;
  return 1;
}

int SaveStagePalette() {
  std::string chosen;
  if (!SaveChoice(PaletteChoice("data\\wyle\\", "保存先のファイルの選択"), std::string(), chosen)) return 0;
  if (!StageFileOps.m_pWritePalette(EditStage, chosen.c_str())) return WriteFailed(chosen);
  return 1;
}
