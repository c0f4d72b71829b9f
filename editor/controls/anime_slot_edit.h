// The slot edit of the animation-set page ("編集" and a double click on the
// slot list): the slot takes slot 0's preview settings, the pattern dialog
// edits it, and OK stores the set.
#pragma once
#include "editor/controls/nested_record_lists.h"
#include "editor/data/database_records.h"

// edit(slot) runs the pattern dialog on the slot (the slot list's Edit with
// resource 221 on Windows) and gives its result. Nothing happens without a
// slot row current; 1 after OK.
template <class EditSlot>
int EditAnimeSetSlot(cNestedRecordLists<cEdAnimeSet, cEdAnime>& lists, EditSlot edit) {
  cListCore<cEdAnime>& slots = lists.m_Inner;
  const int index = slots.GetCurDataIndex();
  if (index == -1 || !slots.m_lpWork || !slots.m_lpWork->InRange(index)) return 0;
  return lists.RunInner([&] {
    cVector<cEdAnime>& v = *slots.m_lpWork;
    v[index].m_nSampleGraphic = v[0].m_nSampleGraphic;
    v[index].m_nSampleKind = v[0].m_nSampleKind;
    v[index].m_nSampleFrame = v[0].m_nSampleFrame;
    return edit(v[index]);
  });
}
