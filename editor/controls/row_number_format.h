// Row numbers of the record lists and numbered names.
#pragma once
#include <string>

// The value zero padded to `width` digits (a wider number keeps all its
// digits), without a plus sign: 0 at width 3 gives "000".
void FormatRowNumber(std::string& out, int value, int width);
