// Functions of system libraries that only some dialogs need (common
// controls, file dialogs, the folder browser), found on first use. A
// library a program imports is loaded and initialised before its first
// line runs, so the Game would pay for these at every start though most
// plays never open such a dialog.
#pragma once
#include <windows.h>

// The function name of library dll (for example "comctl32.dll"), loading
// the library on the first call; it then stays loaded until the program
// ends. Null when either cannot be found. Safe from any thread.
FARPROC LazyLibraryProc(const char* dll, const char* name);

// LazyLibraryProc as a function pointer of type F.
template <class F>
F LazyLibraryFunction(const char* dll, const char* name) {
  return reinterpret_cast<F>(reinterpret_cast<void*>(LazyLibraryProc(dll, name)));
}
