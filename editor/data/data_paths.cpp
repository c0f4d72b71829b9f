#include "editor/data/data_paths.h"

// Folder paths end in a backslash, so a file name can be appended directly.
const std::string PathData = "data\\";
const std::string PathDefault = "default\\";
const std::string PathOldVer = "data\\vesk\\old_ver\\";
const std::string PathWork = "data\\work\\";
const std::string PathEditConfig = "e_data\\EditConfig.dat";
const std::string PathPrjOption = "data\\PrjOption.dat";
const std::string PathDefPrjOption = "default\\PrjOption.dat";
const std::string PathCommonPalette = "data\\CommonPalette.nwyle";
const std::string PathDefCommonPalette = "default\\CommonPalette.nwyle";
const std::string PathGValInfo = "data\\GValInfo.dat";
const std::string PathDefGValInfo = "default\\GValInfo.dat";
// The trailing *** stands for the three version digits of the file name.
const std::string PathDefaultStage = "data\\vesk\\Default.vesk_***";
const std::string PathDefDefaultStage = "default\\vesk\\Default.vesk_***";
const std::string PathWorldMap = "data\\WorldMap.dat";
const std::string PathDefWorldMap = "default\\WorldMap.dat";
const std::string PathAnimeSet = "data\\database\\AnimeSet.dat";
const std::string PathDefAnimeSet = "default\\database\\AnimeSet.dat";
const std::string PathAnime = "data\\database\\Anime.dat";
const std::string PathDefAnime = "default\\database\\Anime.dat";
const std::string PathBmpCharaExc = "data\\database\\Bmp_CharaExc.dat";
const std::string PathDefBmpCharaExc = "default\\database\\Bmp_CharaExc.dat";
const std::string PathSwordType = "data\\database\\SwordType.dat";
const std::string PathDefSwordType = "default\\database\\SwordType.dat";
const std::string PathEffect = "data\\database\\Effect.dat";
const std::string PathDefEffect = "default\\database\\Effect.dat";
const std::string PathCharaEffect = "data\\database\\CharaEffect.dat";
const std::string PathDefCharaEffect = "default\\database\\CharaEffect.dat";
const std::string PathScrEffect = "data\\database\\ScrEffect.dat";
const std::string PathDefScrEffect = "default\\database\\ScrEffect.dat";
const std::string PathPicture = "data\\database\\Picture.dat";
const std::string PathDefPicture = "default\\database\\Picture.dat";
const std::string PathSound = "data\\database\\Sound.dat";
const std::string PathDefSound = "default\\database\\Sound.dat";
const std::string PathBgm = "data\\database\\Bgm.dat";
const std::string PathDefBgm = "default\\database\\Bgm.dat";
const std::string PathSystem = "data\\System.dat";
const std::string PathDefSystem = "default\\System.dat";
// Has no full file name or extension, so it is only usable as the start of a name.
const std::string PathStagePrefix = "data\\vesk\\c";
const std::string PathStory = "user_data\\story\\";
const std::string PathChallenge = "user_data\\challenge\\";
const std::string PathFree = "user_data\\free\\";
// Also only the start of a name, to be completed by appending.
const std::string PathStoryPrefix = "user_data\\story\\Story";
const std::string PathChallengeFile = "user_data\\challenge\\Challenge.dat";
const std::string PathOption = "user_data\\Option.dat";
const std::string PathUserData = "user_data\\";
const std::string PathKeyConfig = "user_data\\KeyConfig.dat";

// Pointers, not copies: each entry refers to one of the strings above, so an index reaches the
// same object as the named constant. The order follows the definitions above.
const std::string* const DataPaths[kDataPathCount] = {
    &PathData, &PathDefault, &PathOldVer, &PathWork, &PathEditConfig, &PathPrjOption,
    &PathDefPrjOption, &PathCommonPalette, &PathDefCommonPalette, &PathGValInfo,
    &PathDefGValInfo, &PathDefaultStage, &PathDefDefaultStage, &PathWorldMap, &PathDefWorldMap,
    &PathAnimeSet, &PathDefAnimeSet, &PathAnime, &PathDefAnime, &PathBmpCharaExc,
    &PathDefBmpCharaExc, &PathSwordType, &PathDefSwordType, &PathEffect, &PathDefEffect,
    &PathCharaEffect, &PathDefCharaEffect, &PathScrEffect, &PathDefScrEffect, &PathPicture,
    &PathDefPicture, &PathSound, &PathDefSound, &PathBgm, &PathDefBgm, &PathSystem,
    &PathDefSystem, &PathStagePrefix, &PathStory, &PathChallenge, &PathFree, &PathStoryPrefix,
    &PathChallengeFile, &PathOption, &PathUserData, &PathKeyConfig,
};

// Extensions are stored without the dot.
const std::string ExtCommonPalette = "nwyle";
const std::string ExtStage = "vesk";
const std::string ExtPalette = "wyle";
const std::string ExtRanking = "rkg";

// Eleven names, the last one empty.
const cVector<std::string> ColorNames = {"なし", "白", "黒", "赤", "緑", "青",
                                         "黄", "赤紫", "青紫", "4色", ""};
// Five choices, the last one empty.
const cVector<std::string> NewStagePaletteNames = {
    "上記ステージのパレットをそのまま使用", "データなし", "コモンパレットをコピー",
    "ステージパレットファイルからコピー", ""};
