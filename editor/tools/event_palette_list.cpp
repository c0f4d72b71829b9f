/*
 * Drives the world map's event template palette: a list over the map's templates whose current row
 * is the event to place. Bind or Connect attach the list and restore the row saved in the shared
 * state. OnCommand runs a command, then AfterCommand copies the current template, its index and
 * any cut or copied event into that state. The change callback fires only when the templates
 * really differ from before the command.
 */
#include "editor/tools/event_palette_list.h"

namespace {
const int kHideDisable = 2;
}

void cEventPaletteList::Bind(iListBoxPort* port, cEdWorldMap& map) {
  // There is no source vector: the map's own templates serve as the working vector.
  BindListSetup(*m_lpList, port, EventTemplateListSetup(), nullptr, &map.m_Templates, nullptr);
  m_lpList->SetCurSel(m_lpState->m_nListRow, 1);
}

void cEventPaletteList::Connect(cListCore<cEdWorldEvent>* list) {
  m_lpList = list;
  SetListSetupIds(*m_lpList, EventTemplateListSetup());
  m_lpList->SetCurSel(m_lpState->m_nListRow, 1);
}

int cEventPaletteList::Edit() {
  // Editing needs a current row; GetCurDataIndex gives -1 when there is none.
  if (!m_lpList || !m_lpDialog || m_lpList->GetCurDataIndex() == -1) return 0;
  return EditWithRequest(*m_lpList, *m_lpDialog, 0, kHideDisable, ChooseItemAnchor(false, 0));
}

int cEventPaletteList::InsertAndEdit() {
  if (!m_lpList || !m_lpDialog) return 0;
  // The new template stays current on OK: it is the event to place.
  return InsertAndEditWithRequest(*m_lpList, *m_lpDialog, 0, kHideDisable, ChooseItemAnchor(false, 0), 0);
}

int cEventPaletteList::OnCommand(uint32_t wparam) {
  if (!m_lpList) return 0;
  cListCore<cEdWorldEvent>& list = *m_lpList;
  // A snapshot of the templates is taken before the command and compared after it. It is empty
  // when there is no working vector.
  const cVector<cEdWorldEvent> before = list.m_lpWork ? *list.m_lpWork : cVector<cEdWorldEvent>();
  const cListSetup<cEdWorldEvent> setup = EventTemplateListSetup();
  const int id = static_cast<int>(wparam & 0xFFFF), code = static_cast<int>((wparam >> 16) & 0xFFFF);
  if (id == kIdEventTemplateList) {
    if (code == 1)
      list.OnSelChange();
    else if (code == 2)
      Edit();
    else
      return 0;
  } else if (code == 0 && id == kBtnEventEdit) {
    Edit();
  } else if ((code == 0 && id == kBtnEventInsert) || id == setup.m_PageInsertAccel ||
             id == setup.m_PageInsertMenu) {
    InsertAndEdit();
  } else if (code == 0 && id == kBtnEventDelete) {
    list.Delete(-1, 0);
  } else if (code == 0 && id == kBtnEventCount) {
    // The count input starts at the shown count, and the list is resized only when m_fnInputCount
    // returns nonzero.
    int count = list.ShownCount();
    if (m_fnInputCount && m_fnInputCount(&count)) list.SetCount(count);
  } else if (!(list.OnAccelCommand(wparam) || list.OnMenuCommand(wparam))) {
    return 0;
  }
  AfterCommand(id);
  if (list.m_lpWork && !WorldEventsEqual(*list.m_lpWork, before) && m_fnChanged) m_fnChanged();
  return 1;
}

// The saved row, the event to place and, after a cut or copy, the map's
// event clipboard.
void cEventPaletteList::AfterCommand(int id) {
  cListCore<cEdWorldEvent>& list = *m_lpList;
  m_lpState->m_nListRow = list.GetCurSel();
  const int index = list.GetCurDataIndex();
  // With no valid current template the row is still saved, but the template, index and clipboard
  // keep their previous values.
  if (index == -1 || !list.m_lpWork || !list.m_lpWork->InRange(index)) return;
  m_lpState->m_Template = (*list.m_lpWork)[index];
  m_lpState->m_nSelIndex = index;
  const bool cut_or_copy = id == list.m_wAccelId[kListSlotCut] || id == list.m_wAccelId[kListSlotCopy] ||
                           id == list.m_wMenuId[kListSlotCut] || id == list.m_wMenuId[kListSlotCopy];
  // Only the first element of the list's clipboard goes into the state.
  if (cut_or_copy && !list.m_vClip.empty()) {
    m_lpState->m_Clip = list.m_vClip[0];
    m_lpState->m_bClip = 1;
  }
}
