#include "common/lazy_library_win32.h"

FARPROC LazyLibraryProc(const char* dll, const char* name) {
  if (!dll || !name) return nullptr;
  // A library already in the process (imported by the program or loaded by
  // an earlier call) is not loaded again; a loaded one is never freed, so
  // a function found once stays valid.
  HMODULE module = GetModuleHandleA(dll);
  if (!module) module = LoadLibraryA(dll);
  return module ? GetProcAddress(module, name) : nullptr;
}
