// The record lists of the database window's pages and of the animation
// pattern dialog: for each list what its page hands it (control id,
// selection, row text, numbering, limits, hidden records, separator), the
// commands it carries and how long the page makes the database list before
// copying it. A page fills its cCtrlListParam in its constructor with the
// named set-up of its list and calls InitListCommands in OnInitDialog.
#pragma once
#include <string>

#include "common/containers.h"
#include "editor/controls/str_append.h"
#include "editor/data/database_records.h"

// One list's fixed values, in the order of cCtrlListParam::Set (the three
// vectors aside), then its commands and padding.
template <class T>
struct cRecordListSpec {
  using tItemText = void (*)(std::string& text, int index, const T& record);
  int m_Id;
  int m_bMulti;
  tItemText m_lpfnItemText;
  int m_bNumber;
  int m_nMin, m_nMax;
  int m_nOffset;
  int m_bSeparator;
  int m_bNoAutoSelect;
  int m_nAccel, m_nMenu, m_nStyle;  // InitCommands(accel, menu, style, 1); accel 0: no commands
  int m_nPadTo;                     // records the bound list gets before it is copied (0: none)
};

// ---- Row texts ----

// "%s": the record's name (database lists).
template <class T>
void NameRowText(std::string& out, int index, const T& record) {
  StrAppendf(out, "%s", record.m_strName.c_str());
}
// "%s ×%d": a slot's name and its number of frames.
void AnimeSlotRowText(std::string& out, int index, const cEdAnime& slot);
// "%d-%d" of picture and time, "実行 %d-%d" when the frame runs the command.
void AnimeFrameRowText(std::string& out, int index, const cEdAnimeFrame& frame);
// "%d-%d" of cell and time.
void EffectFrameRowText(std::string& out, int index, const cEdEffectFrame& frame);
// "%s(%d,%d) 横%d 縦%d 時間%d": direction name, offsets, size, time; a
// direction outside 0..3 (a damaged file) shows as "[n]".
void SwordPosRowText(std::string& out, int index, const cEdSwordPos& pos);

// ---- The fourteen lists ----

extern const cRecordListSpec<cEdAnimeSet> AnimeSetListSpec;        // page 212, list 1159
extern const cRecordListSpec<cEdAnime> AnimeSlotListSpec;          // page 212, list 1160
extern const cRecordListSpec<cEdAnime> AnimeListSpec;              // page 226, list 1160
extern const cRecordListSpec<cEdAnimeFrame> AnimeFrameListSpec;    // dialog 221, list 1206
extern const cRecordListSpec<cEdBgm> BgmListSpec;                  // page 220, list 1198
extern const cRecordListSpec<cEdBmpCharaExc> CharaBmpListSpec;     // page 141, list 1054
extern const cRecordListSpec<cEdEffect> EffectListSpec;            // page 211, list 1158
extern const cRecordListSpec<cEdEffectFrame> EffectFrameListSpec;  // page 211, list 1206
extern const cRecordListSpec<cEdCharaEffect> CharaEffectListSpec;  // page 210, list 1157
extern const cRecordListSpec<cEdPicture> PictureListSpec;          // page 237, list 1232
extern const cRecordListSpec<cEdScrEffect> ScrEffectListSpec;      // page 235, list 1224
extern const cRecordListSpec<cEdSound> SoundListSpec;              // page 199, list 1057
extern const cRecordListSpec<cEdSwordType> SwordTypeListSpec;      // page 222, list 1207
extern const cRecordListSpec<cEdSwordPos> SwordPosListSpec;        // page 222, list 1215

// Appends default records until the list holds at least count.
template <class T>
void PadRecordList(cVector<T>& list, int count) {
  while (list.Size() < count) list.push_back(T());
}

// Pads the bound list as the desc asks, then fills param (cCtrlListParam<T>
// or anything with the same Set) with the desc's values and the vectors.
template <class P, class T>
void SetupRecordList(P& param, const cRecordListSpec<T>& desc, cVector<T>* bound, cVector<T>* work, T* cur) {
  if (bound && desc.m_nPadTo) PadRecordList(*bound, desc.m_nPadTo);
  param.Set(desc.m_Id, bound, work, cur, desc.m_bMulti, desc.m_lpfnItemText, desc.m_bNumber, desc.m_nMin,
            desc.m_nMax, desc.m_nOffset, desc.m_bSeparator, desc.m_bNoAutoSelect);
}

