// The demo project's stage data\vesk\Looks (demo_looks.cpp).
#pragma once
#include <functional>
#include <initializer_list>
#include <string>

#include "editor/data/database.h"
#include "editor/data/prj_option.h"
#include "editor/data/stage.h"

// Writes the stage Looks and its layer pictures bmp\back\Looks*.bmp into
// the project folder root: four background layers (a colour layer, a
// parallax layer at half speed, a layer that scrolls by itself and a front
// layer of grass at one and a half times the view), blocks with marks (one
// with a mark shown only in the Editor), a block shown because its
// condition holds and one hidden because its condition fails, a time limit
// of 120 s whose warning starts at 115 s, and a hero whose sight is a disc of 512 dots around it.
// The status window shows its five items by the project's defaults.
// 1 when written.
int WriteLooksStage(const std::string& root);
// The layer pictures that WriteLooksStage writes.
constexpr const char* kLooksHills = "bmp\\back\\LooksHills.bmp";
constexpr const char* kLooksClouds = "bmp\\back\\LooksClouds.bmp";
constexpr const char* kLooksFront = "bmp\\back\\LooksFront.bmp";

// A background layer showing file, scrolled at speed_x times the view
// (or by itself when auto_scroll) and not at all upwards, in front of the
// objects when front.
cEdBackground DemoLayer(const char* file, double speed_x, int auto_scroll = 0, int front = 0);
// A screen effect entry of kind with its (up to five) parameters.
cEdScrEffect DemoScrEffect(const char* name, int kind, std::initializer_list<int> params);
// Appends effects to the project's screen effect list, then writes the
// stage data\vesk\<name> that build makes with the project defaults;
// build gets the index of the first appended effect. The stage is saved
// against the list that holds the effects, so that its indexes stay. 1 when
// written.
int WriteDemoStageWithScrEffects(const std::string& root, const char* name,
                                 const cVector<cEdScrEffect>& effects,
                                 const std::function<void(cEdStage&, const cEdPrjOption&, int)>& build);
