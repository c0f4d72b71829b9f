// The event palette's template list (list 1241 over the world map's
// templates): what the palette does with it. Insert and edit go through
// the event dialog with a cEventEditRequest while every other Editor
// window is disabled (hide mode 2); a cancelled insertion takes the new
// template out again, also when it was the only one (the list is then as
// before). After each command the current row is kept in
// cWorldEditState::m_nListRow and the template at it becomes the event to
// place. The Win32 palette wires these to its controls.
#pragma once
#include <cstdint>
#include <functional>

#include "editor/controls/request_item_dialog.h"
#include "editor/controls/world_list_setups.h"
#include "editor/shell/world_edit_state.h"

enum {
  kBtnEventInsert = 1066,
  kBtnEventDelete = 1067,
  kBtnEventEdit = 1226,
  kBtnEventCount = 11071,
  kIdEventDialog = 161,
};

class cEventPaletteList {
 public:
  // Binds the list over the map's templates and selects the saved row.
  void Bind(iListBoxPort* port, cEdWorldMap& map);
  // Takes the ids of the set-up and selects the saved row (the Win32
  // palette after attaching its cCtrlList).
  void Connect(cListCore<cEdWorldEvent>* list);

  // A WM_COMMAND of the palette: 1 when it concerned the list.
  int OnCommand(uint32_t wparam);
  // "挿入", "新規挿入", Ctrl+I: a new template at the current row, then the
  // event dialog on it with the inserted flag 1.
  int InsertAndEdit();
  // "編集" and a double click: the event dialog on the current template.
  int Edit();

  cListCore<cEdWorldEvent>* m_lpList = nullptr;
  iRequestItemDialog<cEventEditRequest>* m_lpDialog = nullptr;
  cWorldEditState* m_lpState = &WorldEditState;
  // InputValue of "ﾃﾞｰﾀ数": non-zero when confirmed, *value the count.
  std::function<int(int* value)> m_fnInputCount;
  // After a command that changed the templates (a selection, a copy or a
  // cancelled insertion changes nothing).
  std::function<void()> m_fnChanged;

 private:
  void AfterCommand(int id);
};
