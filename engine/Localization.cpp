/*
 * Loads a CSV table of translated texts, answers lookups by key and language, and tells listeners
 * when the current language changes. Both file loaders read the whole text and hand it to
 * LoadCsvText, which builds new tables in locals and replaces the members only after the header
 * has passed. Each term holds one text per language, in the order of languages_, so a language's
 * position there is also its index into the texts. Get builds the shared instance on first use,
 * restores the saved language and registers it with the current Services.
 */
#include "engine/Localization.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/Assets.h"
#include "engine/Csv.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Runtime.h"
#include "engine/Services.h"

namespace engine {

namespace {
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The result is a view into s, so it lasts only as long as the text behind s. Text of blanks alone
// gives an empty view.
std::string_view TrimAscii(std::string_view s) {
  const char* blanks = " \t\n\r\f\v";
  size_t b = s.find_first_not_of(blanks);
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(blanks);
  return s.substr(b, e - b + 1);
}
}  // namespace

bool Localization::LoadCsvText(std::string_view text, std::string* error, std::string_view source) {
  // A byte order mark left in place would become part of the first header cell, which would then
  // not equal "Key".
  if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
  auto lines = csv::ReadLines(text, ',');
  const std::string where = std::string(source.empty() ? std::string_view("text") : source) + ":";
  if (!lines.empty() && lines.front().unterminated)
    Log::Error("Localization: " + where + "1: the header row has a quote that is not closed");
  // rows[r] and lines[r] describe the same record. Only the fields are moved out, so the line
  // number and the unterminated flag can still be read from lines below.
  std::vector<csv::Row> rows;
  rows.reserve(lines.size());
  for (auto& l : lines) rows.push_back(std::move(l.fields));
  // Every use of this comes before the members are assigned, so a failed load leaves the earlier
  // terms, languages and current language in place.
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (rows.empty()) return fail("no header row");
  const auto& header = rows.front();
  if (header.empty() || TrimAscii(header[0]) != "Key") return fail("the first header column must be \"Key\"");
  std::vector<std::string> languages;
  for (size_t c = 1; c < header.size(); ++c) {
    std::string name(TrimAscii(header[c]));
    if (name.empty()) return fail("header column " + std::to_string(c + 1) + " names no language");
    if (std::find(languages.begin(), languages.end(), name) != languages.end())
      return fail("language \"" + name + "\" appears twice in the header");
    languages.push_back(std::move(name));
  }
  if (languages.empty()) return fail("the header names no language");

  std::map<std::string, std::vector<std::string>, std::less<>> terms;
  for (size_t r = 1; r < rows.size(); ++r) {
    auto& row = rows[r];
    const std::string at = where + std::to_string(lines[r].line);
    if (lines[r].unterminated) {
      Log::Error("Localization: " + at + ": a quote is not closed; the row is skipped");
      continue;
    }
    // A row with a blank key is passed over without a log line, which lets blank lines separate
    // groups of terms.
    if (row.empty() || TrimAscii(row[0]).empty()) continue;
    std::string key(TrimAscii(row[0]));
    if (row.size() < languages.size() + 1)
      Log::Error("Localization: " + at + ": key \"" + key + "\" has " + std::to_string(row.size()) + " of " +
                 std::to_string(languages.size() + 1) + " columns; the missing texts are empty");
    std::vector<std::string> texts(languages.size());
    // Column 0 is the key, so texts are shifted by one. With the header "Key,A,B", the row "k,x"
    // gives {"x", ""}, and in "k,x,y,z" the z is ignored. Texts are not trimmed, unlike keys and
    // language names.
    for (size_t c = 0; c < languages.size() && c + 1 < row.size(); ++c) texts[c] = std::move(row[c + 1]);
    if (terms.count(key)) Log::Warning("Localization: key \"" + key + "\" appears twice; the later row is kept");
    terms[key] = std::move(texts);
  }

  languages_ = std::move(languages);
  terms_ = std::move(terms);
  std::string previous = current_;
  // Listeners run only if a language was current before and is no longer offered. The first load
  // is therefore silent, and so is a reload that keeps the language, even though its texts may
  // differ. This switch is not written to the preference store.
  if (!HasLanguage(current_)) current_ = languages_.front();
  if (current_ != previous && !previous.empty()) {
    auto listeners = listeners_;
    for (auto& [id, l] : listeners)
      if (l) l();
  }
  return true;
}

bool Localization::LoadCsvFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("Localization: cannot read " + path);
    return false;
  }
  std::ostringstream buf;
  buf << in.rdbuf();
  std::string error;
  if (!LoadCsvText(buf.str(), &error, path)) {
    Log::Error("Localization: " + path + ": " + error);
    return false;
  }
  return true;
}

