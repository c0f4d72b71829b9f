// cShot: a shot or sword swing of the stage. What the characters need of
// it so far: the character it aims at, which that character's
// m_OwnedShots lists; the shots themselves grow it.
#pragma once
#include "game/runtime/object.h"

class cCharaBase;

class cShot : public cObject {
 public:
  cCharaBase* m_pTarget = nullptr;  // cleared when that character is erased
};
