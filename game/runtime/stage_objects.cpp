// The stage's run-time objects.
#include "game/runtime/stage_objects.h"

cVector<cHero> Player;
cVector<cBlockCell> StageBlocks;
std::list<cChara> CharaList;
std::list<cItem> ItemList;
