// cPropSheet: a modeless property sheet whose pages are cDlg objects. The
// sheet lives from Create until the window list (cWndList::PreTranslate)
// finds it closed, destroys its window and deletes it.
#pragma once
#include <windows.h>
#include <prsht.h>

#include <string>

#include "common/containers.h"

class cDlg;
class cWnd;
class cWndList;

class cPropSheet {
 public:
  // modeless: 1 for the Editor's sheets; the parent object gives the owner
  // window and becomes each page's m_lpParentClass.
  cPropSheet(int modeless, cWnd* parent, cWndList* list);
  // Destroys a sheet window that still exists, frees the page handles,
  // leaves the window list ("ウインドウの破棄に失敗！" when a created sheet
  // is not found there) and deletes the pages it owns.
  virtual ~cPropSheet();
  cPropSheet(const cPropSheet&) = delete;
  cPropSheet& operator=(const cPropSheet&) = delete;

  // Appends a page; with owned set the sheet deletes it.
  void AddPage(cDlg* page, int owned = 0);
  // Creates the sheet window with its pages and the caption, and registers
  // the sheet in the window list, which deletes it once it is closed (so
  // sheets are made with new; AddPageEntry names the owner's pointer). 1,
  // or 0 after "ウインドウの生成に失敗！" and a close request to the parent
  // window.
  int Create(const char* caption = "");
  static int CALLBACK PropSheetCallback(HWND hwnd, UINT message, LPARAM lparam);
  void SetCurPage(int index);
  // The index selected in the sheet's tab control (-1 without a sheet).
  int GetCurPage() const;
  // The page object of the current page, or null.
  cDlg* CurPage() const;
  // Calls the current page's OnPaint (once per idle tick).
  virtual void Tick();
  // Whether the sheet's window exists.
  int IsOpen() const { return m_hSheet && IsWindow(m_hSheet); }

  HWND m_hParent = nullptr;
  cWnd* m_lpParent = nullptr;
  cWndList* m_lpWndList = nullptr;
  cVector<cDlg*> m_Pages;
  cVector<int> m_PageOwned;
  HPROPSHEETPAGE* m_lphPages = nullptr;
  HWND m_hSheet = nullptr;
  int m_bModeless = 1;
  INT_PTR m_Result = 0;
  std::string m_Caption;
  int m_bCreated = 0;
};
