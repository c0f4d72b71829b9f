/*
 * Keeps the world map editor's pen and selection state for each palette kind, and a short undo and
 * redo history of chip grid and events. SetPaletteKind swaps the live pen, rectangle and selection
 * fields with the kind's slot of m_KindMemory, and Reset rebuilds both slots from the map.
 * PushSnapshot copies chips and events onto a pair of stacks; Undo and Redo put the current state
 * on the opposite pair before restoring the last snapshot, so the chip and event stacks keep the
 * same length.
 */
#include "editor/shell/world_edit_state.h"

#include "editor/shell/stage_edit_state.h"

cWorldEditUiHooks WorldEditUiHooks;

// Example: 100 chip cells and one event of 2 pages give 400 + 76 + 32 = 508 bytes; 64-bit sums
// keep large maps from wrapping.
uint64_t WorldSnapshotSize(const cVector<int32_t>& chips, const cVector<cEdWorldEvent>& events) {
  uint64_t bytes = 4 * uint64_t(chips.size());
  for (const cEdWorldEvent& e : events) bytes += 76 + 16 * uint64_t(e.m_Pages.size());
  return bytes;
}

void cWorldEditState::Reset(const cEdWorldMap& map) {
  m_nPen = 0;
  m_bRectMode = 0;
  m_bDragging = 0;
  m_lpTarget = nullptr;
  m_nAnchorX = m_nAnchorY = -1;
  m_nRectW = m_nRectH = 1;
  m_KindMemory[kWorldKindChip] = cWorldKindMemory();
  cWorldKindMemory& event = m_KindMemory[kWorldKindEvent];
  event = cWorldKindMemory();
  // With templates the event kind selects template 0 at anchor 0,0 with the default 1 x 1
  // footprint; without, selection -1 and a 0 x 0 footprint.
  if (!map.m_Templates.empty()) {
    event.m_nSelIndex = 0;
    event.m_nAnchorX = event.m_nAnchorY = 0;
    m_nListRow = 0;
    m_Template = map.m_Templates[0];
  } else {
    event.m_nSelIndex = -1;
    event.m_nRectW = event.m_nRectH = 0;
  }
  // The live fields are loaded from the current kind's slot; any kind but event reads the chip
  // slot.
  const cWorldKindMemory& m = m_KindMemory[m_nKind == kWorldKindEvent ? kWorldKindEvent : kWorldKindChip];
  m_nSelIndex = m.m_nSelIndex;
  m_nRectW = m.m_nRectW;
  m_nRectH = m.m_nRectH;
  ClearHistory();
}

void cWorldEditState::SetPaletteKind(int kind) {
  if (kind != kWorldKindChip && kind != kWorldKindEvent) return;
  if (kind != m_nKind) {
    // The braced values must follow the field order of cWorldKindMemory.
    m_KindMemory[m_nKind == kWorldKindEvent ? 1 : 0] = {m_nPen,     m_bRectMode, m_nSelIndex, m_nAnchorX,
                                                        m_nAnchorY, m_nRectW,    m_nRectH};
    const cWorldKindMemory& m = m_KindMemory[kind];
    m_nPen = m.m_nPen;
    m_bRectMode = m.m_bRectMode;
    m_nSelIndex = m.m_nSelIndex;
    m_nAnchorX = m.m_nAnchorX;
    m_nAnchorY = m.m_nAnchorY;
    m_nRectW = m.m_nRectW;
    m_nRectH = m.m_nRectH;
  }
  // The kind is stored and the window told even when it did not change, so the window's state is
  // refreshed either way.
  m_nKind = kind;
  if (WorldEditUiHooks.m_pKindChanged) WorldEditUiHooks.m_pKindChanged(kind);
}

void cWorldEditState::SetPenMode(int mode) {
  m_nPen = mode;
  if (mode == 0) m_bRectMode = 0;
}

int cWorldEditState::PushSnapshot(cVector<cVector<int32_t>>& chip_stack,
                                  cVector<cVector<cEdWorldEvent>>& event_stack, const cVector<int32_t>& chips,
                                  const cVector<cEdWorldEvent>& events) {
  // A snapshot the free memory cannot hold empties the whole history instead of keeping a partial
  // one.
  if (WorldSnapshotSize(chips, events) >= FreeMemory()) {
    ClearHistory();
    return 0;
  }
  // Dropping the front removes the oldest: with a limit of 3, a fourth push leaves the last three.
  if (chip_stack.Size() >= kWorldHistoryMax) chip_stack.erase(chip_stack.begin());
  if (event_stack.Size() >= kWorldHistoryMax) event_stack.erase(event_stack.begin());
  chip_stack.push_back(chips);
  event_stack.push_back(events);
  return 1;
}

namespace {

// Moves the last snapshot of from into chips and events after the current
// state went onto the other list; nothing when that push emptied the
// history.
int TakeBack(cWorldEditState& s, cVector<cVector<int32_t>>& from_chips,
             cVector<cVector<cEdWorldEvent>>& from_events, cVector<cVector<int32_t>>& to_chips,
             cVector<cVector<cEdWorldEvent>>& to_events, cVector<int32_t>& chips,
             cVector<cEdWorldEvent>& events) {
  if (from_chips.empty() || from_events.empty()) return 0;
  // The current state is saved first; when that fails, PushSnapshot has already emptied every
  // list, so nothing is restored.
  if (!s.PushSnapshot(to_chips, to_events, chips, events)) return 0;
  // The snapshot is moved out, then its now-empty slot popped.
  chips = std::move(from_chips.back());
  events = std::move(from_events.back());
  from_chips.pop_back();
  from_events.pop_back();
  return 1;
}

}  // namespace

int cWorldEditState::Undo(cVector<int32_t>& chips, cVector<cEdWorldEvent>& events) {
  return TakeBack(*this, m_vUndoChips, m_vUndoEvents, m_vRedoChips, m_vRedoEvents, chips, events);
}

int cWorldEditState::Redo(cVector<int32_t>& chips, cVector<cEdWorldEvent>& events) {
  return TakeBack(*this, m_vRedoChips, m_vRedoEvents, m_vUndoChips, m_vUndoEvents, chips, events);
}

void cWorldEditState::ClearHistory() {
  m_vUndoChips.clear();
  m_vUndoEvents.clear();
  m_vRedoChips.clear();
  m_vRedoEvents.clear();
}
