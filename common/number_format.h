// Number texts shared by the Game's ranking screens and the Editor's record lists.
#pragma once
#include <string>

// The count of decimal digits of value, 1 to 10; the sign does not count.
int DigitCount(int value);

// Writes value with exactly `width` digits (a width of 0 or below the digit
// count widens to the digit count). Without zero padding the leading zeros but
// the last become spaces; a negative value gets "-" in front, and with
// plusSign a value of 0 or more gets "+".
void FormatSigned(std::string& out, int value, int width, bool zeroPad, bool plusSign);
