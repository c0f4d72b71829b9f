/*
 * Holds the world map record and its parts: chips, event pages, events and the map itself, each
 * registering its fixed fields for cRecord's file reading and writing, with sublists written after
 * the fixed part. The cell grid is one flat list whose rows are a power-of-two pitch long, so
 * SetSize, GetCell and SetCell find a cell by shifting the row number. Read rebuilds a grid whose
 * sizes do not match its list, then Normalize pulls the start position inside and drops placed
 * events outside. The event helpers place, find and remove events by cell or address and hand out
 * free world numbers.
 */
#include "editor/data/world_map.h"

#include <algorithm>
#include <bitset>

#include "common/msg_box.h"

namespace {
// Highest pitch shift a map can have (kWorldMapMaxSize = 1 << 10).
enum { kMaxPitchShift = 10 };

template <class List>
bool RecordListsEqual(const List& a, const List& b) {
  // Lists of different length are unequal even when one is a prefix of the other.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto x = a[i], y = b[i];  // Equals registers the records it compares
    if (!cRecord::Equals(x, y)) return false;
  }
  return true;
}

}  // namespace

bool WorldEventsEqual(const cVector<cEdWorldEvent>& a, const cVector<cEdWorldEvent>& b) {
  // The registered fields of an event are only position and name, so its pages are compared
  // separately here.
  if (!RecordListsEqual(a, b)) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!RecordListsEqual(a[i].m_Pages, b[i].m_Pages)) return false;
  return true;
}

// ---- Chips, pages, events --------------------------------------------------

cEdWorldChip::cEdWorldChip() {
  RegisterOnce(kDataVersion);
  Reset();
}

void cEdWorldChip::RegisterFields(int) {
  ClearFields();
  AddInt(&m_nValue);
  AddInt(&m_bNoEntry);
  AddInt(&m_nGraphic);
  AddString(&m_strText);
  AddString(&m_strName);
}

cEdWorldEventPage::cEdWorldEventPage() {
  RegisterOnce(kDataVersion);
  Reset();
}

void cEdWorldEventPage::RegisterFields(int version) {
  ClearFields();
  AddInt(&m_nType);
  AddInt(&m_nGraphic);
  AddInt(&m_nWorldNo);
  AddInt(&m_bPassThrough);
  AddInt(&m_bReplay);
  AddInt(&m_nGameClear);
  AddInt(&m_nCondWorld);
  AddInt(&m_nCondVar);
  AddInt(&m_nCondValue);
  AddInt(&m_nCondCmp);
  // Files older than 209 hold no total-score condition, so it is registered only from that version
  // on.
  if (version >= 209) AddInt(&m_nCondScore);
  AddString(&m_strWorldName);
  AddString(&m_strStage);
}

void cEdWorldEventPage::Read(FILE* fp) {
  cRecord::Read(fp);
  // The field was not read, so it is zeroed rather than left holding an earlier value.
  if (DatFileVersion < 209) m_nCondScore = 0;
}

cEdWorldEvent::cEdWorldEvent() {
  RegisterOnce(kDataVersion);
  Reset();
  // Reset leaves the unregistered page list alone, so the single default page is added here.
  m_Pages.resize(1);
}

void cEdWorldEvent::RegisterFields(int) {
  ClearFields();
  AddInt(&m_nX);
  AddInt(&m_nY);
  AddString(&m_strName);
}

void cEdWorldEvent::Read(FILE* fp) {
  cRecord::Read(fp);
  // Pages follow the event's fixed part; Write keeps the same order.
  DatReadRecordList(fp, m_Pages);
}

void cEdWorldEvent::Write(FILE* fp) {
  cRecord::Write(fp);
  DatWriteRecordList(fp, m_Pages);
}

// ---- The map ---------------------------------------------------------------

cEdWorldMap::cEdWorldMap() {
  RegisterOnce(kDataVersion);
  SetDefaults();
}

void cEdWorldMap::RegisterFields(int) {
  ClearFields();
  AddInt(&m_nWidth);
  AddInt(&m_nHeight);
  AddInt(&m_nPitch);
  AddInt(&m_nPitchShift);
  AddInt(&m_nStartX);
  AddInt(&m_nStartY);
  AddInt(&m_nBackColor);
  AddInt(&m_bBackImage);
  AddString(&m_strName);
  AddString(&m_strBackImage);
}

void cEdWorldMap::SetDefaults() {
  Reset();
  m_strName = "ワールド";
  m_nStartX = 9;
  m_nStartY = 7;
  m_nBackColor = 16;
  m_bBackImage = 0;

  // Chips 0..4 block entry and 5..9 allow it; each chip shows the graphic cell of its own index.
  m_Chips.assign(10, cEdWorldChip());
  for (int i = 0; i < m_Chips.Size(); ++i) {
    m_Chips[i].m_nGraphic = i;
    m_Chips[i].m_bNoEntry = i < 5 ? 1 : 0;
    m_Chips[i].m_strName = i < 5 ? "通行不可" : "通行可";
  }

  // With no old cells, SetSize copies nothing and builds a 20 x 15 grid of zeros with pitch 32,
  // 480 cells.
  m_Cells.clear();
  SetSize(20, 15);

  m_Events.clear();
  m_Templates.assign(1, cEdWorldEvent());
  m_Templates[0].m_strName = "デフォルト";
}

