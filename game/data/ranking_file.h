// Ranking files: one per stage stem (or world of numbered stages) and play
// mode, user_data\story\, \challenge\ or \free\ + NAME.rkg, holding a
// cRankingData; and the play-time text of the ranking screens.
#pragma once
#include <string>

#include "game/data/game_globals_records.h"

// The ranking file of a play mode (0 story, 1 challenge, 2 free) and stage
// stem: the mode's folder, the stem's last path element and "rkg". 0 (and
// "") for another play mode or a path beyond 259 bytes.
int RankingPath(std::string& out, int play_mode, const std::string& stem);
// Loads the ranking of the mode and stem; without a path, or when the file
// cannot be read whole, the ranking becomes five new tables and 0 is
// returned (a file that is there is kept as NAME.bad, or left where it is
// when it cannot be moved, and the player told, user_files.h).
int LoadRanking(cRankingData& ranking, int play_mode, const std::string& stem);
// Saves it; 0 without a path or when the file cannot be written (an old
// file stays as it was), also a damaged file that could not be moved aside
// (user_files.h).
int SaveRanking(cRankingData& ranking, int play_mode, const std::string& stem);

// "mm:ss.hh" of a time in hundredths of a second: minutes and seconds in at
// least two digits ("-" before a negative value), hundredths in two.
void FormatPlayTime(std::string& out, int hundredths);
