// The Editor demo stage's sample of flow, stage, status, graphic, effect,
// sound and code commands (demo_commands_misc.cpp).
#pragma once
#include <string>

// Appends to data\vesk\Stage04 (written first by WriteSheetDemoStage) the
// character "コマンド見本（フロー・演出）" whose one flow holds one command
// of each kind from フローの操作 to コードの実行, and places it. 1 when
// written.
int WriteMiscCommandsDemo(const std::string& root);