// Counts halvings of width - 1 to zero: width 20 gives 19, 9, 4, 2, 1, 0, so shift 5 and pitch 32;
// width 33 gives shift 6 and pitch 64; widths of 1 or less give shift 0 and pitch 1.
void cEdWorldMap::CalcPitch(int width, int& pitch, int& shift) {
  shift = 0;
  // Unsigned, so that no width (not even a negative one) runs past 31 bits.
  uint32_t n = width > 1 ? static_cast<uint32_t>(width) - 1 : 0;
  while (n != 0) {
    ++shift;
    n /= 2;
  }
  // The cap keeps 1 << shift inside a 32-bit int.
  if (shift > 30) shift = 30;
  pitch = 1 << shift;
}

int cEdWorldMap::SetSize(int width, int height) {
  if (width == 0 || height == 0) {
    DebugBoxf("SetSize()で 0 を指定しました！");
    return 0;
  }
  // Sizes the grid cannot hold are refused the same way as 0.
  if (width < 0 || height < 0 || width > kWorldMapMaxSize || height > kWorldMapMaxSize) {
    DebugBoxf("SetSize(%d, %d) は範囲外です！", width, height);
    return 0;
  }
  cVector<int32_t> old_cells;
  // The old list is swapped out so it can be read with the old shift while the new grid is built.
  old_cells.swap(m_Cells);
  const int old_width = m_nWidth, old_height = m_nHeight, old_shift = m_nPitchShift;
  if (!old_cells.empty())
    DebugBoxf("nBeforeWidth = %d,nBeforePitch = %d,nBeforePitch_Shift = %d", old_width, m_nPitch, old_shift);

  m_nWidth = width;
  m_nHeight = height;
  CalcPitch(width, m_nPitch, m_nPitchShift);
  m_Cells.assign(static_cast<size_t>(m_nPitch) * height, 0);

  // The old shift comes from the record as read, so it is checked before it is used to shift.
  // Going from 20 x 15 (shift 5) to 40 x 10 (shift 6) copies 10 rows of 20 cells, old index y * 32
  // + x to new y * 64 + x.
  if (!old_cells.empty() && old_shift >= 0 && old_shift <= 30) {
    const int rows = std::min(old_height, height), cols = std::min(old_width, width);
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < cols; ++x) {
        int64_t from = (int64_t(y) << old_shift) + x;
        if (from >= old_cells.Size()) break;  // the old grid ends early
        m_Cells[(y << m_nPitchShift) + x] = old_cells[static_cast<size_t>(from)];
      }
    }
  }
  return 1;
}

void cEdWorldMap::ClearCells() { m_Cells.Fill(0); }

int cEdWorldMap::GetCell(int x, int y) const {
  // Both checks are needed: the size check keeps the pitch padding out of reach, and the list
  // check covers a list shorter than pitch * height.
  if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return 0;
  int64_t index = (int64_t(y) << m_nPitchShift) + x;
  return index < m_Cells.Size() ? m_Cells[static_cast<size_t>(index)] : 0;
}

void cEdWorldMap::SetCell(int x, int y, int chip) {
  if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return;
  int64_t index = (int64_t(y) << m_nPitchShift) + x;
  if (index < m_Cells.Size()) m_Cells[static_cast<size_t>(index)] = chip;
}

void cEdWorldMap::Normalize() {
  // The upper clamps run first, so with a width of 0 the start would become -1 and then 0.
  if (m_nStartX >= m_nWidth) m_nStartX = m_nWidth - 1;
  if (m_nStartY >= m_nHeight) m_nStartY = m_nHeight - 1;
  // A negative start or event position names no cell either.
  if (m_nStartX < 0) m_nStartX = 0;
  if (m_nStartY < 0) m_nStartY = 0;
  auto outside = [this](const cEdWorldEvent& e) {
    return e.m_nX < 0 || e.m_nY < 0 || e.m_nX >= m_nWidth || e.m_nY >= m_nHeight;
  };
  // remove_if keeps the remaining events in their order.
  m_Events.erase(std::remove_if(m_Events.begin(), m_Events.end(), outside), m_Events.end());
}

bool cEdWorldMap::GridIsConsistent() const {
  if (m_nWidth < 1 || m_nHeight < 1 || m_nWidth > kWorldMapMaxSize || m_nHeight > kWorldMapMaxSize)
    return false;
  // Example: width 20 and height 15 need shift 5, pitch 32 and exactly 480 cells.
  if (m_nPitchShift < 0 || m_nPitchShift > kMaxPitchShift || m_nPitch != (1 << m_nPitchShift)) return false;
  return m_nWidth <= m_nPitch && int64_t(m_Cells.size()) == int64_t(m_nPitch) * m_nHeight;
}

