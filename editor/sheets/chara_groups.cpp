#include "editor/sheets/chara_groups.h"

#include "editor/data/stage.h"

void FindUsedGroups(const cEdStage& stage, int32_t used[kCharaGroupCount]) {
  for (int g = 0; g < kCharaGroupCount; ++g) used[g] = 0;
  for (const cEdChara& c : stage.m_vCharaCells)
    if (c.m_GraphicNo != 0 && c.m_HasGroup && c.m_GroupNo >= 0 && c.m_GroupNo < kCharaGroupCount)
      used[c.m_GroupNo] = 1;
}
