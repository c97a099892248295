#pragma once
// Base64 (RFC 4648): the standard alphabet with padding, and the URL-safe
// alphabet used by web tokens.
#include <optional>
#include <string>
#include <string_view>

namespace base64 {

// Standard alphabet, padded, no line breaks.
std::string Encode(std::string_view bytes);
// Standard alphabet; blanks (space, tab, CR, LF) are skipped, the rest must be
// a whole number of padded groups. nullopt on anything else.
std::optional<std::string> Decode(std::string_view text);
// URL-safe alphabet ("-" and "_"), padding optional.
std::optional<std::string> DecodeUrl(std::string_view text);

}  // namespace base64
