/*
 * Builds the Game's derived tables from the loaded database in a fixed order: the reversed effect
 * lists first, then the anime and effect step lists, then each preset list with its reversed copy.
 */
#include "game/data/game_tables.h"

#include "game/data/step_tables.h"

void BuildDatabaseTables(cVector<cAnimePattern>& anime_steps, cVector<cAnimePattern>& effect_steps,
                         cVector<cCharaEffectPreset>& chara_effects,
                         cVector<cCharaEffectPreset>& chara_effects_reversed,
                         cVector<cScrEffectPreset>& scr_effects,
                         cVector<cScrEffectPreset>& scr_effects_reversed) {
  MakeReversedEffectLists();
  BuildAnimeStepTables(anime_steps);
  BuildEffectStepTables(effect_steps);
  BuildCharaEffectTables(chara_effects, chara_effects_reversed);
  BuildScrEffectTables(scr_effects, scr_effects_reversed);
}
