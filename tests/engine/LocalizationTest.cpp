/*
 * Loads CSV term tables into Localization and checks lookup, language changes, error reports and
 * replacement of the shared instance. The header row names the languages, and each later row gives
 * a key and one text per language. A bad header rejects the whole load and keeps the earlier
 * terms, while a bad row is logged and the remaining rows still load. Where messages matter, a
 * LogCapture is created before the load so that it sees them.
 */
#include "engine/Localization.h"

#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace {

// Begins with a UTF-8 byte order mark, which the loader has to skip or the first column would not
// read as Key. The multi row holds a comma and a line break inside quotes, so it is one row over
// two lines.
const char* kTerms =
    "\xEF\xBB\xBFKey,English,German,Chinese (Traditional)\n"
    "txt_ok,OK,OK,確定\n"
    "multi,\"Line one,\nline two\",Zeile,\n"
    "only_en,Hello,,\n";

TEST(EngineLocalization, LoadsLanguagesAndTerms) {
  engine::Localization loc;
  std::string error;
  ASSERT_TRUE(loc.LoadCsvText(kTerms, &error)) << error;
  EXPECT_EQ(loc.Languages(), (std::vector<std::string>{"English", "German", "Chinese (Traditional)"}));
  // No language was chosen, so the first language column is current, and GetTranslation without a
  // language reads from it.
  EXPECT_EQ(loc.CurrentLanguage(), "English");
  EXPECT_EQ(loc.TermCount(), 3u);
  EXPECT_EQ(loc.GetTranslation("multi"), "Line one,\nline two");
  EXPECT_EQ(loc.GetTranslation("txt_ok", "Chinese (Traditional)"), "確定");
  // Empty columns are empty texts.
  EXPECT_EQ(loc.GetTranslation("only_en", "German"), "");
  EXPECT_EQ(loc.GetTranslation("multi", "Chinese (Traditional)"), "");
  // An unknown key or language gives nullopt, which callers can tell apart from a term whose text
  // is empty.
  EXPECT_EQ(loc.GetTranslation("missing"), std::nullopt);
  EXPECT_EQ(loc.GetTranslation("txt_ok", "Klingon"), std::nullopt);
}

TEST(EngineLocalization, LanguageChangeTellsListenersOnlyOnChange) {
  engine::Localization loc;
  ASSERT_TRUE(loc.LoadCsvText(kTerms));
  int calls = 0;
  int id = loc.AddLanguageChangeListener([&] { ++calls; });
  EXPECT_TRUE(loc.SetCurrentLanguage("German"));
  EXPECT_EQ(loc.GetTranslation("multi"), "Zeile");
  // True means the language is available, not that it changed: choosing the current one succeeds
  // without calling the listener.
  EXPECT_TRUE(loc.SetCurrentLanguage("German"));
  EXPECT_EQ(calls, 1);
  // Names must match exactly: neither another case nor the start of a longer name is accepted, and
  // a refusal leaves the current language alone.
  EXPECT_FALSE(loc.SetCurrentLanguage("german"));
  EXPECT_FALSE(loc.SetCurrentLanguage("Chinese"));
  EXPECT_EQ(loc.CurrentLanguage(), "German");
  loc.RemoveLanguageChangeListener(id);
  EXPECT_TRUE(loc.SetCurrentLanguage("English"));
  EXPECT_EQ(calls, 1);
}

TEST(EngineLocalization, ListenerMayRemoveItselfWhileCalled) {
  engine::Localization loc;
  ASSERT_TRUE(loc.LoadCsvText(kTerms));
  int id = 0, calls = 0;
  // The lambda reads id by reference, since the value is assigned only after registration returns.
  // The second language change shows that the removal took effect.
  id = loc.AddLanguageChangeListener([&] {
    ++calls;
    loc.RemoveLanguageChangeListener(id);
  });
  loc.SetCurrentLanguage("German");
  loc.SetCurrentLanguage("English");
  EXPECT_EQ(calls, 1);
}

struct BadCase {
  const char* text;
  // A fragment that the error message must contain, not the whole message.
  const char* why;
};

