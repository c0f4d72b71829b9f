// The demo project's sound effects: short PCM WAVE files made from tones
// and noise bursts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The bytes of a PCM WAVE file ("RIFF" "WAVE", a 16-byte "fmt " chunk and a
// "data" chunk) holding the given sample bytes.
std::vector<uint8_t> WaveFileBytes(int rate, int bits, int channels, const std::vector<uint8_t>& samples);

// Writes the sound effects below root (wave/...); the relative paths
// written, empty on the first failure.
std::vector<std::string> WriteDemoSounds(const std::string& root);
