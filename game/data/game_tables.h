// The run-time tables the Game derives from its database once at start-up,
// right after the database has loaded: the reversed copies of the effect
// lists, then the animation and effect step lists, then the character- and
// screen-effect presets, in this order.
#pragma once
#include "common/anime_stepper.h"
#include "common/containers.h"
#include "game/data/effect_presets.h"

void BuildDatabaseTables(cVector<cAnimePattern>& anime_steps, cVector<cAnimePattern>& effect_steps,
                         cVector<cCharaEffectPreset>& chara_effects,
                         cVector<cCharaEffectPreset>& chara_effects_reversed,
                         cVector<cScrEffectPreset>& scr_effects,
                         cVector<cScrEffectPreset>& scr_effects_reversed);
