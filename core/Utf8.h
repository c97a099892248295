#pragma once
// Small UTF-8 text helpers for the utilities: walking code points, Unicode
// blanks (the set the game's texts treat as white space) and repair of
// invalid byte sequences.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace utf8 {

// Byte offsets of each code point's start; an invalid byte counts as one.
std::vector<size_t> CodePointStarts(std::string_view s);
size_t CodePointCount(std::string_view s);

// Reads the code point at `pos` and moves `pos` past it; an invalid sequence
// reads as U+FFFD and moves one byte.
char32_t Next(std::string_view s, size_t& pos);
void Append(std::string& out, char32_t cp);

// U+0009-000D, U+0020, U+0085, U+00A0, U+1680, U+2000-200A, U+2028, U+2029,
// U+202F, U+205F, U+3000.
bool IsWhiteSpace(char32_t cp);
std::string_view Trim(std::string_view s);

// `s` with every invalid sequence replaced by U+FFFD.
std::string ToValid(std::string_view s);

}  // namespace utf8
