// The fixed table of project paths, the file extensions and two name tables
// shared by the Editor and the Game. They are constants: initialised before
// any code of the program runs and never changed, so the global objects'
// constructors may read them whatever order those are built in.
#pragma once
#include <array>
#include <cstring>
#include <string>

// A text fixed at compile time: no construction, no destruction. Reads as
// a C string (c_str) and turns into a std::string where one is wanted.
class cConstText {
 public:
  constexpr cConstText(const char* text) : m_pText(text) {}
  constexpr const char* c_str() const { return m_pText; }
  size_t size() const { return std::strlen(m_pText); }
  operator std::string() const { return m_pText; }

 private:
  const char* m_pText;
};
inline std::string operator+(const cConstText& a, const std::string& b) { return a.c_str() + b; }
inline std::string operator+(const std::string& a, const cConstText& b) { return a + b.c_str(); }
inline std::string operator+(const cConstText& a, const char* b) { return std::string(a.c_str()) + b; }
inline std::string operator+(const char* a, const cConstText& b) { return a + std::string(b.c_str()); }
inline bool operator==(const cConstText& a, const std::string& b) { return b == a.c_str(); }
inline bool operator==(const std::string& a, const cConstText& b) { return a == b.c_str(); }

// The folder tree below the project folder that both programs create at
// start-up, parents before children.
inline constexpr const char* ProjectFolders[] = {
    "user_data", "user_data\\story", "user_data\\challenge", "user_data\\free", "user_data\\qorn",
    "data", "data\\database", "data\\vesk", "data\\vesk\\old_ver", "data\\work", "data\\wyle",
    "bmp", "bmp\\back", "bmp\\chara_sp", "bmp\\effect", "bmp\\picture", "bmp\\sword",
    "bmp\\convert", "bmp\\plt", "bmp\\hbt", "wave", "bgm"};

// The 46 project paths, in their fixed order (DataPaths).
inline constexpr cConstText PathData = "data\\";
inline constexpr cConstText PathDefault = "default\\";
inline constexpr cConstText PathOldVer = "data\\vesk\\old_ver\\";
inline constexpr cConstText PathWork = "data\\work\\";
inline constexpr cConstText PathEditConfig = "e_data\\EditConfig.dat";
inline constexpr cConstText PathPrjOption = "data\\PrjOption.dat";
inline constexpr cConstText PathDefPrjOption = "default\\PrjOption.dat";
inline constexpr cConstText PathCommonPalette = "data\\CommonPalette.nwyle";
inline constexpr cConstText PathDefCommonPalette = "default\\CommonPalette.nwyle";
inline constexpr cConstText PathGValInfo = "data\\GValInfo.dat";
inline constexpr cConstText PathDefGValInfo = "default\\GValInfo.dat";
// "***" stands for the three version digits: the newest existing version
// of the name is the file used.
inline constexpr cConstText PathDefaultStage = "data\\vesk\\Default.vesk_***";
inline constexpr cConstText PathDefDefaultStage = "default\\vesk\\Default.vesk_***";
inline constexpr cConstText PathWorldMap = "data\\WorldMap.dat";
inline constexpr cConstText PathDefWorldMap = "default\\WorldMap.dat";
inline constexpr cConstText PathAnimeSet = "data\\database\\AnimeSet.dat";
inline constexpr cConstText PathDefAnimeSet = "default\\database\\AnimeSet.dat";
inline constexpr cConstText PathAnime = "data\\database\\Anime.dat";
inline constexpr cConstText PathDefAnime = "default\\database\\Anime.dat";
inline constexpr cConstText PathBmpCharaExc = "data\\database\\Bmp_CharaExc.dat";
inline constexpr cConstText PathDefBmpCharaExc = "default\\database\\Bmp_CharaExc.dat";
inline constexpr cConstText PathSwordType = "data\\database\\SwordType.dat";
inline constexpr cConstText PathDefSwordType = "default\\database\\SwordType.dat";
inline constexpr cConstText PathEffect = "data\\database\\Effect.dat";
inline constexpr cConstText PathDefEffect = "default\\database\\Effect.dat";
inline constexpr cConstText PathCharaEffect = "data\\database\\CharaEffect.dat";
inline constexpr cConstText PathDefCharaEffect = "default\\database\\CharaEffect.dat";
inline constexpr cConstText PathScrEffect = "data\\database\\ScrEffect.dat";
inline constexpr cConstText PathDefScrEffect = "default\\database\\ScrEffect.dat";
inline constexpr cConstText PathPicture = "data\\database\\Picture.dat";
inline constexpr cConstText PathDefPicture = "default\\database\\Picture.dat";
inline constexpr cConstText PathSound = "data\\database\\Sound.dat";
inline constexpr cConstText PathDefSound = "default\\database\\Sound.dat";
inline constexpr cConstText PathBgm = "data\\database\\Bgm.dat";
inline constexpr cConstText PathDefBgm = "default\\database\\Bgm.dat";
inline constexpr cConstText PathSystem = "data\\System.dat";
inline constexpr cConstText PathDefSystem = "default\\System.dat";
inline constexpr cConstText PathStagePrefix = "data\\vesk\\c";
inline constexpr cConstText PathStory = "user_data\\story\\";
inline constexpr cConstText PathChallenge = "user_data\\challenge\\";
inline constexpr cConstText PathFree = "user_data\\free\\";
inline constexpr cConstText PathStoryPrefix = "user_data\\story\\Story";
inline constexpr cConstText PathChallengeFile = "user_data\\challenge\\Challenge.dat";
inline constexpr cConstText PathOption = "user_data\\Option.dat";
inline constexpr cConstText PathUserData = "user_data\\";
inline constexpr cConstText PathKeyConfig = "user_data\\KeyConfig.dat";

enum { kDataPathCount = 46 };
inline constexpr const cConstText* DataPaths[kDataPathCount] = {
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

inline constexpr cConstText ExtCommonPalette = "nwyle";  // the common palette file
inline constexpr cConstText ExtStage = "vesk";           // stage files, then "_" and the version
inline constexpr cConstText ExtPalette = "wyle";         // stage-palette files
inline constexpr cConstText ExtRanking = "rkg";          // ranking files of the Game

// Colour names of the character graphic page (eleven, the last empty).
inline constexpr std::array<cConstText, 11> ColorNames = {"なし", "白", "黒",   "赤",  "緑", "青",
                                                          "黄",   "赤紫", "青紫", "4色", ""};
// Palette choices of the new-stage dialog (five, the last empty).
inline constexpr std::array<cConstText, 5> NewStagePaletteNames = {
    "上記ステージのパレットをそのまま使用", "データなし", "コモンパレットをコピー",
    "ステージパレットファイルからコピー", ""};
