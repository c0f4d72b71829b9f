#include "common/wnd_list_win32.h"

#include <prsht.h>

#include "common/prop_sheet_win32.h"
#include "common/wnd_win32.h"

void cWndList::Add(cWnd* wnd) {
  if (wnd && !Contains(wnd)) m_Wnds.push_back(wnd);
}

int cWndList::Remove(cWnd* wnd) {
  for (int i = 0; i < m_Wnds.Size(); ++i) {
    if (m_Wnds[i] == wnd) {
      m_Wnds.EraseAt(i);
      return 1;
    }
  }
  return 0;
}

int cWndList::Contains(const cWnd* wnd) const {
  for (const cWnd* w : m_Wnds)
    if (w == wnd) return 1;
  return 0;
}

void cWndList::AddSheet(cPropSheet* sheet, std::function<void()> clear_holder) {
  if (!sheet) return;
  for (cSheetEntry& e : m_Sheets) {
    if (e.m_lpSheet == sheet) {
      if (clear_holder) e.m_ClearHolder = std::move(clear_holder);
      return;
    }
  }
  m_Sheets.push_back({sheet, std::move(clear_holder)});
}

int cWndList::RemoveSheet(cPropSheet* sheet) {
  for (int i = 0; i < m_Sheets.Size(); ++i) {
    if (m_Sheets[i].m_lpSheet == sheet) {
      m_Sheets.EraseAt(i);
      return 1;
    }
  }
  return 0;
}

namespace {
HWND CurrentPage(HWND sheet) {
  return reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}
}  // namespace

int cWndList::PreTranslate(MSG* msg) {
  if (!msg) return 0;
  // Handlers below may open or close windows, so they work on copies and
  // skip windows that have left the list meanwhile.
  const cVector<cWnd*> wnds = m_Wnds;
  HWND active = GetActiveWindow();
  HWND focus = GetFocus();

  for (cWnd* w : wnds) {
    if (!Contains(w) || !w->m_hWnd || w->m_Accels.empty()) continue;
    bool is_active;
    if (w->m_Kind == kWndPage) {
      HWND sheet = GetParent(w->m_hWnd);
      is_active = active == sheet && CurrentPage(sheet) == w->m_hWnd;
    } else {
      is_active = active == w->m_hWnd;
    }
    if (!is_active) continue;
    const cVector<cAccelEntry> accels = w->m_Accels;
    for (const cAccelEntry& e : accels) {
      HWND target = e.m_hTarget ? e.m_hTarget : w->m_hWnd;
      if (target != w->m_hWnd && focus != target) continue;
      // The control only gates the table; its commands go to the window
      // that registered it (a list's dialog), as they do for its own keys.
      if (TranslateAcceleratorA(w->m_hWnd, e.m_hAccel, msg)) return 1;
    }
  }

  // The message itself is still served below.
  CloseFinishedSheet();

  for (cWnd* w : wnds) {
    if (!Contains(w) || !w->m_hWnd || !IsWindow(w->m_hWnd)) continue;
    if (w->m_Kind == kWndPlain) continue;  // plain windows translate their own keys
    if (w->m_Kind == kWndPage) continue;   // pages are served by their sheet
    if (IsDialogMessageA(w->m_hWnd, msg)) return 1;
  }
  const cVector<cSheetEntry> sheets = m_Sheets;
  for (const cSheetEntry& e : sheets) {
    if (e.m_lpSheet->IsOpen() &&
        SendMessageA(e.m_lpSheet->m_hSheet, PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(msg)))
      return 1;
  }
  return 0;
}

// A sheet closed by OK or Cancel keeps its window without a current page:
// destroy it, delete the object and clear its owner's pointer.
int cWndList::CloseFinishedSheet() {
  for (int i = 0; i < m_Sheets.Size(); ++i) {
    cPropSheet* sheet = m_Sheets[i].m_lpSheet;
    if (!sheet->IsOpen() || CurrentPage(sheet->m_hSheet)) continue;
    std::function<void()> clear = m_Sheets[i].m_ClearHolder;
    DestroyWindow(sheet->m_hSheet);
    sheet->m_hSheet = nullptr;
    delete sheet;  // leaves the list
    if (clear) clear();
    return 1;
  }
  return 0;
}

// Shown again without activation: the window that was active (the owner
// of a modal dialog that just ended) stays so.
void cWndList::ShowAll(BOOL show) {
  for (cWnd* w : m_Wnds)
    if (w->m_hWnd && w->m_Kind != kWndPage) ShowWindow(w->m_hWnd, show ? SW_SHOWNA : SW_HIDE);
  for (cSheetEntry& e : m_Sheets)
    if (e.m_lpSheet->IsOpen()) ShowWindow(e.m_lpSheet->m_hSheet, show ? SW_SHOWNA : SW_HIDE);
}

void cWndList::EnableAll(BOOL enable) {
  for (cWnd* w : m_Wnds)
    if (w->m_hWnd && w->m_Kind != kWndPage) EnableWindow(w->m_hWnd, enable);
  for (cSheetEntry& e : m_Sheets)
    if (e.m_lpSheet->IsOpen()) EnableWindow(e.m_lpSheet->m_hSheet, enable);
}

void cWndList::Tick() {
  const cVector<cWnd*> wnds = m_Wnds;
  for (cWnd* w : wnds)
    if (Contains(w)) w->OnTick();
  const cVector<cSheetEntry> sheets = m_Sheets;
  for (const cSheetEntry& e : sheets) {
    bool listed = false;
    for (const cSheetEntry& now : m_Sheets) listed = listed || now.m_lpSheet == e.m_lpSheet;
    if (listed && e.m_lpSheet->IsOpen()) e.m_lpSheet->Tick();
  }
}
