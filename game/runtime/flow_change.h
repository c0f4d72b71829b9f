// The item command "フローの変更": adds, replaces or removes flows of the
// character that takes the item. Taken while the hero's own flows run, the
// change waits in the hero's queue until its flow loop has ended.
#pragma once

class cCharaBase;
class cEdCommand;

// Mode (parameter 0) 0 adds the command's flows at the end, 1 replaces the
// flows of the ID (parameter 1, 0 all) by them where the first one stood,
// 2 removes the flows of the ID. Not now and during the hero's flow run:
// queued on the hero instead.
void ChangeFlow(cCharaBase& chara, const cEdCommand& command, int now);
