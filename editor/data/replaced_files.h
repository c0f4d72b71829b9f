// Project files the Editor's load found damaged and replaced: each is kept
// aside before anything is written over it, and the user is told once per
// load which files were replaced and where their old contents are.
//
// A damaged file that could not be moved aside still holds its damaged
// contents, and the box says it was left unwritten: for the rest of the
// run every writer of a project file asks MayWriteProjectFile first, so
// such a file is written over only with the author's consent.
#pragma once
#include <functional>
#include <string>
#include <vector>

struct cReplacedFile {
  std::string m_strPath;
  // Where the damaged contents were kept; empty when the file could not be
  // moved, so nothing was written over it.
  std::string m_strKept;
};

// Called before a fallback is written to path: a file there (it failed to
// load) is kept aside and listed. true when path may be written: it was
// kept or there was none.
bool KeepReplacedFile(const std::string& path, std::vector<cReplacedFile>& replaced);

// One warning box listing each replaced file and its copy, and the files
// left unwritten; nothing for an empty list.
void ReportReplacedFiles(const std::vector<cReplacedFile>& replaced);

// ---- Files left unwritten --------------------------------------------------------------

// The files of the list that could not be kept become the run's held
// files (the ones of an earlier load are forgotten).
void HoldUnkeptFiles(const std::vector<cReplacedFile>& replaced);
// Whether path is a held file, by any spelling the system takes for it
// (PathSameFile).
bool IsHeldFile(const std::string& path);

enum class cProjectWrite {
  kAutomatic,  // a write the Editor makes on its own (a window closing, the exit)
  kAsked,      // a save the author commanded
};
// true when path may be written now: it is not held, or the author agreed
// in this run to write over it. For a held file an automatic write gets
// false (the report log says so once per file); an asked save shows
// "<path> は読み込めず、名前も変えられなかったため、書き換えずに残してあります。\n
// <why>上書きして保存しますか？" (Yes/No, No the default), and Yes frees
// the file for the rest of the run. why (empty, or lines ending in "\n")
// tells what No costs when more than this file hangs on the answer.
bool MayWriteProjectFile(const std::string& path, cProjectWrite how, const char* why = "");

// For a held file whose data only automatic writes save (the project
// options' default entries, the common variable names): changed tells
// whether the data in memory differs from what the load gave it, save
// writes it. Nothing for a file that is not held.
void WatchHeldFile(const std::string& path, std::function<bool()> changed,
                   std::function<int(const char*)> save);
// At the exit: each watched file whose data changed is offered with the
// question above (saying the changes are lost otherwise) and saved on Yes.
void OfferHeldChanges();
