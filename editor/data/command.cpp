/*
 * Loads, saves, upgrades and repairs one command record. Read takes the fields registered in
 * RegisterFields through cRecord, then the optional move and shot blocks, the sub-flows, the
 * parameter list, the upgrades for an older file, the test-play filter and Validate; Write
 * validates first and then writes the same parts in the same order, so the two must change
 * together. The file-scope g_SubFlowDepth is shared by every nested Read. FixPaletteRefs is run
 * apart from Read and Write, and like Validate it recurses into the sub-flows.
 */
#include "editor/data/command.h"

#include <algorithm>

#include "common/dat_file.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/database.h"
#include "editor/data/flow.h"
#include "editor/data/palette_entry.h"

namespace {
// Nesting depth of the sub-flow lists being read (one file is read at a time).
int g_SubFlowDepth = 0;

// Graphic numbers run up to 119.
enum { kMaxGraphicNo = 119 };
}  // namespace

cEdCommand::cEdCommand() {
  RegisterOnce(kDataVersion);
  Reset();
}

cEdCommand::cEdCommand(const cEdCommand& other) = default;
cEdCommand::cEdCommand(cEdCommand&& other) noexcept = default;
cEdCommand& cEdCommand::operator=(const cEdCommand& other) = default;
cEdCommand& cEdCommand::operator=(cEdCommand&& other) noexcept = default;
cEdCommand::~cEdCommand() = default;

// Only these scalar fields go through cRecord; the two blocks, the sub-flows and the parameters
// are written and read by hand in Write and Read.
void cEdCommand::RegisterFields(int version) {
  ClearFields();
  AddByte(&m_IsItemCommand);
  AddByte(&m_Kind);
  AddString(&m_Text);
  AddShort(&m_Time);
  AddShort(&m_CloneTime);
  AddByte(&m_Parallel);
  AddShort(&m_Sound);
  AddByte(&m_OnScreenSound);
  AddShort(&m_Anime);
}

void cEdCommand::Reset() {
  cRecord::Reset();
  m_Move.reset();
  m_Shot.reset();
  // Set after cRecord::Reset so that the base reset does not zero it again; this is the only field
  // whose default is not 0.
  m_OnScreenSound = 1;
}

void cEdCommand::Read(FILE* fp) {
  cRecord::Read(fp);
  DatReadOptional<cEdMove>(fp, m_Move);
  DatReadOptional<cEdShot>(fp, m_Shot);
  // At depth 16 or more nothing is nested any further: a stored count of 0 reads cleanly, while
  // any other count, or a failed read of the count, marks the whole read as failed.
  if (g_SubFlowDepth >= kMaxSubFlowDepth) {
    // No editor nests flows; sub-flows this deep come from a damaged file.
    m_SubFlows.clear();
    uint32_t count;
    if (DatReadU32(fp, count) && count) DatFailRead();
  } else {
    // The counter goes up before the recursive read, so commands inside those sub-flows see a
    // depth one greater.
    ++g_SubFlowDepth;
    DatReadRecordList(fp, m_SubFlows);
    --g_SubFlowDepth;
  }
  DatReadIntList(fp, m_Params);
  // DatFileVersion is the version of the file being read; Upgrade runs before Validate so that the
  // shifted parameters are then sized to the catalogue count.
  if (DatFileVersion < kDataVersion) Upgrade(DatFileVersion);
  if (TestPlayFlowFilter) RemoveTestPlayFlows(m_SubFlows);
  Validate();
}

void cEdCommand::Write(FILE* fp) {
  // Validating first means the file holds the repaired values, not what the editor may have left.
  Validate();
  cRecord::Write(fp);
  DatWriteOptional(fp, m_Move);
  DatWriteOptional(fp, m_Shot);
  DatWriteRecordList(fp, m_SubFlows);
  DatWriteIntList(fp, m_Params);
}

int cEdCommand::FlowKind() const { return CommandFlowKind(m_IsItemCommand, m_Kind); }

// Copies from the end down to i + 1 and leaves slot i holding its old value for the caller to
// overwrite; {a,b,c,d} with i = 1 becomes {a,b,b,c}. Callers first call Resize so that the value
// dropped at the end is the added slot.
void cEdCommand::InsertParam(int i) {
  if (!m_Params.InRange(i)) return;
  for (int k = m_Params.Size() - 1; k > i; --k) m_Params[k] = m_Params[k - 1];
}

