// Small helpers on std::string used by every module.
#pragma once
#include <string>

enum { kTextBufferSize = 5120, kMessageBufferSize = 1024, kPathBufferSize = 260 };

// Assigns text; a null text assigns "" and returns null.
const char* StrAssign(std::string& s, const char* text);
// Formats with printf rules (at most 5,119 bytes) and assigns the result.
void StrFormat(std::string& s, const char* format, ...);
// The string's characters ("" when empty).
const char* StrText(const std::string& s);
int StrIsEmpty(const std::string& s);
