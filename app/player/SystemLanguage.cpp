/*
 * Turns a culture name such as "en-US" into a language name. The name is lowered and cut at its
 * first separator, then Chinese is split by script or region while other languages go through a
 * fixed table. The result feeds the player's default language when none has been chosen.
 */
#include "app/player/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "core/DeviceServices.h"

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // The unsigned char parameter matters: tolower is undefined for negative char values other than
  // EOF.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Keys are lower case, so callers must lower the code before the lookup. Several codes may share a
// name, as "nb", "nn" and "no" do.
const std::map<std::string, std::string, std::less<>>& Names() {
  static const std::map<std::string, std::string, std::less<>> names = {
      {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
      {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},
      {"et", "Estonian"},  {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},
      {"el", "Greek"},     {"he", "Hebrew"},     {"hi", "Hindi"},      {"hu", "Hungarian"},  {"is", "Icelandic"},
      {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"lv", "Latvian"},
      {"lt", "Lithuanian"}, {"ms", "Malay"},     {"nb", "Norwegian"},  {"nn", "Norwegian"},  {"no", "Norwegian"},
      {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sh", "SerboCroatian"},
      {"hr", "SerboCroatian"}, {"sr", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"}, {"es", "Spanish"},
      {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
  };
  return names;
}

}  // namespace

std::string SystemLanguageNameOf(std::string_view cultureName) {
  const std::string culture = Lower(cultureName);
  const size_t cut = culture.find_first_of("-_");
  // Without a separator the cut is npos and substr keeps the whole text, so "fr" stays "fr".
  const std::string language = culture.substr(0, cut);
  if (language == "zh") {
    // These markers are searched in the whole lowered name, since the language part has lost them.
    // "zh-TW" matches "-tw" and is traditional; "zh-CN" matches none and is simplified.
    const bool traditional = culture.find("hant") != std::string::npos || culture.find("-tw") != std::string::npos ||
                             culture.find("-hk") != std::string::npos || culture.find("-mo") != std::string::npos ||
                             culture.find("_tw") != std::string::npos || culture.find("_hk") != std::string::npos;
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
  }
  auto it = Names().find(language);
  // Codes are matched whole: "fil-PH" gives "fil", which has no entry, so the answer is "Unknown".
  // An empty culture name ends the same way.
  return it == Names().end() ? "Unknown" : it->second;
}

std::string SystemLanguageName() { return SystemLanguageNameOf(DeviceServices::CultureName()); }
