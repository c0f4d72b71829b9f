/*
 * Opens the settings windows for the editor's commands. The two sheets go through OpenSheet with
 * the address of their global pointer, and the conversion dialog is made on the heap for one modal
 * run. The default-entry data sheets live in the data-sheet slot of mode kEditDefaultEntry.
 */
#include "editor/tools/settings_windows_win32.h"

#include <new>

#include "common/out_of_memory.h"
#include "common/wnd_list_win32.h"
#include "editor/sheets/data_sheets_win32.h"
#include "editor/shell/stage_edit_state.h"
#include "editor/tools/bmp_convert_dlg_win32.h"
#include "editor/tools/prj_option_sheet_win32.h"
#include "editor/tools/settings_page_win32.h"
#include "editor/tools/system_sheet_win32.h"

cPrjOptionSheet* PrjOptionSheet = nullptr;
cSystemSheet* SystemSheet = nullptr;

cPrjOptionSheet* OpenPrjOptionSheet(cWnd* owner, cWndList* list) { return OpenSheet(&PrjOptionSheet, owner, list); }

cSystemSheet* OpenSystemSheet(cWnd* owner, cWndList* list) { return OpenSheet(&SystemSheet, owner, list); }

INT_PTR RunBmpConvertDlg(cWnd* owner, cWndList* list, int flags) {
  // The nothrow new turns a failed allocation into an out-of-memory report and a result of 0
  // instead of an exception.
  cBmpConvertDlg* dlg = new (std::nothrow) cBmpConvertDlg(owner, list);
  if (!dlg) {
    OutOfMemory();
    return 0;
  }
  const INT_PTR result = dlg->DoModal(flags);
  delete dlg;
  return result;
}

void OpenDefaultEntrySheet(cDlg* page, int kind) {
  OpenPaletteEntrySheet(kind, kEditDefaultEntry, 0, page);
}

void CloseDefaultEntrySheets() {
  const int slot = DataSheetSlotOfMode(kEditDefaultEntry);
  SafeDelete(DataSheetSlots.m_lpBlock[slot]);
  SafeDelete(DataSheetSlots.m_lpChara[slot]);
  SafeDelete(DataSheetSlots.m_lpItem[slot]);
}
