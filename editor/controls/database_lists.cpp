/*
 * Defines the row-text functions and the fixed set-up values of each record list declared in the
 * header. Each row-text function appends to the caller's string instead of replacing it and
 * ignores the row index. The specs are aggregate-initialised in the field order of
 * cRecordListSpec, so a value moved by one place lands in another field; SetupRecordList and
 * InitListCommands read them when a page sets up its list.
 */
#include "editor/controls/database_lists.h"

#include "editor/controls/str_append.h"

namespace {
// Commands of the lists: whole records (Ctrl+I appends, Delete clears) and
// records inside another record (Ctrl+I inserts, Delete deletes).
constexpr int kWholeAccel = 105, kWholeMenu = 112, kWholeStyle = 0;
// Each spec below takes all three values of one group, or zeros as the slot list does, which makes
// InitListCommands skip commands.
constexpr int kInnerAccel = 108, kInnerMenu = 115, kInnerStyle = 1;
}  // namespace

void AnimeSlotRowText(std::string& out, int, const cEdAnime& slot) {
  // A slot named Walk with 4 frames reads "Walk ×4".
  StrAppendf(out, "%s ×%d", slot.m_strName.c_str(), slot.m_vFrames.Size());
}

void AnimeFrameRowText(std::string& out, int, const cEdAnimeFrame& frame) {
  // Both formats take frame then time; frame 3 with time 10 shows "3-10", with the prefix when
  // m_bCommand is set.
  StrAppendf(out, frame.m_bCommand ? "実行 %d-%d" : "%d-%d", frame.m_nFrame, frame.m_nTime);
}

void EffectFrameRowText(std::string& out, int, const cEdEffectFrame& frame) {
  StrAppendf(out, "%d-%d", frame.m_nFrame, frame.m_nTime);
}

void SwordPosRowText(std::string& out, int, const cEdSwordPos& pos) {
  // Only an index inside the name table is read; any other value, such as -1, shows as "[-1]".
  if (pos.m_nDir >= 0 && pos.m_nDir < kSwordDirectionCount)
    StrAppendf(out, "%s", SwordDirectionNames[pos.m_nDir].c_str());
  else
    StrAppendf(out, "[%d]", pos.m_nDir);
  // Offsets 4 and -2 follow the name directly as "(4,-2)", then width, height and time.
  StrAppendf(out, "(%d,%d) 横%d 縦%d 時間%d", pos.m_nOfsX, pos.m_nOfsY, pos.m_nWidth, pos.m_nHeight,
             pos.m_nTime);
}

// id, multi, row text, numbered, min, max, offset, separator, no auto
// select; accelerator table, popup menu, style; padding.
const cRecordListSpec<cEdAnimeSet> AnimeSetListSpec = {
    1159, 1, NameRowText<cEdAnimeSet>, 1, 1, 999, 0, 1, 0, kWholeAccel, kWholeMenu, kWholeStyle, 1};
// Min and max both kAnimeSetSlotCount fix the number of slots; single selection, no numbering, and
// no padding since SetupAnimeSlotList passes no bound vector.
const cRecordListSpec<cEdAnime> AnimeSlotListSpec = {
    1160, 0, AnimeSlotRowText, 0, kAnimeSetSlotCount, kAnimeSetSlotCount, 0, 0, 0, 0, 0, 0, 0};
// Same control id as the slot list but on another page; the database list is padded to two records
// before it is copied.
const cRecordListSpec<cEdAnime> AnimeListSpec = {
    1160, 1, NameRowText<cEdAnime>, 1, 1, 999, 1, 1, 0, kWholeAccel, kWholeMenu, kWholeStyle, 2};
// Padding 1 gives the edited animation at least one frame before it is copied.
const cRecordListSpec<cEdAnimeFrame> AnimeFrameListSpec = {
    1206, 1, AnimeFrameRowText, 0, 1, 99, 0, 1, 0, kInnerAccel, kInnerMenu, kInnerStyle, 1};
const cRecordListSpec<cEdBgm> BgmListSpec = {1198, 1, NameRowText<cEdBgm>, 1,          1,           999, 1,
                                             1,    0, kWholeAccel,         kWholeMenu, kWholeStyle, 2};
const cRecordListSpec<cEdBmpCharaExc> CharaBmpListSpec = {
    1054, 1, NameRowText<cEdBmpCharaExc>, 1, 1, 999, 1, 1, 0, kWholeAccel, kWholeMenu, kWholeStyle, 2};
const cRecordListSpec<cEdEffect> EffectListSpec = {
    1158, 1, NameRowText<cEdEffect>, 1, 1, 999, 1, 1, 0, kWholeAccel, kWholeMenu, kWholeStyle, 2};
// No padding: SetupEffectFrameList passes no bound vector, so PadRecordList would not run anyway.
const cRecordListSpec<cEdEffectFrame> EffectFrameListSpec = {
    1206, 1, EffectFrameRowText, 0, 1, 99, 0, 1, 0, kInnerAccel, kInnerMenu, kInnerStyle, 0};
const cRecordListSpec<cEdCharaEffect> CharaEffectListSpec = {
    1157, 1, NameRowText<cEdCharaEffect>, 1, 1, 999, 1, 1, 0, kWholeAccel, kWholeMenu, kWholeStyle, 2};
const cRecordListSpec<cEdPicture> PictureListSpec = {
    1232, 1, NameRowText<cEdPicture>, 1, 1, 999, 1, 1, 0, kWholeAccel, kWholeMenu, kWholeStyle, 2};
const cRecordListSpec<cEdScrEffect> ScrEffectListSpec = {
    1224, 1, NameRowText<cEdScrEffect>, 1, 1, 999, 1, 1, 0, kWholeAccel, kWholeMenu, kWholeStyle, 2};
const cRecordListSpec<cEdSound> SoundListSpec = {
    1057, 1, NameRowText<cEdSound>, 1, 1, 999, 1, 1, 0, kWholeAccel, kWholeMenu, kWholeStyle, 2};
// Sword types cap at 99 rather than 999 and pad to one record.
const cRecordListSpec<cEdSwordType> SwordTypeListSpec = {
    1207, 1, NameRowText<cEdSwordType>, 1, 1, 99, 0, 1, 0, kWholeAccel, kWholeMenu, kWholeStyle, 1};
// Positions, like effect frames, live in the outer record's buffer, so they take the inner command
// group and no padding.
const cRecordListSpec<cEdSwordPos> SwordPosListSpec = {
    1215, 1, SwordPosRowText, 0, 1, 99, 0, 1, 0, kInnerAccel, kInnerMenu, kInnerStyle, 0};
