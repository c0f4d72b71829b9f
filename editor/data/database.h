// The database: the project's shared library of animation sets, animations,
// characters' own bitmaps, sword types, effects, character effects, screen
// effects, pictures, sounds and music. In memory one record holding ten
// lists; on disk one file per list under data\database\ (the paths of
// data_paths.h), each the data version, a u32 count and the entries.
//
// The Editor loads the ten files with a fallback to default\database\ and
// to built-in entries, writing back what it had to supply (LoadAll), and
// writes them all when its database window applies (SaveAll). The Game
// reads only the data\ copies (Load).
#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

#include "common/containers.h"
#include "common/record.h"
#include "editor/data/database_records.h"
#include "editor/data/replaced_files.h"

// The number of lists and the bounds the Editor keeps them in.
enum {
  kDatabaseListCount = 10,
  kDatabaseMaxEntries = 999,
  kDatabaseMaxSwordTypes = 99,
  kDatabaseMaxFrames = 99,    // frames of an animation or an effect
  kDatabaseMaxSwordPos = 99,  // positions of a sword type
};

class cEdDatabase : public cRecord {
 public:
  // The lists in their fixed order (the order of loading, saving and
  // defaults). An entry is identified by its 0-based index.
  cVector<cEdAnimeSet> m_vAnimeSet;
  cVector<cEdAnime> m_vAnime;  // entry 0 "なし" is the none entry
  cVector<cEdBmpCharaExc> m_vBmpCharaExc;
  cVector<cEdSwordType> m_vSwordType;
  cVector<cEdEffect> m_vEffect;
  cVector<cEdCharaEffect> m_vCharaEffect;  // entry 0 always has kind 0
  cVector<cEdScrEffect> m_vScrEffect;      // entry 0 always has kind 0
  cVector<cEdPicture> m_vPicture;
  cVector<cEdSound> m_vSound;
  cVector<cEdBgm> m_vBgm;

  // The built-in default entries (SetDefaults).
  cEdDatabase();
  cEdDatabase(const cEdDatabase&) = default;
  cEdDatabase& operator=(const cEdDatabase&) = default;

  // The database registers no fields; only its lists are stored.
  void RegisterFields(int version) override { ClearFields(); }

  // Every list emptied and refilled with default entries: one AnimeSet and
  // one SwordType, two of every other list; Anime 0 "なし", 1 "アクションA".
  // CharaEffect and ScrEffect entries keep kind 1 until FixNoneEntries.
  void SetDefaults();
  // The Editor's load, list by list: the data file; else the default copy;
  // else the list made its default length. In the two fallback cases the
  // list is then written to its data path, a damaged data file first kept
  // aside as NAME.bad (NAME.bad.2 ...) and added to replaced; one that
  // cannot be moved is listed and not written over. Ends with
  // FixNoneEntries; always 1.
  int LoadAll(std::vector<cReplacedFile>* replaced = nullptr);
  // The Game's load: the ten data files only, no fallback, nothing written.
  // 0 after the first file that cannot be read ("%s のロードに失敗！" is
  // shown; the lists read so far keep their new contents, later ones are
  // untouched); 1 after FixNoneEntries.
  int Load();
  // FixNoneEntries, then the ten lists written to their data paths. 1 when
  // all ten were written; otherwise the failed paths are shown in one error
  // box and 0 is returned (the lists in memory are unchanged either way).
  int SaveAll();
  // Kind 0 for entry 0 of the CharaEffect and ScrEffect lists.
  void FixNoneEntries();
  // SwordTime of SwordType entry index; 0 for an index outside the list.
  int16_t SwordTypeTime(int index) const;

  bool operator==(const cEdDatabase& other) const;
  bool operator!=(const cEdDatabase& other) const { return !(*this == other); }
};

// The program's database, built with the defaults before main, with the
// program's other global objects (editor_globals.cpp, game_globals.cpp).
extern cEdDatabase Database;

// A stored index into a list of count entries, repaired: the value itself
// when it names an entry, else fallback when that names one, else 0. Used
// where a bad reference is replaced by entry 1 and the list may hold only
// entry 0.
int DbRepairIndex(int value, int count, int fallback);

// How a database file read ended.
enum { kDbFileMissing = 0, kDbFileDamaged = 1, kDbFileRead = 2 };

// Reads one database file into list: the u32 count, then the list made
// exactly that long without being cleared (present entries are read over,
// missing ones appended, surplus ones removed), each entry reading itself.
// A file that cannot be opened leaves the list untouched (kDbFileMissing).
// A file that ends early, holds more than it can, or holds no entry at all
// also leaves the list as it was (kDbFileDamaged).
template <class List>
int ReadDatabaseFile(List& list, const char* path) {
  FILE* fp = DatOpenRead(path);
  if (!fp) return kDbFileMissing;
  List work(list);
  int ok = DatReadRecordListExact(fp, work);
  if (ok && DatStripCR)
    for (auto& entry : work) entry.StripCR();
  ok = DatClose(fp) && ok && !work.empty();
  if (!ok) return kDbFileDamaged;
  list.swap(work);
  return kDbFileRead;
}

// 1 when the file was read (ReadDatabaseFile gave kDbFileRead), else 0.
template <class List>
int LoadDatabaseFile(List& list, const char* path) {
  return ReadDatabaseFile(list, path) == kDbFileRead ? 1 : 0;
}

// Writes one database file (NAME.tmp, then moved over NAME): 1 when the
// whole file was written, 0 otherwise (an old file is then kept).
template <class List>
int SaveDatabaseFile(List& list, const char* path) {
  FILE* fp = DatOpenWrite(path);
  if (!fp) return 0;
  DatWriteRecordList(fp, list);
  return DatClose(fp);
}
