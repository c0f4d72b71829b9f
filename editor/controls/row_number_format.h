// Row numbers of the record lists and numbered names.
#pragma once
#include <cstdint>
#include <string>

// The value zero padded to `width` digits (a wider number keeps all its
// digits), without a plus sign: 0 at width 3 gives "000".
void FormatRowNumber(std::string& out, int value, int width);
// The same for a 16-bit number (variable numbers of the condition and
// command rows): the sign is that of the 16-bit value.
void FormatRowNumber(std::string& out, int16_t value, int width);
