// The states of the stage editor's menu items and toolbar buttons, from
// the stage edit state: which commands are enabled, which carry a check
// mark or show pressed. The window applies them after every change of the
// stage, the history or the palette kind.
#pragma once
#include <vector>

// What the states depend on.
struct cStageMenuInput {
  int m_bStageOpen = 0;
  int m_nUndoCount = 0, m_nRedoCount = 0;
  int m_nPaletteKind = 0;  // 0 block, 1 chara, 2 item
  // Shown flags of the common block palette, the stage block palette and
  // the group window.
  int m_bShowCommon = 1, m_bShowStage = 1, m_bShowGroup = 1;
};

struct cCommandState {
  int m_nId = 0;
  int m_bEnabled = 0;
  int m_bChecked = 0;  // menu: check mark; toolbar: pressed
  bool operator==(const cCommandState& o) const {
    return m_nId == o.m_nId && m_bEnabled == o.m_bEnabled && m_bChecked == o.m_bChecked;
  }
};

// Every item of menu 128 that the rule covers, with its state.
std::vector<cCommandState> StageMenuStates(const cStageMenuInput& in);
// Every toolbar button (separators left out), with its state.
std::vector<cCommandState> StageToolbarStates(const cStageMenuInput& in);
