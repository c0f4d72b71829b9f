// The stage file commands of the stage editor: open a stage file, save it
// over itself or under a new name (with a backup copy in data\work\ while
// overwriting and the project's choice for the file of an older version),
// load and save the stage palettes alone, save the common palette, and the
// question before unsaved work is lost. They work on EditStage and
// StageEditState.
//
// Every write goes through a temporary file that replaces the target only
// when complete: a failed write leaves the old file as it was, shows
// "%s の保存に失敗しました！" and makes the command return 0 with the changed
// flags still set. Windows (file dialogs, busy box) come through
// StageFileUi; the file layer through StageFileOps, which tests replace to
// make one step fail.
#pragma once
#include <functional>
#include <string>

class cEdStage;

// What a file dialog offers: its start folder, title, filter description
// and pattern, and default extension.
struct cFileChoice {
  std::string m_strFolder;
  const char* m_lpTitle = "";
  std::string m_strFilterName, m_strPattern, m_strDefExt;
};

struct cStageFileUi {
  // Open and save dialogs: 1 and the chosen path in out, 0 when cancelled.
  // The save dialog starts in the choice's folder with name (a file name
  // alone, or empty) in its name field and asks before an existing file is
  // replaced.
  int (*m_pOpenFile)(const cFileChoice& choice, std::string& out) = nullptr;
  int (*m_pSaveFile)(const cFileChoice& choice, const std::string& name, std::string& out) = nullptr;
  // The busy box over the stage editor (null text hides it) and the
  // hourglass cursor.
  void (*m_pBusy)(const char* text, const char* caption) = nullptr;
  // The undo and redo states after the history was emptied.
  void (*m_pHistoryChanged)() = nullptr;
  // Owner of the questions and messages (the stage editor window).
  void* m_pOwner = nullptr;
  // The world map editor's question about its unsaved map while its window
  // is open, asked when the Editor ends; 0 keeps the Editor (Cancel, or a
  // failed save). Null: no world map editor.
  int (*m_pConfirmWorldMap)() = nullptr;
};
extern cStageFileUi StageFileUi;

// The file layer; each step returns 1 on success. The defaults: the stage
// record's Save and threaded load, the common palette's Save, the palette
// file's Save and Load, CopyWholeFile, SysRemoveFile and MoveFileNoReplace
// (a move that never replaces a file: 0 when the target exists).
struct cStageFileOps {
  int (*m_pWriteStage)(cEdStage& stage, const char* path);
  int (*m_pReadStage)(cEdStage& stage, const char* path);
  int (*m_pWriteCommon)(const char* path);
  int (*m_pWritePalette)(cEdStage& stage, const char* path);
  int (*m_pReadPalette)(cEdStage& stage, const char* path);
  int (*m_pCopy)(const char* from, const char* to);
  int (*m_pRemove)(const char* path);
  int (*m_pMove)(const char* from, const char* to);
  cStageFileOps();
};
extern cStageFileOps StageFileOps;

// The Editor's name: the frame's class and caption, the stage editor's
// title.
extern const char* const kEditorName;

// The extension of stage files of this version: "vesk_421".
std::string StageFileExt();
// The window text of the stage editor: "Kelvane  <path>" (two blanks), or
// "Kelvane" without a stage path.
std::string StageEditTitle(const std::string& stage_path);

// Chooses and loads a stage file. A file that cannot be read is reported
// by the loader and changes nothing (stage, path, history). On success the
// history is emptied, the stage is open and the path is the chosen one
// made relative. 1 when loaded.
int OpenStage();
// overwrite 1: save over the current file when it is of this version (an
// unchanged stage writes nothing); else, or for a file of another version
// or without a path, ask for a name. Overwriting offers the path in this
// version: the dialog opens in the stage's own folder (data\vesk\ when
// that folder is gone) with the file name. Saving the same stage in this
// version (the same path but for the extension, compared as the system
// compares paths) applies the project's version-up choice to the older
// file once the new file is complete; any other name leaves it alone. 1
// when saved (or nothing needed saving); 0 when cancelled or when the
// write failed.
int SaveStage(int overwrite);
// Writes the common palette; 1 and the changed flag cleared, or the
// message and 0. A damaged palette file the load could not keep is written
// over only when the author agrees (MayWriteProjectFile); otherwise
// kCommonLeftUnwritten, the flag still set: the stage may still be saved.
// why goes into that question (MayWriteProjectFile).
enum { kCommonLeftUnwritten = 2 };
int SaveCommonPalette(const char* why = "");
// Asks before unsaved work is lost: the stage first, then the common
// palette (Yes saves, No goes on). 0 when the user cancels a question or
// the save dialog, or a save fails or leaves the palette unwritten; 1
// otherwise. While these questions (or those of ConfirmEditorClose) are
// open, a further call asks nothing and returns 0.
int ConfirmSave();
// Runs ask, a window's questions before its unsaved work is lost, unless
// such questions are open already: then nothing is asked and the result
// is 0, as a Cancel (a close request the open box's message loop delivers
// must not end or close anything). ConfirmSave and ConfirmEditorClose ask
// through it.
int AskOneAtATime(const std::function<int()>& ask);
// The questions before the Editor ends, the same for every way of closing
// it: ask_exit 1 first asks "終了しますか？" (the frame's close), then
// ConfirmSave's questions, then the open world map editor's. 1 when the
// Editor may end; 0 on a refusal, a cancel, a failed save, or while other
// such questions are open.
int ConfirmEditorClose(int ask_exit);
// Reads the stage palettes from a chosen palette file. An unreadable file
// is reported and changes nothing. 1 when read (the stage then counts as
// unchanged; the caller marks it changed).
int LoadStagePalette();
// Writes the stage palettes to a chosen file; 0 when cancelled or failed.
int SaveStagePalette();
