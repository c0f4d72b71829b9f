// Path helpers on project paths (backslash separators, at most 259 bytes).
// In-place forms take a 260-byte buffer; the ...Str forms a std::string.
// A path that would not fit 260 bytes is refused (result 0), never cut.
#pragma once
#include <string>

#include "common/containers.h"

// Rewrites an absolute path relative to the current directory; when it has
// no relative form the path stays as it was. 0 when the current directory
// cannot be read.
int PathToRelative(char* path);
int PathToRelativeStr(std::string& path);
// Rewrites a relative path as a full path.
int PathToAbsolute(char* path);
// Where the file name of path starts: just after its last "\" or "/" that
// is no trail byte of a double-byte character (0 when there is none).
size_t PathNameStart(const std::string& path);
// Where the extension of path's file name starts: the offset of the name's
// last "." (a leading one too: ".wav" is a name of the extension "wav"), or
// npos when the name has none. A "." in a folder name starts no extension.
size_t PathExtDot(const std::string& path);
// path with every "\" that is no trail byte of a double-byte character
// turned into "/": the spelling of the native file system.
std::string PathWithSlashes(const std::string& path);
// Keeps the text after the last backslash.
void PathStripDir(char* path);
void PathStripDirStr(std::string& path);
// out = path with the text after its last "." replaced by extension (null:
// cut at the "."); 0 when there is no "." (out is then a plain copy).
int PathChangeExt(char* out, const char* path, const char* extension);
int PathRemoveExt(char* path);
int PathRemoveExtStr(std::string& path);
int PathGetExt(char* out, const char* path);
int PathHasExt(const char* path, const char* extension);
// The spelling of path by which every spelling of one file compares equal,
// as the system resolves it: the full path from the current directory,
// "/" read as "\", empty and "." parts dropped, ".." parts resolved, the
// trailing dots and spaces of each part dropped, no trailing "\", and each
// part's letters in the case the system's file names compare by
// (SysFileNameCaseKey: the trail bytes of double-byte characters, which may
// look like letters or "\", are never folded). Full-width and ASCII letters
// stay apart ("Ａ" is not "A"), as they do for the system. Not folded: short
// (8.3) names, links, and natively the letters beyond ASCII, full-width
// Latin, Greek and Cyrillic (such as the small Roman numerals) and the two
// codes some characters have (NEC and IBM extension rows), which Windows
// reads as one. 0 (key unchanged) when the full path does not fit 260 bytes
// or the current directory cannot be read: such a path cannot be told apart
// from another, and callers must not take it for free.
int PathCompareKey(const std::string& path, std::string& key);
// Whether a and b name one file: 1 when both keys exist and are equal. The
// one comparison of paths for the whole tree.
int PathSameFile(const std::string& a, const std::string& b);
// Appends "folder\name" for every "folder\*.extension" match; 0 when none.
int FindFiles(cVector<std::string>& list, const char* folder, const char* extension);
// The existing "base_ddd" with the highest three digits, base being path
// with its extension replaced; 1 and the name in out, or 0.
int FindNewestVersion(char* out, const char* path, const char* extension);
int FindNewestVersionStr(std::string& out, const char* path, const char* extension);
