#pragma once
// The device's system language as the game names it, in English ("German",
// "Portuguese", "ChineseSimplified", "ChineseTraditional"; "Unknown" when the
// culture names none we know), read from the device culture ("de-DE").
#include <string>
#include <string_view>

std::string SystemLanguageName();
std::string SystemLanguageNameOf(std::string_view cultureName);