// Each step applies when the file is older than that step's version. The steps run in ascending
// version order, so a very old file passes through every step that applies to it.
void cEdCommand::Upgrade(int version) {
  const int kind = FlowKind();
  const bool flow_only = !m_IsItemCommand;
  // Status items inserted at place bound: the defence at 10, the chara ID at 5.
  auto shift_status_items = [this](int bound) {
    if (Param(0) == 0 && Param(3) != kObjectSystem && Param(4) >= bound) SetParam(4, Param(4) + 1);
    if (Param(6) == 2 && Param(12) != kObjectSystem && Param(13) >= bound) SetParam(13, Param(13) + 1);
  };
  if (version < 145 && kind == kCmdStageClear) m_Params.Resize(5);
  if (version < 166 && kind == kCmdPlayBgm) {
    m_Params.Resize(2);
    m_Params[1] = 1;  // music played by older versions always looped
  }
  // A file older than 168 gets this shift and then the shift at 5 as well. Status item 10 becomes
  // 11 here and then 12, so the bound-10 shift must come first because it uses the older
  // numbering.
  if (version < 168 && kind == kCmdStatusOp) shift_status_items(10);
  if (version < 189 && kind == kCmdSetTarget) {
    // Example: {p0 … p8} is resized to 10 slots, then InsertParam(2) and the zero give {p0, p1, 0,
    // p2 … p8}.
    m_Params.Resize(10);
    InsertParam(2);
    m_Params[2] = 0;
  }
  if (version < 194 && kind == kCmdShowPicture) {
    m_Params.Resize(11);
    InsertParam(6);
    m_Params[6] = 1;
  }
  if (version < 195 && (kind == kCmdRunCharaEffect || kind == kCmdRunScrEffect)) {
    m_Params.Resize(3);
    InsertParam(1);
    m_Params[1] = 0;
  }
  if (version < 203) {
    if (flow_only && (kind == kCmdSummonChara || kind == kCmdSummonItem)) m_Params.Resize(0);
    if (flow_only && kind == kCmdFlowOp) m_Params.Resize(3);
    if (kind == kCmdStatusOp) shift_status_items(5);
  }
  if (version < 210 && kind == kCmdStatusOp2 && Param(0) != kObjectSystem && Param(1) >= 6)
    SetParam(1, Param(1) + 1);
  // Only graphic mode 3 is shifted, and the result is capped at 119: 50 becomes 51, while 119
  // stays 119.
  if (version < 219 && kind == kCmdChangeGraphic && Param(0) == 3)
    SetParam(1, std::min<int32_t>(Param(1) + 1, kMaxGraphicNo));
  // The shot sheet gained a first graphic; a damaged file may lack the block.
  if (version < 220 && flow_only && kind == kCmdShot && m_Shot)
    m_Shot->m_GraphicNo = static_cast<int16_t>(std::min(m_Shot->m_GraphicNo + 1, int(kMaxGraphicNo)));
}

void cEdCommand::Validate() {
  // Anime and sound references outside their database lists fall back to entry 0.
  if (!Database.m_vAnime.InRange(m_Anime)) m_Anime = 0;
  if (!Database.m_vSound.InRange(m_Sound)) m_Sound = 0;
  // A kind outside its catalogue only comes from a damaged file.
  const cCommandKind* info = FindCommandKind(m_IsItemCommand, m_Kind);
  if (!info) {
    m_Kind = 0;
    // Record 0 exists in both catalogues, so this second lookup is never null.
    info = FindCommandKind(m_IsItemCommand, 0);
  }
  // The resize gives every kind in the switch below at least one parameter, so m_Params[0] can be
  // indexed; item kinds map to flow kinds that have the same count.
  m_Params.Resize(info->m_ParamCount, 0);

  const int kind = FlowKind();
  // Only a flow command can map to the sword kind, because item kinds map to 17 or higher. The
  // time is then taken from the sword type, not from the stored value.
  if (kind == kCmdSword && m_Shot) {
    if (!Database.m_vSwordType.InRange(m_Shot->m_MoveType)) m_Shot->m_MoveType = 0;
    m_Time = Database.SwordTypeTime(m_Shot->m_MoveType);
  }
  switch (kind) {
    case kCmdChangeAnimeSet:
      if (!Database.m_vAnimeSet.InRange(m_Params[0])) m_Params[0] = 0;
      break;
    case kCmdRunAnime:
      m_Params[0] = DbRepairIndex(m_Params[0], Database.m_vAnime.Size(), 1);
      break;
    case kCmdRunEffect:
      m_Params[0] = DbRepairIndex(m_Params[0], Database.m_vEffect.Size(), 1);
      break;
    case kCmdRunCharaEffect:
      m_Params[0] = DbRepairIndex(m_Params[0], Database.m_vCharaEffect.Size(), 1);
      break;
    case kCmdRunScrEffect:
      m_Params[0] = DbRepairIndex(m_Params[0], Database.m_vScrEffect.Size(), 1);
      break;
    case kCmdShowPicture:
      m_Params[0] = DbRepairIndex(m_Params[0], Database.m_vPicture.Size(), 1);
      break;
    case kCmdPlaySound:
      m_Params[0] = DbRepairIndex(m_Params[0], Database.m_vSound.Size(), 1);
      break;
    case kCmdPlayBgm:
      m_Params[0] = DbRepairIndex(m_Params[0], Database.m_vBgm.Size(), 1);
      break;
    default:
      break;
  }
  for (cEdFlow& flow : m_SubFlows) flow.Validate();
}

