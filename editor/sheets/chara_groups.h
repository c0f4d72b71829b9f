// The character group window's data: which of the 60 groups the characters
// placed on a stage use.
#pragma once
#include <cstdint>

class cEdStage;

enum { kCharaGroupCount = 60 };

// used[g] = 1 for every group g (0..59) of a placed character whose
// m_HasGroup is set; a group number outside 0..59 marks nothing.
void FindUsedGroups(const cEdStage& stage, int32_t used[kCharaGroupCount]);
