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
// Appends "folder\name" for every "folder\*.extension" match; 0 when none.
int FindFiles(cVector<std::string>& list, const char* folder, const char* extension);
// The existing "base_ddd" with the highest three digits, base being path
// with its extension replaced; 1 and the name in out, or 0.
int FindNewestVersion(char* out, const char* path, const char* extension);
int FindNewestVersionStr(std::string& out, const char* path, const char* extension);
