// The formatted append that every row text of the Editor's record lists is
// built with.
#pragma once
#include <string>

// Formats with printf rules and appends the whole text to s, however long
// it is; nothing is ever written past a buffer.
void StrAppendf(std::string& s, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;
