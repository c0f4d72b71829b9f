/*
 * Supplies the row texts and set-ups of four lists: event templates, event pages, background
 * layers and conversion files. Numbered builds the shared set-up of three of them, and the event
 * template list then swaps in explicit ids. The file list has no table or menu, so it gets no
 * command ids.
 */
#include "editor/controls/world_list_setups.h"

#include "editor/controls/str_append.h"

void EventNameRowText(std::string& out, int, const cEdWorldEvent& event) {
  StrAppendf(out, "%s", event.m_strName.c_str());
}

void EventPageRowText(std::string& out, int, const cEdWorldEventPage& page) {
  StrAppendf(out, "ワールド番号 %d", page.m_nWorldNo);
}

void BackgroundRowText(std::string& out, int, const cEdBackground& layer) {
  // A layer shown at start is marked ○, others ‐; then comes its colour number or its file name.
  StrAppendf(out, "%s", layer.m_bShowAtStart ? "○" : "‐");
  if (layer.m_bUseColor)
    StrAppendf(out, " 色番号%d", layer.m_nColor);
  else
    StrAppendf(out, " %s", layer.m_strFile.c_str());
}

void PathRowText(std::string& out, int, const std::string& path) { StrAppendf(out, "%s", path.c_str()); }

namespace {
// Extended selection, a separator row, and the family's ids of style 1, type 1, unless explicit
// ids are set afterwards.
template <class T>
cListSetup<T> Numbered(int id, typename cListSetup<T>::tItemText text, int min, int max) {
  cListSetup<T> s;
  s.m_Id = id;
  s.m_bMulti = 1;
  s.m_lpfnItemText = text;
  s.m_bNumber = 1;
  s.m_nMin = min;
  s.m_nMax = max;
  s.m_bSeparator = 1;
  s.m_AccelTable = 108;
  s.m_Menu = 115;
  s.m_nStyle = 1;
  s.m_nType = 1;
  return s;
}
}  // namespace

cListSetup<cEdWorldEvent> EventTemplateListSetup() {
  cListSetup<cEdWorldEvent> s = Numbered<cEdWorldEvent>(kIdEventTemplateList, EventNameRowText, 1, 99);
  s.m_bExplicitIds = 1;
  const uint16_t accel[kListSlotCount] = {40009, 40001, 40007, 0, 0, 0, 40032};
  const uint16_t popup[kListSlotCount] = {40038, 40039, 40040, 0, 0, 0, 40043};
  for (int i = 0; i < kListSlotCount; ++i) {
    s.m_AccelIds[i] = accel[i];
    s.m_MenuIds[i] = popup[i];
  }
  s.m_PageInsertAccel = 40033;
  s.m_PageInsertMenu = 40042;
  return s;
}

cListSetup<cEdWorldEventPage> EventPageListSetup() {
  return Numbered<cEdWorldEventPage>(kIdEventPageList, EventPageRowText, 1, 99);
}

cListSetup<cEdBackground> BackgroundListSetup() {
  // No layer is required (min 0), and at most eight are allowed.
  return Numbered<cEdBackground>(kIdBackgroundList, BackgroundRowText, 0, 8);
}

cListSetup<std::string> ConvertFileListSetup() {
  cListSetup<std::string> s;
  s.m_Id = kIdConvertFileList;
  s.m_lpfnItemText = PathRowText;
  s.m_nMax = 1000;
  s.m_bSeparator = 1;
  return s;
}