bool Localization::HasLanguage(std::string_view name) const {
  return std::find(languages_.begin(), languages_.end(), name) != languages_.end();
}

bool Localization::SetCurrentLanguage(std::string_view name) {
  if (!HasLanguage(name)) return false;
  if (current_ == name) return true;
  // Changed before the listeners run, so a listener that looks up a text already gets the new
  // language.
  current_ = std::string(name);
  if (remember_)
    if (Runtime* rt = Runtime::CurrentOrNull()) rt->prefs().Set(kRememberedLanguageKey, current_);
  // A copy, so a listener may add or remove listeners.
  auto listeners = listeners_;
  // Since the loop walks the copy, a listener removed by an earlier one is still called this time,
  // and one added now waits for the next change.
  for (auto& [id, l] : listeners)
    if (l) l();
  return true;
}

std::optional<std::string> Localization::GetTranslation(std::string_view key) const {
  return GetTranslation(key, current_);
}

std::optional<std::string> Localization::GetTranslation(std::string_view key, std::string_view language) const {
  auto lang = std::find(languages_.begin(), languages_.end(), language);
  if (lang == languages_.end()) return std::nullopt;
  auto it = terms_.find(key);
  if (it == terms_.end()) return std::nullopt;
  // LoadCsvText sizes every term's texts to the language count, so this index is within range even
  // for a row that was short.
  return it->second[static_cast<size_t>(lang - languages_.begin())];
}

int Localization::AddLanguageChangeListener(Listener listener) {
  int id = nextListenerId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

// An id that is not registered changes nothing. Ids are not reused, so an old one cannot remove a
// newer listener.
void Localization::RemoveLanguageChangeListener(int id) {
  std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
}

bool Localization::LoadFromAssets(const Assets& assets) {
  auto text = assets.ReadText(kShippedCsv);
  if (!text) {
    Log::Error("Localization: " + text.Error());
    return false;
  }
  std::string error;
  if (!LoadCsvText(text.Value(), &error, kShippedCsv)) {
    Log::Error("Localization: " + std::string(kShippedCsv) + ": " + error);
    return false;
  }
  return true;
}

// If loading fails, the instance is still registered, without terms, so later calls return it and
// do not read the file again.
Localization& Localization::Get() {
  Services& services = Services::Current();
  if (Localization* found = services.Find<Localization>()) return *found;
  auto made = std::make_shared<Localization>();
  Runtime* rt = Runtime::CurrentOrNull();
  if (rt) made->LoadFromAssets(rt->assets());
  else made->LoadFromAssets(Assets());
  made->remember_ = true;
  // Needs the languages loaded first, since a saved name that is no longer offered is ignored.
  // Assigning current_ directly avoids writing the same value back to the store.
  if (rt)
    if (auto saved = rt->prefs().Get(kRememberedLanguageKey); saved && made->HasLanguage(*saved))
      made->current_ = *saved;
  services.Set<Localization>(made);
  return *made;
}

// remember_ is set only in Get, so an instance built elsewhere and passed in here does not save
// its language changes.
std::shared_ptr<Localization> Localization::Set(std::shared_ptr<Localization> instance) {
  Services& services = Services::Current();
  auto old = services.FindShared<Localization>();
  services.Set<Localization>(std::move(instance));
  return old;
}

std::string Localization::DefaultCsvPath() { return (Assets::ResolveRoot() / kShippedCsv).string(); }

}  // namespace engine
