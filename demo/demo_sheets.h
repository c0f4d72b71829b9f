// The demo stage for the Editor's data sheets (demo_sheets.cpp).
#pragma once
#include <functional>
#include <string>

// Adds a brick block with a mark to the project's common palette and
// writes data\vesk\Stage04
// ("エディターのステージ"): a stage palette of six blocks (ground, spring,
// conveyor, speed change, a marked block and one inheriting the common
// brick) and six characters (the hero with a field of view, two guards
// and a pack in groups 5 and 12, one inheriting its status from the
// common character 1, a flyer with a mark), all placed. The Game's tests keep their stages.
// 1 when written.
int WriteSheetDemoStage(const std::string& root);

class cEdStage;
class cEdPrjOption;
// Loads the written Stage04 with the project defaults and the common
// palette its entries inherit from, lets add extend it, and saves it: how
// the command demos append their sample characters. 1 when saved.
int ExtendSheetDemoStage(const std::string& root,
                         const std::function<void(cEdStage& stage, const cEdPrjOption& options)>& add);