TEST(EngineLocalization, MalformedHeaderKeepsEarlierTerms) {
  // Columns are counted from 1 with Key as the first, so in "Key,English,," the first unnamed one
  // is column 3.
  for (const auto& c : {BadCase{"", "no header row"}, BadCase{"Name,English\n", "Key"},
                        BadCase{"Key\nx\n", "names no language"}, BadCase{"Key,English,,\n", "column 3"},
                        BadCase{"Key,English,English\n", "twice"}}) {
    engine::Localization loc;
    // A good table goes in first, so the check on txt_ok below shows that the failed load did not
    // clear it.
    ASSERT_TRUE(loc.LoadCsvText(kTerms));
    std::string error;
    EXPECT_FALSE(loc.LoadCsvText(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
    EXPECT_EQ(loc.GetTranslation("txt_ok"), "OK");
  }
}

TEST(EngineLocalization, BadRowsAreReportedWithFileAndLineAndTheOthersLoad) {
  const char* text =
      "Key,English,German\n"
      "first,One,Eins\n"
      "short,Only\n"
      "broken,\"never closed,Kaputt\n"
      "after,After,Danach\n"
      "multi,\"two\nlines\",Zwei\n"
      "last,Last,Letzte\n";
  engine::LogCapture log;
  engine::Localization loc;
  std::string error;
  // The load still succeeds, because the header is sound and bad rows are only reported.
  ASSERT_TRUE(loc.LoadCsvText(text, &error, "localization/Test.csv")) << error;
  EXPECT_TRUE(log.Contains("localization/Test.csv:4: a quote is not closed")) << log.All();
  EXPECT_TRUE(log.Contains("localization/Test.csv:3: key \"short\" has 2 of 3 columns")) << log.All();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u) << log.All();
  EXPECT_EQ(loc.GetTranslation("first", "German"), "Eins");
  // A short row is reported but keeps the columns it has, whereas the row with the unclosed quote
  // is dropped.
  EXPECT_EQ(loc.GetTranslation("short"), "Only");
  EXPECT_EQ(loc.GetTranslation("broken"), std::nullopt);
  EXPECT_EQ(loc.GetTranslation("after", "German"), "Danach");
  EXPECT_EQ(loc.GetTranslation("multi"), "two\nlines");
  EXPECT_EQ(loc.GetTranslation("last", "German"), "Letzte");
}

TEST(EngineLocalization, MissingFileIsLoggedAndLeavesNoTerms) {
  engine::LogCapture log;
  engine::Localization loc;
  EXPECT_FALSE(loc.LoadCsvFile("/nonexistent/Localization.csv"));
  EXPECT_TRUE(log.Contains("/nonexistent/Localization.csv"));
  EXPECT_EQ(loc.GetTranslation("txt_ok"), std::nullopt);
}

TEST(EngineLocalization, ShippedTermsLoad) {
  engine::LogCapture log;
  engine::Localization loc;
  ASSERT_TRUE(loc.LoadCsvFile(engine::Localization::DefaultCsvPath())) << log.All();
  EXPECT_EQ(log.Lines().size(), 0u) << log.All();
  EXPECT_EQ(loc.Languages().front(), "English");
  EXPECT_TRUE(loc.HasLanguage("Chinese (Traditional)"));
  EXPECT_TRUE(loc.HasLanguage("German"));
  // Every shipped term has a text in every language.
  for (const auto& lang : loc.Languages())
    for (const char* key : {"txt_ok", "txt_free", "Day_txt", "desc_no_internet"})
      EXPECT_FALSE(loc.GetTranslation(key, lang).value_or("").empty()) << key << " in " << lang;
}

TEST(EngineLocalization, LoadsFromTheAssetRoot) {
  engine::Localization loc;
  ASSERT_TRUE(loc.LoadFromAssets(engine::Assets()));
  EXPECT_EQ(loc.GetTranslation("txt_ok"), "OK");
  // Created after the successful load, so what it captures comes from the failing one.
  engine::LogCapture log;
  engine::Localization none;
  EXPECT_FALSE(none.LoadFromAssets(engine::Assets("/nonexistent-assets")));
  EXPECT_TRUE(log.Contains("Localization.csv")) << log.All();
}

TEST(EngineLocalization, GameInstanceCanBeReplaced) {
  auto mine = std::make_shared<engine::Localization>();
  ASSERT_TRUE(mine->LoadCsvText("Key,English\nk,v\n"));
  // The instance is shared by the whole test process, so the previous one is kept and put back at
  // the end. The check in between is an EXPECT, which does not leave the test before that happens.
  auto previous = engine::Localization::Set(mine);
  EXPECT_EQ(engine::Localization::Get().GetTranslation("k"), "v");
  engine::Localization::Set(previous);
}

}  // namespace
