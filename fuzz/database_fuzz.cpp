// Feeds arbitrary bytes, as a database file of any version, to the reader of
// each of the ten database lists and to the move and shot parameter blocks.
// Any crash, leak, hang or huge allocation is a bug.

#include <cstdint>
#include <cstdio>
#include <string>

#include "common/platform.h"
#include "editor/data/database.h"
#include "editor/data/move_shot_params.h"
#include "fuzz/scratch_path.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::string path = FuzzScratchPath("database_fuzz", ".dat");
  // The reader opens the name; its bytes come straight from the input.
  SysSetMemoryFile(path.c_str(), data, size);

  // The Game strips carriage returns; let one input bit choose.
  DatSetVersion(kDataVersion, size > 4 && (data[4] & 1));
  // Every input starts from the default database. One database lives across
  // inputs, and only the lists an input changed are put back afterwards: a
  // list the reader turned down is left as it was, which is most lists of
  // most inputs (the same bytes are read as ten kinds of entry).
  static const cEdDatabase fresh_db;
  static cEdDatabase db(fresh_db);
  static const cEdMove fresh_move;
  static const cEdShot fresh_shot;
  bool changed[kDatabaseListCount] = {};
  int list = 0;
  auto read = [&](auto member) {
    changed[list++] = ReadDatabaseFile(db.*member, path.c_str()) == kDbFileRead;
  };
  auto put_back = [&](auto member) {
    if (changed[list++]) db.*member = fresh_db.*member;
  };
  // In the order of the database's own lists.
  auto each_list = [](auto f) {
    f(&cEdDatabase::m_vAnimeSet);
    f(&cEdDatabase::m_vAnime);
    f(&cEdDatabase::m_vBmpCharaExc);
    f(&cEdDatabase::m_vSwordType);
    f(&cEdDatabase::m_vEffect);
    f(&cEdDatabase::m_vCharaEffect);
    f(&cEdDatabase::m_vScrEffect);
    f(&cEdDatabase::m_vPicture);
    f(&cEdDatabase::m_vSound);
    f(&cEdDatabase::m_vBgm);
  };
  each_list(read);
  db.FixNoneEntries();
  for (int i = 0; i < db.m_vSwordType.Size(); ++i) db.SwordTypeTime(i);
  // FixNoneEntries changed the two effect lists whatever was read.
  changed[5] = changed[6] = true;
  list = 0;
  each_list(put_back);

  cEdMove move(fresh_move);
  move.Load(path.c_str());
  cEdShot shot(fresh_shot);
  shot.Load(path.c_str());
  FormationParamSpec(shot.m_Formation, 0);
  ShotMoveParamSpec(shot.m_MoveType, 2);
  DatSetVersion(kDataVersion, 0);
  return 0;
}
