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
  // The readers start from copies of records set up once: the defaults do
  // not depend on the input, and a copy costs less than setting them up.
  static const cEdDatabase fresh_db;
  static const cEdMove fresh_move;
  static const cEdShot fresh_shot;
  cEdDatabase db(fresh_db);
  ReadDatabaseFile(db.m_vAnimeSet, path.c_str());
  ReadDatabaseFile(db.m_vAnime, path.c_str());
  ReadDatabaseFile(db.m_vBmpCharaExc, path.c_str());
  ReadDatabaseFile(db.m_vSwordType, path.c_str());
  ReadDatabaseFile(db.m_vEffect, path.c_str());
  ReadDatabaseFile(db.m_vCharaEffect, path.c_str());
  ReadDatabaseFile(db.m_vScrEffect, path.c_str());
  ReadDatabaseFile(db.m_vPicture, path.c_str());
  ReadDatabaseFile(db.m_vSound, path.c_str());
  ReadDatabaseFile(db.m_vBgm, path.c_str());
  db.FixNoneEntries();
  for (int i = 0; i < db.m_vSwordType.Size(); ++i) db.SwordTypeTime(i);

  cEdMove move(fresh_move);
  move.Load(path.c_str());
  cEdShot shot(fresh_shot);
  shot.Load(path.c_str());
  FormationParamSpec(shot.m_Formation, 0);
  ShotMoveParamSpec(shot.m_MoveType, 2);
  DatSetVersion(kDataVersion, 0);
  return 0;
}
