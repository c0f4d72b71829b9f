// Every record class of the project data at every version it can read: a
// class's layout is shared by all its objects, so it may only name members
// of the record itself, and two objects of one class must walk their own
// members.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/dat_file.h"
#include "editor/data/command.h"
#include "editor/data/condition.h"
#include "editor/data/database_records.h"
#include "editor/data/edit_config.h"
#include "editor/data/flow.h"
#include "editor/data/gval_info.h"
#include "editor/data/move_shot_params.h"
#include "editor/data/palette_entry.h"
#include "editor/data/prj_option.h"
#include "editor/data/stage.h"
#include "editor/data/system_data.h"
#include "editor/data/world_map.h"

namespace {

// Versions where registrations change, from the oldest files read on.
const int kVersions[] = {40, 61, 62, 110, 124, 125, 130, 150, 158, 168, 196, 200, 213, 260, 288, 421};

bool Inside(const void* p, size_t bytes, const void* object, size_t object_size) {
  const char* a = static_cast<const char*>(p);
  const char* o = static_cast<const char*>(object);
  return a >= o && a + bytes <= o + object_size;
}

template <class T>
void CheckLayouts(const char* name) {
  SCOPED_TRACE(name);
  for (int version : kVersions) {
    T a;
    a.RegisterFields(version);
    for (const cFieldDesc& f : a.Fields())
      EXPECT_TRUE(Inside(f.m_pAddress, size_t(f.m_Size) * f.m_Count, &a, sizeof a)) << version;
    for (const cStringDesc& s : a.Strings())
      EXPECT_TRUE(Inside(s.m_pString, sizeof(std::string), &a, sizeof a)) << version;
  }
  // Two objects through the shared layout: one's Reset, copy and write
  // touch its own members only.
  T a, b;
  for (const cFieldDesc& f : a.Fields()) std::memset(f.m_pAddress, 0x5A, size_t(f.m_Size) * f.m_Count);
  for (const cStringDesc& s : a.Strings()) *s.m_pString = "a";
  T copy(a);
  b.Reset();
  EXPECT_TRUE(cRecord::Equals(copy, a));
  EXPECT_EQ(cRecord::Equals(a, b), a.Fields().empty() && a.Strings().empty() ? 1 : 0);
  b.CopyFrom(a);
  EXPECT_TRUE(cRecord::Equals(b, a));
}

TEST(RecordLayoutsTest, EveryClassNamesOnlyItsOwnMembers) {
  DatSetVersion(kDataVersion, 0);
  CheckLayouts<cEdAnimeFrame>("cEdAnimeFrame");
  CheckLayouts<cEdAnime>("cEdAnime");
  CheckLayouts<cEdAnimeSet>("cEdAnimeSet");
  CheckLayouts<cEdBmpCharaExc>("cEdBmpCharaExc");
  CheckLayouts<cEdSwordPos>("cEdSwordPos");
  CheckLayouts<cEdSwordType>("cEdSwordType");
  CheckLayouts<cEdEffectFrame>("cEdEffectFrame");
  CheckLayouts<cEdEffect>("cEdEffect");
  CheckLayouts<cEdCharaEffect>("cEdCharaEffect");
  CheckLayouts<cEdScrEffect>("cEdScrEffect");
  CheckLayouts<cEdPicture>("cEdPicture");
  CheckLayouts<cEdBgm>("cEdBgm");
  CheckLayouts<cEdBlock>("cEdBlock");
  CheckLayouts<cEdChara>("cEdChara");
  CheckLayouts<cEdItem>("cEdItem");
  CheckLayouts<cEdCondition>("cEdCondition");
  CheckLayouts<cEdKeyCondition>("cEdKeyCondition");
  CheckLayouts<cEdCommand>("cEdCommand");
  CheckLayouts<cEdFlow>("cEdFlow");
  CheckLayouts<cEdMove>("cEdMove");
  CheckLayouts<cEdShot>("cEdShot");
  CheckLayouts<cEdValInfo>("cEdValInfo");
  CheckLayouts<cEdScreenEdge>("cEdScreenEdge");
  CheckLayouts<cEdBackground>("cEdBackground");
  CheckLayouts<cEdStage>("cEdStage");
  CheckLayouts<cEdPrjOption>("cEdPrjOption");
  CheckLayouts<cEdWindowPos>("cEdWindowPos");
  CheckLayouts<cEditConfig>("cEditConfig");
  CheckLayouts<cEdSysStatusItem>("cEdSysStatusItem");
  CheckLayouts<cEdSysValue>("cEdSysValue");
  CheckLayouts<cEdSysLabel>("cEdSysLabel");
  CheckLayouts<cEdSysLabel2>("cEdSysLabel2");
  CheckLayouts<cEdSystem>("cEdSystem");
  CheckLayouts<cEdWorldChip>("cEdWorldChip");
  CheckLayouts<cEdWorldEventPage>("cEdWorldEventPage");
  CheckLayouts<cEdWorldEvent>("cEdWorldEvent");
  CheckLayouts<cEdWorldMap>("cEdWorldMap");
}

}  // namespace