// Sets up the list's accelerator table and popup menu (list: cCtrlList<T>);
// TRUE also for a list without commands.
template <class L, class T>
int InitListCommands(L& list, const cRecordListSpec<T>& desc) {
  if (!desc.m_nAccel) return 1;
  return list.InitCommands(desc.m_nAccel, desc.m_nMenu, desc.m_nStyle, 1);
}

// The named set-ups. A database page passes the database list (bound), its
// working copy and its record buffer; a list inside a record passes the
// vector inside the outer list's buffer as its working vector.
template <class P>
void SetupAnimeSetList(P& p, cVector<cEdAnimeSet>* db, cVector<cEdAnimeSet>* work, cEdAnimeSet* cur) {
  SetupRecordList(p, AnimeSetListSpec, db, work, cur);
}
template <class P>
void SetupAnimeSlotList(P& p, cEdAnimeSet* set_buffer) {
  SetupRecordList<P, cEdAnime>(p, AnimeSlotListSpec, nullptr, &set_buffer->m_vAnime, nullptr);
}
template <class P>
void SetupAnimeList(P& p, cVector<cEdAnime>* db, cVector<cEdAnime>* work, cEdAnime* cur) {
  SetupRecordList(p, AnimeListSpec, db, work, cur);
}
// The pattern dialog: the edited animation's frames (padded to one), its
// working copy and frame buffer.
template <class P>
void SetupAnimeFrameList(P& p, cVector<cEdAnimeFrame>* frames, cVector<cEdAnimeFrame>* work,
                         cEdAnimeFrame* cur) {
  SetupRecordList(p, AnimeFrameListSpec, frames, work, cur);
}
template <class P>
void SetupBgmList(P& p, cVector<cEdBgm>* db, cVector<cEdBgm>* work, cEdBgm* cur) {
  SetupRecordList(p, BgmListSpec, db, work, cur);
}
template <class P>
void SetupCharaBmpList(P& p, cVector<cEdBmpCharaExc>* db, cVector<cEdBmpCharaExc>* work,
                       cEdBmpCharaExc* cur) {
  SetupRecordList(p, CharaBmpListSpec, db, work, cur);
}
template <class P>
void SetupEffectList(P& p, cVector<cEdEffect>* db, cVector<cEdEffect>* work, cEdEffect* cur) {
  SetupRecordList(p, EffectListSpec, db, work, cur);
}
template <class P>
void SetupEffectFrameList(P& p, cEdEffect* effect_buffer) {
  SetupRecordList<P, cEdEffectFrame>(p, EffectFrameListSpec, nullptr, &effect_buffer->m_vFrames, nullptr);
}
template <class P>
void SetupCharaEffectList(P& p, cVector<cEdCharaEffect>* db, cVector<cEdCharaEffect>* work,
                          cEdCharaEffect* cur) {
  SetupRecordList(p, CharaEffectListSpec, db, work, cur);
}
template <class P>
void SetupPictureList(P& p, cVector<cEdPicture>* db, cVector<cEdPicture>* work, cEdPicture* cur) {
  SetupRecordList(p, PictureListSpec, db, work, cur);
}
template <class P>
void SetupScrEffectList(P& p, cVector<cEdScrEffect>* db, cVector<cEdScrEffect>* work, cEdScrEffect* cur) {
  SetupRecordList(p, ScrEffectListSpec, db, work, cur);
}
template <class P>
void SetupSoundList(P& p, cVector<cEdSound>* db, cVector<cEdSound>* work, cEdSound* cur) {
  SetupRecordList(p, SoundListSpec, db, work, cur);
}
template <class P>
void SetupSwordTypeList(P& p, cVector<cEdSwordType>* db, cVector<cEdSwordType>* work, cEdSwordType* cur) {
  SetupRecordList(p, SwordTypeListSpec, db, work, cur);
}
template <class P>
void SetupSwordPosList(P& p, cEdSwordType* sword_buffer) {
  SetupRecordList<P, cEdSwordPos>(p, SwordPosListSpec, nullptr, &sword_buffer->m_vPos, nullptr);
}
