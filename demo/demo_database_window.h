// What the database window's asset pages show in the demo project: a
// character's own bitmap, the sword type's two bitmaps with their source
// rectangles, and a short MIDI file with its BGM entry.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The bytes of a format-0 standard MIDI file: a short tune of our own.
std::vector<uint8_t> DemoMidiBytes();
// Writes bmp\chara_sp\boss.bmp, bmp\sword\sword_l.bmp and sword_r.bmp and
// bgm\demo.mid under root and adds their records to the project's
// Bmp_CharaExc, SwordType and Bgm lists (names taken from the files). 1
// when everything was written.
int WriteDatabaseWindowDemo(const std::string& root);
