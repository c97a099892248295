#pragma once
// The localization service: translated terms by key, the list of languages,
// the current language and listeners told when it changes.
//
// Terms come from a CSV file (see engine/Csv.h for quoting): a header row
// "Key,<language>,<language>,..." and then one row per key with the term's
// text in each language's column. Every language of the header is offered.
// The game's instance loads localization/Localization.csv under the asset root
// (the runtime's, when one runs) on first use. It also remembers the chosen
// language between runs: each change is written to the current runtime's
// preference store under kRememberedLanguageKey, and the instance takes that
// language back when it is made (when still offered).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Assets;

class Localization {
 public:
  using Listener = std::function<void()>;
  static constexpr const char* kRememberedLanguageKey = "localization_language";

  // Replaces all terms and languages with those of `text`. On a malformed
  // header nothing is kept, false is returned and `error` says why. A row
  // whose quote is never closed is skipped, and a row with fewer columns than
  // the header keeps empty texts; both are logged with `source` and the line,
  // and the other rows load. The current language becomes the first one
  // offered, unless it is still offered.
  bool LoadCsvText(std::string_view text, std::string* error = nullptr, std::string_view source = {});
  // As above from a file; failures are logged as errors naming the file.
  bool LoadCsvFile(const std::string& path);
  // The shipped terms, localization/Localization.csv under the asset root.
  bool LoadFromAssets(const Assets& assets);
  static constexpr const char* kShippedCsv = "localization/Localization.csv";

  const std::vector<std::string>& Languages() const { return languages_; }
  bool HasLanguage(std::string_view name) const;
  // Empty when no language is loaded.
  const std::string& CurrentLanguage() const { return current_; }
  // Makes `name` (exactly as offered) current and tells the listeners when it
  // changed; false, with nothing changed, when it is not offered.
  bool SetCurrentLanguage(std::string_view name);

  // The term's text in the current language, or in `language`; nullopt when
  // the key or the language is unknown. An empty text is returned as it is.
  std::optional<std::string> GetTranslation(std::string_view key) const;
  std::optional<std::string> GetTranslation(std::string_view key, std::string_view language) const;
  size_t TermCount() const { return terms_.size(); }
  // Every key, in order.
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, texts] : terms_) keys.push_back(key);
    return keys;
  }

  // Listeners run in the order they were added; the id removes one.
  int AddLanguageChangeListener(Listener listener);
  void RemoveLanguageChangeListener(int id);

  // The game's instance, a service of the current runtime. Set() replaces it
  // (nullptr: a fresh default instance that loads the shipped file again);
  // returns the previous one.
  static Localization& Get();
  static std::shared_ptr<Localization> Set(std::shared_ptr<Localization> instance);
  // The shipped terms' file under Assets::ResolveRoot().
  static std::string DefaultCsvPath();

 private:
  std::vector<std::string> languages_;
  std::map<std::string, std::vector<std::string>, std::less<>> terms_;
  std::string current_;
  bool remember_ = false;  // the game's instance: keeps the choice in the store
  std::vector<std::pair<int, Listener>> listeners_;
  int nextListenerId_ = 1;
};

}  // namespace engine
