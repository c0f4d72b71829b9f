// Finding the Game program for test play. A candidate is recognised by
// entry 1 of its string table, which reads "GAME" (the Editor's reads
// "EDITOR"). The string table is read from the file as data: no candidate
// is loaded or run.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Entry index (0..15) of one string-table block: 16 entries, each a 16-bit
// length followed by that many UTF-16 units. Empty entries are skipped
// over; a block cut short ends the walk. 1 with the text when the entry is
// present and not empty.
int StringTableEntry(const uint8_t* block, size_t size, int index, std::u16string& out);

// String id of the program file at path (a full or relative project path),
// read from its resource section: block (id >> 4) + 1 of the string table
// in Japanese, else the first language the file holds. 1 with the text;
// 0 when the file is no program or has no such string.
int ReadProgramString(const char* path, int id, std::u16string& out);

// 1 when path names an existing ".exe" file whose string 1 is "GAME".
int IsGameProgram(const char* path);

// The "*.exe" files of the current folder in the order the system lists
// them; 0 when there are none.
int ListExeFiles(std::vector<std::string>& names);
// The first file of ListExeFiles that IsGameProgram accepts, as a bare
// name relative to the project folder; 1 when found.
int SearchGameProgram(std::string& path);
// With automatic detection (the project options' "自動で取得")
// SearchGameProgram, else the configured path when IsGameProgram accepts
// it. Not found: path empty, 0.
int FindGameProgram(std::string& path);
