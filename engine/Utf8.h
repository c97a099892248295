#pragma once
// UTF-8 code points for the engine's text code (layout, fonts).
#include <string>

namespace engine {

// Decodes one UTF-8 code point at `i` (advancing it); invalid bytes give U+FFFD.
char32_t NextCodePoint(const std::string& s, size_t& i);
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace engine
