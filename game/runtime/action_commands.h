// The action commands of the flows: "ショット" (11), "ソード" (12), the
// three summons (13-15), "フローの操作" (16), "ゲームウエイト" (18),
// "ワープ" (20), "ターゲットの設定" (21) and the two status operations
// (22, 23). "ステージクリア" (17) is stage_clear_command.*.
#pragma once
#include "common/containers.h"

class cCharaBase;
class cEdCommand;
class cPlayScene;
struct cCommandState;

// Puts the handlers into CommandExecTable.
void RegisterActionCommands();

// The bodies, callable from the item commands too.
// One swing of the sword type in the command's shot block; 0 when none
// was launched.
int SwingSword(cCharaBase& chara, const cEdCommand& command);
// The flow operation of parameters (operation, target, ID).
void OperateFlows(cCharaBase& chara, const cVector<int32_t>& params);
// The warp of the command's move block; 1 when the character moved.
int Warp(cCharaBase& chara, const cEdCommand& command);
// The target by the command's nine parameters.
void SetTarget(cCharaBase& chara, const cVector<int32_t>& params);
