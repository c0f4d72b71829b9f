// The Game's loads of its project files: only the data\ copy of a file is
// read (no fallback to default\, no built-in defaults, nothing written
// back), and a file is taken whole or not at all.
#pragma once

// Reads path into a fresh T (as constructed) and, when every read
// succeeded, makes target that record. 0 when the file cannot be opened or
// is damaged; target is then unchanged. The caller reports the failure
// ("%s のロードに失敗！").
template <class T>
int LoadGameFile(T& target, const char* path) {
  T work;
  if (!work.Load(path)) return 0;
  target = work;
  return 1;
}
