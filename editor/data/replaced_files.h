// Project files the Editor's load found damaged and replaced: each is kept
// aside before anything is written over it, and the user is told once per
// load which files were replaced and where their old contents are.
#pragma once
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
