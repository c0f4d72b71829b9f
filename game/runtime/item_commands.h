// Item commands: the list an item carries runs at once on the character
// that takes it (the hero), each kind through ItemCommandTable. Kinds 2 to
// 21 are the bodies of the flow commands 17 to 36; the flow commands
// "アイテムの取得" (24) and "コードの実行" (36) live here too.
#pragma once
#include "common/containers.h"
#include "editor/data/command_catalogue.h"

class cCharaBase;
class cEdCommand;

// 0 to go on with the list, 1 to stop it (only "ステージクリア").
typedef int (*tItemCommand)(cCharaBase& chara, const cEdCommand& command);
extern tItemCommand ItemCommandTable[kItemCommandKindCount];

// Runs the list on chara: stops with 2 as soon as its HP is below 1, with a
// handler's nonzero result, else 2 when HP is below 1 at the end, or 0.
int RunItemCommandList(const cVector<cEdCommand>& list, cCharaBase& chara);

// Whether the message about to be shown continues an open one: inside an
// item's list every message after the list's first, elsewhere the running
// flow's open message (0 outside any flow). Inside a list it also marks a
// message as open for the next one.
int TakeMessageContinued();

// The key of an animation player a command starts: the serial of the flow
// running now, or -1 outside any flow (an item taken on contact or left by
// a character killed in the contacts), a key no flow operation reaches.
int RunningFlowKey();

// Puts "アイテムの取得" and "コードの実行" into CommandExecTable.
void RegisterItemAndCodeCommands();
