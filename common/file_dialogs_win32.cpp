/*
 * Shows the system's open, save and folder-browser dialogs through functions looked up from
 * comdlg32 and shell32 on first use. Each file dialog fills an OPENFILENAMEA, lets
 * FileDialogDisplayHook run before and after it (and switch in an empty hook procedure), and
 * returns 1 only when the user confirms. The open dialog can split a multi-selection into full
 * paths; the folder browser starts at the absolute form of the given folder and shows the selected
 * path as status text.
 */
#include "common/file_dialogs_win32.h"

#include <commdlg.h>
#include <shlobj.h>

#include <cstring>

#include "common/lazy_library_win32.h"
#include "common/paths.h"
#include "common/platform.h"
#include "common/strings.h"

bool (*FileDialogDisplayHook)(bool opening) = nullptr;

namespace {
// The dialog functions, found when a dialog is first shown: their
// libraries are not loaded at the program's start.
using FileDialogFn = BOOL(WINAPI*)(LPOPENFILENAMEA);
BOOL ShowFileDialog(const char* name, OPENFILENAMEA* ofn) {
  FileDialogFn show = LazyLibraryFunction<FileDialogFn>("comdlg32.dll", name);
  // A missing library or function counts as a cancelled dialog.
  return show ? show(ofn) : FALSE;
}
BOOL PathFromIdList(LPCITEMIDLIST id, char* path) {
  auto get = LazyLibraryFunction<BOOL(WINAPI*)(LPCITEMIDLIST, LPSTR)>("shell32.dll", "SHGetPathFromIDListA");
  return get ? get(id, path) : FALSE;
}

// Does nothing and returns 0, so the dialog handles every message itself; OFN_ENABLEHOOK needs
// some procedure to point at.
UINT_PTR CALLBACK EmptyHook(HWND, UINT, WPARAM, LPARAM) { return 0; }

// Fills the common fields and the display handling; returns whether the
// classic dialog (with the empty hook) is wanted.
void PrepareDialog(OPENFILENAMEA& ofn, HWND owner, const char* initial_folder, const char* title,
                   const char* filter, const char* default_ext) {
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrInitialDir = initial_folder;
  ofn.lpstrTitle = title;
  ofn.lpstrFilter = filter;
  ofn.lpstrDefExt = default_ext;
  // A true answer from the hook turns on the empty hook procedure for this dialog.
  if (FileDialogDisplayHook && FileDialogDisplayHook(true)) {
    ofn.Flags |= OFN_ENABLEHOOK;
    ofn.lpfnHook = EmptyHook;
  }
}
void FinishDialog() {
  // Called after every dialog returns, confirmed or cancelled, to pair with the call in
  // PrepareDialog.
  if (FileDialogDisplayHook) FileDialogDisplayHook(false);
}
}  // namespace

int OpenFileDialog(HWND owner, char* buffer, int buffer_size, const char* initial_folder,
                   const char* title, const char* filter, const char* default_ext, int multi_select,
                   cVector<std::string>* list) {
  std::memset(buffer, 0, buffer_size);
  OPENFILENAMEA ofn = {};
  ofn.lpstrFile = buffer;
  ofn.nMaxFile = buffer_size;
  ofn.nMaxFileTitle = kPathBufferSize;
  ofn.Flags = OFN_EXPLORER | OFN_NONETWORKBUTTON | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
  if (multi_select) ofn.Flags |= OFN_ALLOWMULTISELECT;
  PrepareDialog(ofn, owner, initial_folder, title, filter, default_ext);
  BOOL ok = ShowFileDialog("GetOpenFileNameA", &ofn);
  FinishDialog();
  if (!ok) return 0;
  if (list) {
    // Zero-separated pieces: a folder and its files, or one full path.
    cVector<std::string> pieces;
    // Walks the zero-terminated pieces until an empty one or the buffer's end; a folder C:\d with
    // a.txt and b.txt gives C:\d\a.txt and C:\d\b.txt, while a single piece is already a full
    // path.
    for (int i = 0; i < buffer_size && buffer[i];) {
      int n = (int)strnlen(buffer + i, buffer_size - i);
      pieces.push_back(std::string(buffer + i, n));
      i += n + 1;
    }
    if (pieces.size() > 1) {
      for (size_t k = 1; k < pieces.size(); ++k) list->push_back(pieces[0] + "\\" + pieces[k]);
    } else if (!pieces.empty()) {
      list->push_back(pieces[0]);
    }
  }
  return 1;
}

int SaveFileDialog(HWND owner, char* buffer, const char* initial_folder, const char* title,
                   const char* filter, const char* default_ext, int keep) {
  // With keep set, a name already in the buffer is offered as the default.
  if (!keep) std::memset(buffer, 0, kPathBufferSize);
  char file_title[kPathBufferSize] = {};
  OPENFILENAMEA ofn = {};
  ofn.lpstrFile = buffer;
  ofn.nMaxFile = kPathBufferSize;
  ofn.lpstrFileTitle = file_title;
  ofn.nMaxFileTitle = kPathBufferSize;
  ofn.Flags = OFN_EXPLORER | OFN_NONETWORKBUTTON | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
  PrepareDialog(ofn, owner, initial_folder, title, filter, default_ext);
  BOOL ok = ShowFileDialog("GetSaveFileNameA", &ofn);
  FinishDialog();
  return ok ? 1 : 0;
}

namespace {
int CALLBACK BrowseCallback(HWND wnd, UINT msg, LPARAM lparam, LPARAM data) {
  if (msg == BFFM_INITIALIZED) {
    // Once the browser opens, selects the starting folder whose path came in lParam.
    SendMessageA(wnd, BFFM_SETSELECTIONA, TRUE, data);
  } else if (msg == BFFM_SELCHANGED) {
    char path[MAX_PATH];
    // Shows the selected item's path as status text; an item without a file-system path leaves the
    // text unchanged.
    if (PathFromIdList(reinterpret_cast<LPCITEMIDLIST>(lparam), path))
      SendMessageA(wnd, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(path));
  }
  return 0;
}
}  // namespace

int ChooseFolder(HWND owner, char* out, const char* initial_folder, const char* title) {
  std::memset(out, 0, kPathBufferSize);
  char initial[kPathBufferSize] = {};
  // The given folder is copied only if it fits with its terminator; otherwise the starting buffer
  // stays zeroed.
  if (initial_folder && std::strlen(initial_folder) < sizeof initial) {
    std::strcpy(initial, initial_folder);
    PathToAbsolute(initial);
  }
  BROWSEINFOA bi = {};
  bi.hwndOwner = owner;
  bi.lpszTitle = title;
  bi.ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT;
  bi.lpfn = BrowseCallback;
  bi.lParam = reinterpret_cast<LPARAM>(initial);
  auto browse = LazyLibraryFunction<LPITEMIDLIST(WINAPI*)(LPBROWSEINFOA)>("shell32.dll", "SHBrowseForFolderA");
  LPITEMIDLIST id = browse ? browse(&bi) : nullptr;
  if (!id) return 0;
  BOOL ok = PathFromIdList(id, out);
  // The item list is freed with the task allocator whether or not it yielded a path.
  CoTaskMemFree(id);
  return ok ? 1 : 0;
}

void SetWaitCursor() { SetCursor(LoadCursor(nullptr, IDC_WAIT)); }
void SetArrowCursor() { SetCursor(LoadCursor(nullptr, IDC_ARROW)); }
