// The fixed table of project paths, the file extensions and two name tables
// shared by the Editor and the Game. Built before main and never changed.
#pragma once
#include <string>

#include "common/containers.h"

extern const std::string PathData, PathDefault, PathOldVer, PathWork, PathEditConfig,
    PathPrjOption, PathDefPrjOption, PathCommonPalette, PathDefCommonPalette, PathGValInfo,
    PathDefGValInfo, PathDefaultStage, PathDefDefaultStage, PathWorldMap, PathDefWorldMap,
    PathAnimeSet, PathDefAnimeSet, PathAnime, PathDefAnime, PathBmpCharaExc, PathDefBmpCharaExc,
    PathSwordType, PathDefSwordType, PathEffect, PathDefEffect, PathCharaEffect,
    PathDefCharaEffect, PathScrEffect, PathDefScrEffect, PathPicture, PathDefPicture, PathSound,
    PathDefSound, PathBgm, PathDefBgm, PathSystem, PathDefSystem, PathStagePrefix, PathStory,
    PathChallenge, PathFree, PathStoryPrefix, PathChallengeFile, PathOption, PathUserData,
    PathKeyConfig;

// The 46 paths above in their fixed order.
enum { kDataPathCount = 46 };
extern const std::string* const DataPaths[kDataPathCount];

extern const std::string ExtCommonPalette;  // "nwyle"
extern const std::string ExtStage;          // "vesk", followed by "_" and the version
extern const std::string ExtPalette;        // "wyle"
extern const std::string ExtRanking;        // "rkg"

// Colour names of the character graphic page (eleven, the last empty).
extern const cVector<std::string> ColorNames;
// Palette choices of the new-stage dialog (five, the last empty).
extern const cVector<std::string> NewStagePaletteNames;