// A grid whose stored sizes do not match its cell list (a file not written
// by the system) is rebuilt at the nearest size the map can have; cells
// the old list holds are kept where its own pitch places them.
void cEdWorldMap::RebuildGrid() {
  const int width = std::min(std::max(m_nWidth, 1), int(kWorldMapMaxSize));
  const int height = std::min(std::max(m_nHeight, 1), int(kWorldMapMaxSize));
  SetSize(width, height);  // copies only what lies inside the old cell list
}

void cEdWorldMap::Read(FILE* fp) {
  cRecord::Read(fp);
  DatReadRecordList(fp, m_Chips);
  // Lists are read in the order Write stores them: chips, cells, placed events, templates.
  DatReadIntList(fp, m_Cells);
  DatReadRecordList(fp, m_Events);
  DatReadRecordList(fp, m_Templates);
  if (!GridIsConsistent()) {
    // A failed read's map is thrown away by every caller: it is kept
    // consistent with the smallest grid instead of one of the size it claims.
    if (!DatReadOk()) m_nWidth = m_nHeight = 1;
    RebuildGrid();
  }
  Normalize();
}

void cEdWorldMap::Write(FILE* fp) {
  // Normalizing first means a written file never holds a start or placed event outside the map.
  Normalize();
  cRecord::Write(fp);
  DatWriteRecordList(fp, m_Chips);
  DatWriteIntList(fp, m_Cells);
  DatWriteRecordList(fp, m_Events);
  DatWriteRecordList(fp, m_Templates);
}

// ---- Events ----------------------------------------------------------------

int cEdWorldMap::HasEventAt(int x, int y) const {
  for (const cEdWorldEvent& e : m_Events)
    if (e.m_nX == x && e.m_nY == y) return 1;
  return 0;
}

cEdWorldEvent* cEdWorldMap::FindEvent(int x, int y) {
  for (cEdWorldEvent& e : m_Events)
    if (e.m_nX == x && e.m_nY == y) return &e;
  return nullptr;
}

void cEdWorldMap::PutEvent(cEdWorldEvent& event, int x, int y) {
  // The copy is taken before the removal: event may be one of the events
  // removed here.
  event.m_nX = x;
  event.m_nY = y;
  cEdWorldEvent copy(event);
  RemoveEventsAt(x, y);
  // Every event at (x, y) was just removed, so the appended copy is the only one there.
  m_Events.push_back(copy);
}

int cEdWorldMap::RemoveEventsAt(int x, int y) {
  auto at = [x, y](const cEdWorldEvent& e) { return e.m_nX == x && e.m_nY == y; };
  auto it = std::remove_if(m_Events.begin(), m_Events.end(), at);
  // The result is 1 however many events were removed.
  int removed = it != m_Events.end() ? 1 : 0;
  m_Events.erase(it, m_Events.end());
  return removed;
}

// Matching is by address, so the pointer must point into m_Events (as FindEvent gives); an equal
// copy elsewhere matches nothing and gives 0.
int cEdWorldMap::RemoveEvent(const cEdWorldEvent* event) {
  for (int i = 0; i < m_Events.Size(); ++i)
    if (&m_Events[i] == event) return m_Events.EraseAt(i);
  return 0;
}

int cEdWorldMap::FreeWorldNumber(const cEdWorldEvent* left_out) const {
  // Index 0 is never set, so number 0 is never reported taken and the search starts at 1. Example:
  // placed world pages using 1, 2 and 4 give 3.
  std::bitset<1000> taken;
  for (const cEdWorldEvent& e : m_Events) {
    // Skipping left_out lets an event being edited keep or reuse its own number.
    if (&e == left_out) continue;
    for (const cEdWorldEventPage& page : e.m_Pages)
      if (page.m_nType == 0 && page.m_nWorldNo >= 1 && page.m_nWorldNo <= 999) taken.set(page.m_nWorldNo);
  }
  for (int n = 1; n <= 999; ++n)
    if (!taken.test(n)) return n;
  return 0;
}

void cEdWorldMap::AssignWorldNumbers(cEdWorldEvent& event, const cEdWorldEvent* left_out) {
  // When every number is taken this is 0, the value that means no number.
  const int number = FreeWorldNumber(left_out);
  for (cEdWorldEventPage& page : event.m_Pages)
    if (page.m_nType == 0) page.m_nWorldNo = number;
}

bool cEdWorldMap::operator==(const cEdWorldMap& other) const {
  // Equals registers the records it compares, so it works on copies of both maps.
  cEdWorldMap a(*this), b(other);
  return cRecord::Equals(a, b) && RecordListsEqual(m_Chips, other.m_Chips) && m_Cells == other.m_Cells &&
         WorldEventsEqual(m_Events, other.m_Events) && WorldEventsEqual(m_Templates, other.m_Templates);
}
