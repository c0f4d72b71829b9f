/*
 * Builds and runs a modeless property sheet whose pages are cDlg objects. AddPage collects pages
 * before Create, which reads the page count once. Create marks each page as a modeless sheet page
 * tied to this sheet and its parent, turns each into a page handle, opens the sheet and hands it
 * to the window list. The destructor undoes all of that and deletes owned pages. GetCurPage,
 * CurPage and Tick map the selected tab back to its page object.
 */
#include "common/prop_sheet_win32.h"

#include <commctrl.h>

#include <new>

#include "common/dlg_win32.h"
#include "common/msg_box.h"
#include "common/out_of_memory.h"
#include "common/tooltip_win32.h"
#include "common/wnd_list_win32.h"

cPropSheet::cPropSheet(int modeless, cWnd* parent, cWndList* list)
    : m_hParent(parent ? parent->m_hWnd : nullptr),
      m_lpParent(parent),
      m_lpWndList(list),
      m_bModeless(modeless) {}

cPropSheet::~cPropSheet() {
  if (m_hSheet && IsWindow(m_hSheet)) DestroyWindow(m_hSheet);
  m_hSheet = nullptr;
  delete[] m_lphPages;
  m_lphPages = nullptr;
  // Only a created sheet was added to the list, so only then does a failed removal count as an
  // error.
  if (m_lpWndList && m_bCreated && !m_lpWndList->RemoveSheet(this)) ErrorBoxf("ウインドウの破棄に失敗！");
  for (int i = 0; i < m_Pages.Size(); ++i) {
    // A page that is not owned outlives the sheet, so its back pointer is cleared only while it
    // still points here.
    if (m_Pages[i]->m_lpSheet == this) m_Pages[i]->m_lpSheet = nullptr;
    if (m_PageOwned[i]) delete m_Pages[i];
  }
}

void cPropSheet::AddPage(cDlg* page, int owned) {
  if (!page) return;
  m_Pages.push_back(page);
  m_PageOwned.push_back(owned);
}

int CALLBACK cPropSheet::PropSheetCallback(HWND hwnd, UINT message, LPARAM lparam) {
  if (message == PSCB_INITIALIZED && hwnd) {
    // No help button in the caption.
    SetWindowLongPtrA(hwnd, GWL_EXSTYLE,
                      GetWindowLongPtrA(hwnd, GWL_EXSTYLE) & ~static_cast<LONG_PTR>(WS_EX_CONTEXTHELP));
  }
  return 0;
}

int cPropSheet::Create(const char* caption) {
  WndInitCommonControls();
  m_bModeless = 1;
  m_Caption = caption ? caption : "";
  if (m_lpParent && m_lpParent->m_hWnd) m_hParent = m_lpParent->m_hWnd;
  const int n = m_Pages.Size();
  for (cDlg* page : m_Pages) {
    page->m_bModeless = 1;
    page->m_bModal = 0;
    page->m_lpSheet = this;
    page->m_lpParentClass = m_lpParent;
    page->m_Kind = kWndPage;
    if (!page->m_hInst) page->m_hInst = GetModuleHandleA(nullptr);
  }
  delete[] m_lphPages;
  // One slot at least, so new[] never gets zero; with no pages ok starts false and Create ends in
  // the error box.
  m_lphPages = new (std::nothrow) HPROPSHEETPAGE[n > 0 ? n : 1];
  if (!m_lphPages) {
    OutOfMemory();
    return 0;
  }
  bool ok = n > 0;
  for (int i = 0; i < n && ok; ++i) {
    cDlg* page = m_Pages[i];
    PROPSHEETPAGEA psp = {};
    psp.dwSize = sizeof psp;
    psp.dwFlags = PSP_DEFAULT;
    psp.hInstance = page->m_hInst;
    if (page->m_lpTemplate) {
      psp.dwFlags |= PSP_DLGINDIRECT;
      psp.pResource = page->m_lpTemplate;
    } else {
      // Without an in-memory template, the page comes from the dialog resource m_ResId in m_hInst.
      psp.pszTemplate = MAKEINTRESOURCEA(page->m_ResId);
    }
    psp.pfnDlgProc = page->m_lpDlgProc ? page->m_lpDlgProc : &cDlg::DefaultPageProc;
    // The page's creation data carries the page object, so its dialog procedure can reach the
    // cDlg.
    psp.lParam = reinterpret_cast<LPARAM>(page);
    m_lphPages[i] = CreatePropertySheetPageA(&psp);
    if (!m_lphPages[i]) {
      // Handles made before the failure never reached a sheet, so they are destroyed here.
      for (int k = 0; k < i; ++k) DestroyPropertySheetPage(m_lphPages[k]);
      ok = false;
    }
  }
  INT_PTR r = 0;
  if (ok) {
    PROPSHEETHEADERA psh = {};
    psh.dwSize = sizeof psh;
    psh.dwFlags = PSH_MODELESS | PSH_USECALLBACK;
    psh.hwndParent = m_hParent;
    psh.hInstance = GetModuleHandleA(nullptr);
    psh.pszCaption = m_Caption.c_str();
    psh.nPages = static_cast<UINT>(n);
    psh.phpage = m_lphPages;
    psh.pfnCallback = &cPropSheet::PropSheetCallback;
    r = PropertySheetA(&psh);
  }
  // With PSH_MODELESS, PropertySheetA returns the sheet's window handle, so zero or less means no
  // sheet.
  if (!ok || r <= 0) {
    ErrorBox("ウインドウの生成に失敗！");
    if (m_hParent) PostMessageA(m_hParent, WM_CLOSE, 0, 0);
    return 0;
  }
  m_hSheet = reinterpret_cast<HWND>(r);
  m_bCreated = 1;
  // The system chooses the sheet's place; a tall sheet is pulled inside the
  // work area so that its buttons show.
  RECT place;
  GetWindowRect(m_hSheet, &place);
  MoveInsideWorkArea(m_hSheet, place.left, place.top);
  // Pages learn the sheet window only now, because it exists only after PropertySheetA returns.
  for (cDlg* page : m_Pages) page->m_hSheet = m_hSheet;
  // The list serves the sheet from now on and deletes it once it is closed;
  // AddPageEntry adds the owner's pointer that it then clears.
  if (m_lpWndList) m_lpWndList->AddSheet(this, nullptr);
  return 1;
}

void cPropSheet::SetCurPage(int index) {
  if (IsOpen()) SendMessageA(m_hSheet, PSM_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int cPropSheet::GetCurPage() const {
  if (!IsOpen()) return -1;
  HWND tab = reinterpret_cast<HWND>(SendMessageA(m_hSheet, PSM_GETTABCONTROL, 0, 0));
  // The tab index follows AddPage order, because Create hands the pages over in that order.
  return tab ? static_cast<int>(SendMessageA(tab, TCM_GETCURSEL, 0, 0)) : -1;
}

cDlg* cPropSheet::CurPage() const {
  if (!IsOpen()) return nullptr;
  HWND page = reinterpret_cast<HWND>(SendMessageA(m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
  if (!page) return nullptr;
  // The current page window is matched against each page's m_hWnd, and null comes back when none
  // matches.
  for (cDlg* p : m_Pages)
    if (p->m_hWnd == page) return p;
  return nullptr;
}

void cPropSheet::Tick() {
  if (cDlg* page = CurPage()) page->OnPaint();
}
