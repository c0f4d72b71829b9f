// Behaviour for the demo project's characters and items, built through the
// data model: flows with a condition of every kind, key conditions and
// commands of nearly every kind, and the effect commands of an item. They
// refer only to entries a new project has (database entries 0 and 1,
// palette entries 1, variables 1 to 12).
#pragma once
#include <initializer_list>

#include "common/containers.h"
#include "editor/data/flow.h"

// The demo hero's walking speed (tenths of a dot a frame) and the height
// of its highest jump (half blocks).
enum { kDemoHeroSpeed = 30, kDemoHeroJumpHbl = 8 };
// Key indices of key conditions: the arrows and button 1.
enum { kKeyLeft = 1, kKeyRight = 2, kKeyButton1 = 11 };

// A flow command of kind with its first parameters and its time (tenths).
cEdCommand DemoCommand(int kind, std::initializer_list<int> params, int time = 0);

// The hero's flows: walking left and right with the arrow keys, jumping
// with button 1.
cVector<cEdFlow> DemoHeroFlows();
// The flows of the demo's showcase character.
cVector<cEdFlow> DemoCharaFlows();
// The effect commands of the demo's showcase item.
cVector<cEdCommand> DemoItemCommands();

// The cast of the first demo stage: one flow each that runs all the time.
// A patrol along its platform at speed (tenths of a dot a frame).
cVector<cEdFlow> DemoPatrolFlows(int speed);
// A flyer circling at a radius of radius half blocks, 6 degrees a frame.
cVector<cEdFlow> DemoCircleFlows(int radius);
// A charge at the hero once it is within reach half blocks, then a rest.
cVector<cEdFlow> DemoChargeFlows(int reach);
// A flyer homing in on the hero, aiming anew every interval frames.
cVector<cEdFlow> DemoHomingFlows(int interval);
// A guard of fixed facing that turns toward the hero.
cVector<cEdFlow> DemoGuardFlows();

// A die thrower: every half second v1 = rand(1, 6) is added to common
// variable 2 and v2 counts the throws (the code command of the play).
cVector<cEdFlow> DemoDiceFlows();
