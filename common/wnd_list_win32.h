// cWndList: a program's register of open modeless windows and property
// sheets. The Editor's message loop asks it to translate accelerators and
// dialog keys (PreTranslate); modal dialogs hide or disable everything in
// it while they run; the idle loop ticks every window in it.
#pragma once
#include <windows.h>

#include <functional>

#include "common/containers.h"

class cWnd;
class cPropSheet;

// An open sheet and how to clear the owner's pointer to it.
struct cSheetEntry {
  cPropSheet* m_lpSheet = nullptr;
  std::function<void()> m_ClearHolder;
};

class cWndList {
 public:
  cWndList() = default;
  cWndList(const cWndList&) = delete;
  cWndList& operator=(const cWndList&) = delete;

  // Adds a window once (a second add of the same object does nothing).
  void Add(cWnd* wnd);
  // Removes the window; 1 when it was listed.
  int Remove(cWnd* wnd);
  int Contains(const cWnd* wnd) const;
  int Count() const { return m_Wnds.Size(); }

  void AddSheet(cPropSheet* sheet, std::function<void()> clear_holder);
  // Removes the sheet's entry; 1 when it was listed.
  int RemoveSheet(cPropSheet* sheet);
  int SheetCount() const { return m_Sheets.Size(); }

  // The message loop's filter; nonzero when the message was consumed:
  // accelerators of the active window, then the first closed sheet is
  // destroyed and deleted, then the dialog messages of the open windows and
  // sheets.
  int PreTranslate(MSG* msg);
  // Destroys and deletes the first sheet closed by OK or Cancel (it keeps
  // its window without a current page) and clears its holder; 1 when one
  // went. The message loop also calls it after serving a message, so a
  // sheet that the message closed goes at once, not at the next message.
  int CloseFinishedSheet();
  // Shows or hides every window and every open sheet.
  void ShowAll(BOOL show);
  // Enables or disables every window and every open sheet.
  void EnableAll(BOOL enable);
  // Calls OnTick of every window and Tick of every sheet (the idle tick).
  void Tick();

  cVector<cWnd*> m_Wnds;
  cVector<cSheetEntry> m_Sheets;
};

// Registers an open sheet in the window list so that the message loop
// serves it and, once it is closed, deletes it and clears the holder.
template <class T>
void AddPageEntry(cWndList* list, T* sheet, T** holder) {
  if (list) list->AddSheet(sheet, [holder] { *holder = nullptr; });
}