namespace {
// True when number is not an entry of a palette list of count entries; a
// list that is not known (count < 0) is taken as matching everything.
bool OutsidePalette(int number, int count) { return count >= 0 && (number < 0 || number >= count); }

// The entry type a summon command summons.
int SummonedEntryType(int kind) {
  // Anything other than the block and chara summons counts as an item; callers pass only kinds 13
  // to 15.
  if (kind == kCmdSummonBlock) return kEntryBlock;
  return kind == kCmdSummonChara ? kEntryChara : kEntryItem;
}
}  // namespace

void cEdCommand::FixPaletteRefs() {
  const int kind = FlowKind();
  // Shot item kinds 1 and 2 are looked up in the item list numbered by that kind. A number outside
  // that list clears both the kind and the number to 0, not just the number.
  if (!m_IsItemCommand && (kind == kCmdShot || kind == kCmdSword) && m_Shot) {
    // Item palettes 1 (common) and 2 (stage).
    if ((m_Shot->m_ItemKind == 1 || m_Shot->m_ItemKind == 2) &&
        OutsidePalette(m_Shot->m_ItemNo, PaletteCount(kEntryItem, m_Shot->m_ItemKind))) {
      m_Shot->m_ItemKind = 0;
      m_Shot->m_ItemNo = 0;
    }
  }
  if (!m_IsItemCommand && kind >= kCmdSummonBlock && kind <= kCmdSummonItem && m_Shot) {
    // Summon palettes 0 (common) and 1 (stage); other values are left alone.
    const int palette = m_Shot->m_SummonPalette;
    if (palette == 0 || palette == 1) {
      // Summon palette 0 selects list 1 and palette 1 selects list 2. For example, palette 1 with
      // 5 stage charas and number 7 is repaired by DbRepairIndex(7, 5, 1). A list count below 0
      // leaves the number unchanged.
      const int count = PaletteCount(SummonedEntryType(kind), palette + 1);
      if (OutsidePalette(m_Shot->m_SummonNo, count))
        m_Shot->m_SummonNo = static_cast<int16_t>(DbRepairIndex(m_Shot->m_SummonNo, count, 1));
    }
  }
  // An item command can also reach kind 24, through item kind 9. The size check guards the two
  // indexes used here.
  if (kind == kCmdGetItem && m_Params.Size() >= 2 && (m_Params[0] == 0 || m_Params[0] == 1)) {
    const int count = PaletteCount(kEntryItem, m_Params[0] + 1);
    if (OutsidePalette(m_Params[1], count)) m_Params[1] = DbRepairIndex(m_Params[1], count, 1);
  }
  for (cEdFlow& flow : m_SubFlows) flow.FixPaletteRefs();
}

bool cEdCommand::operator==(const cEdCommand& other) const {
  // cRecord::Equals takes non-const references, hence the casts. The holders compare their
  // contents rather than their pointers.
  return cRecord::Equals(const_cast<cEdCommand&>(*this), const_cast<cEdCommand&>(other)) &&
         m_Move == other.m_Move && m_Shot == other.m_Shot && m_Params == other.m_Params &&
         m_SubFlows == other.m_SubFlows;
}

cEdCommand NewCommand(int is_item, int kind) {
  cEdCommand c;
  // A nonzero is_item marks an item command; both values are narrowed to a byte.
  c.m_IsItemCommand = static_cast<uint8_t>(is_item);
  c.m_Kind = static_cast<uint8_t>(kind);
  const cCommandKind* info = FindCommandKind(is_item, kind);
  // A kind outside the catalogue gets an empty parameter list; the blocks then follow the mapped
  // flow kind, and none are created for -1.
  c.m_Params.Resize(info ? info->m_ParamCount : 0);
  int flow = CommandFlowKind(is_item, kind);
  if (CommandUsesMove(flow)) c.m_Move.Create();
  if (CommandUsesShot(flow)) c.m_Shot.Create();
  return c;
}
