/*
 * Loads, saves and resets the ten database lists as a group. ForEachList pairs each list with its
 * data path, default path and default length. Every group operation is a lambda run on those pairs
 * in the fixed order, so a new list needs one more line there. LoadAll falls back from the data
 * file to the default file to the default length and writes back; Load stops at the first failure;
 * SaveAll writes every list and reports failures together. FixNoneEntries runs after each
 * successful load and before each save.
 */
#include "editor/data/database.h"

#include <string>

#include "common/log.h"
#include "common/platform.h"
#include "common/strings.h"
#include "editor/data/data_paths.h"
#include "editor/data/replaced_files.h"

namespace {

// One list of the database with its two files and its default length.
template <class List>
struct cDbList {
  // A reference: the struct is passed to the lambdas by value, yet their changes still reach the
  // database's own list.
  List& list;
  cConstText data_path;
  cConstText default_path;
  size_t default_count;
};
template <class List>
cDbList<List> DbList(List& list, cConstText data_path, cConstText default_path,
                     size_t default_count) {
  return {list, data_path, default_path, default_count};
}

// Calls f on each of the ten lists in their fixed order.
template <class F>
void ForEachList(cEdDatabase& db, F f) {
  // Default lengths are 1 for animation sets and sword types and 2 for every other list.
  f(DbList(db.m_vAnimeSet, PathAnimeSet, PathDefAnimeSet, 1));
  f(DbList(db.m_vAnime, PathAnime, PathDefAnime, 2));
  f(DbList(db.m_vBmpCharaExc, PathBmpCharaExc, PathDefBmpCharaExc, 2));
  f(DbList(db.m_vSwordType, PathSwordType, PathDefSwordType, 1));
  f(DbList(db.m_vEffect, PathEffect, PathDefEffect, 2));
  f(DbList(db.m_vCharaEffect, PathCharaEffect, PathDefCharaEffect, 2));
  f(DbList(db.m_vScrEffect, PathScrEffect, PathDefScrEffect, 2));
  f(DbList(db.m_vPicture, PathPicture, PathDefPicture, 2));
  f(DbList(db.m_vSound, PathSound, PathDefSound, 2));
  f(DbList(db.m_vBgm, PathBgm, PathDefBgm, 2));
}

// Makes a list exactly n long, keeping the entries already there.
template <class List>
void ResizeList(List& list, size_t n) {
  while (list.size() > n) list.pop_back();
  while (list.size() < n) list.emplace_back();
}

void ShowError(const std::string& text) {
  SysMessageBox(text.c_str(), "エラー", SYS_MB_OK | SYS_MB_ICONERROR, nullptr);
}

}  // namespace

cEdDatabase::cEdDatabase() {
  RegisterOnce(kDataVersion);
  SetDefaults();
}

void cEdDatabase::SetDefaults() {
  cRecord::Reset();
  // Clearing before ResizeList makes every entry a freshly built default, rather than keeping old
  // contents.
  ForEachList(*this, [](auto entry) {
    entry.list.clear();
    ResizeList(entry.list, entry.default_count);
  });
  // Both indices exist because the Anime default length is 2.
  m_vAnime[0].m_strName = "なし";
  m_vAnime[1].m_strName = "アクションA";
}

int cEdDatabase::LoadAll(std::vector<cReplacedFile>* replaced) {
  std::vector<cReplacedFile> own;
  // A caller passing null still gets the damaged-file handling, into a local list that is then
  // dropped.
  if (!replaced) replaced = &own;
  ForEachList(*this, [replaced](auto entry) {
    int result = ReadDatabaseFile(entry.list, entry.data_path.c_str());
    if (result == kDbFileRead) return;
    // A damaged file is kept aside first; one that cannot be is not written over.
    const bool write_back = KeepReplacedFile(entry.data_path, *replaced);
    // A failed read leaves the list as it was, so ResizeList keeps its first entries. Example: a
    // list of 5 with both files unreadable keeps entries 0 and 1.
    if (ReadDatabaseFile(entry.list, entry.default_path.c_str()) != kDbFileRead)
      ResizeList(entry.list, entry.default_count);
    // A write failure is only logged; LoadAll still returns 1.
    if (write_back && !SaveDatabaseFile(entry.list, entry.data_path.c_str()))
      Log("Database : %s cannot be written", entry.data_path.c_str());
  });
  FixNoneEntries();
  return 1;
}

int cEdDatabase::Load() {
  bool ok = true;
  ForEachList(*this, [&ok](auto entry) {
    // After one file has failed, the remaining calls return at once, so no later list is read and
    // only one error box is shown.
    if (!ok) return;
    if (ReadDatabaseFile(entry.list, entry.data_path.c_str()) == kDbFileRead) return;
    std::string text;
    StrFormat(text, "%s のロードに失敗！", entry.data_path.c_str());
    ShowError(text);
    ok = false;
  });
  if (!ok) return 0;
  FixNoneEntries();
  return 1;
}

int cEdDatabase::SaveAll() {
  // Runs first, so the written files carry kind 0 in the none entries.
  FixNoneEntries();
  std::string failed;
  bool unwritten = false;
  ForEachList(*this, [&failed, &unwritten](auto entry) {
    // A damaged file left unwritten is written over only on the author's Yes.
    if (!MayWriteProjectFile(entry.data_path, cProjectWrite::kAsked)) {
      unwritten = true;
      return;
    }
    if (SaveDatabaseFile(entry.list, entry.data_path.c_str())) return;
    Log("Database : %s cannot be written", entry.data_path.c_str());
    if (!failed.empty()) failed += "\n";
    failed += entry.data_path;
  });
  // A list left unwritten on the author's No gives 0 without an error box. A failed write gives 0
  // after the box below.
  if (failed.empty()) return unwritten ? 0 : 1;
  std::string text;
  StrFormat(text, "データベースの保存に失敗しました！\n%s", failed.c_str());
  ShowError(text);
  return 0;
}

void cEdDatabase::FixNoneEntries() {
  // Entry 0 of each effect list is the "none" entry of every reference.
  if (!m_vCharaEffect.empty()) m_vCharaEffect[0].m_nType = 0;
  if (!m_vScrEffect.empty()) m_vScrEffect[0].m_nType = 0;
}

int16_t cEdDatabase::SwordTypeTime(int index) const {
  // InRange turns away both negative and too-large indices.
  if (!m_vSwordType.InRange(index)) return 0;
  return SwordTime(m_vSwordType[index]);
}

bool cEdDatabase::operator==(const cEdDatabase& other) const {
  // The database has no registered fields, so only the lists are compared.
  return m_vAnimeSet == other.m_vAnimeSet && m_vAnime == other.m_vAnime &&
         m_vBmpCharaExc == other.m_vBmpCharaExc && m_vSwordType == other.m_vSwordType &&
         m_vEffect == other.m_vEffect && m_vCharaEffect == other.m_vCharaEffect &&
         m_vScrEffect == other.m_vScrEffect && m_vPicture == other.m_vPicture && m_vSound == other.m_vSound &&
         m_vBgm == other.m_vBgm;
}

int DbRepairIndex(int value, int count, int fallback) {
  // Example with count 3: value 2 gives 2, and value 5 with fallback 1 gives 1. With count 1,
  // value 5 and fallback 1 give 0.
  if (value >= 0 && value < count) return value;
  if (fallback >= 0 && fallback < count) return fallback;
  return 0;
}
