#include "editor/shell/test_play.h"

#include <cstring>

#include "common/dat_file.h"
#include "common/msg_box.h"
#include "common/platform.h"
#include "editor/data/data_paths.h"
#include "editor/data/editor_globals.h"
#include "editor/shell/game_program.h"
#include "editor/shell/stage_edit_state.h"
#include "editor/shell/stage_files.h"

int AppActive = 0;
cTestPlayHooks TestPlayHooks;

int OnGameNotice(uint64_t type, const void* data, uint32_t size) {
  if (type != kGameNoticeEnd || !data || size < 4) return 0;
  int32_t value;
  std::memcpy(&value, data, sizeof value);
  if (value == 0 || !TestPlayRunning) return 0;
  OnGameEnded();
  return 1;
}

void OnGameEnded() {
  if (!TestPlayRunning) return;
  if (!StageEditState.m_strStagePath.empty()) {
    StageEditState.AllocHistory(EditStage);
    if (TestPlayHooks.m_pHistoryChanged) TestPlayHooks.m_pHistoryChanged();
  }
  if (TestPlayHooks.m_pActivateStageWnd) TestPlayHooks.m_pActivateStageWnd();
  TestPlayRunning = 0;
}

namespace {
// What the question before a damaged common palette is written over says
// of a test play: No means no Game.
const char kPaletteForTestPlay[] =
    "テストプレイのゲームはこのファイルを読むため、上書きしないとテストプレイは始まりません。\n";

// The checks and writes of a test play with a stage open; 0 after the
// message.
int PrepareStage() {
  cStageEditState& st = StageEditState;
  if (st.m_strStagePath.empty()) {
    ErrorBox(
        "ステージファイルのパスが無効です！\n1度はステージを保存しないと、テストプレイは実行できません！");
    return 0;
  }
  if (!EditStage.HasPlayer()) {
    MsgBoxOwner(TestPlayHooks.m_pStageWnd, "プレイヤーが配置されていません！", "エラー", SYS_MB_OK);
    return 0;
  }
  // A stage of an older version asks for its name in this version; a
  // cancelled dialog or a failed write stops the test play.
  if (!SaveStage(1)) {
    ErrorBox("ステージファイルのパスが無効です！\n1度ステージを保存する必要があります！");
    return 0;
  }
  // The Game reads the palette file: a damaged one left unwritten stops it,
  // which the question says before the author answers.
  if (SaveCommonPalette(kPaletteForTestPlay) != 1) return 0;
  // The Game gets the memory of the history.
  st.ClearHistory();
  if (TestPlayHooks.m_pHistoryChanged) TestPlayHooks.m_pHistoryChanged();
  return 1;
}
}  // namespace

int TestPlay(int whole_game) {
  std::string program;
  if (!FindGameProgram(program)) {
    ErrorBox("ゲームプログラムが見つかりません！");
    return 0;
  }
  if (TestPlayRunning || (TestPlayHooks.m_pGameRunning && TestPlayHooks.m_pGameRunning())) {
    ErrorBox("二重起動はできません！");
    return 0;
  }
  TestPlayRunning = 1;
  if (StageEditState.m_bStageOpen && !PrepareStage()) {
    TestPlayRunning = 0;
    return 0;
  }
  const std::string params = whole_game ? std::string() : StageEditState.m_strStagePath;
  const int started = TestPlayHooks.m_pLaunch && TestPlayHooks.m_pLaunch(program.c_str(), params.c_str());
  if (!started) {
    TestPlayRunning = 0;
    ErrorBoxfOwner(TestPlayHooks.m_pFrameWnd, "ゲームプログラムが呼び出せません！");
  }
  AppActive = 0;
  return started;
}
