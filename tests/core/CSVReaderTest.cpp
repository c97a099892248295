/*
 * Feeds short literal texts to the CSV reader and compares whole results, so each rule about
 * quotes, line ends and empty cells is pinned by one small input. The same reader also handles a
 * bracket-marked table form and "key = value" term lines, which are tested first line by line and
 * then as a whole map. File reading goes through a temporary file written in binary mode, so the
 * bytes reach the reader unchanged. The last test takes a localization record to JSON text and
 * back.
 */
#include "core/CSVReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "core/DataLocalize.h"
#include "engine/JsonFwd.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(CSVReader, ReadCsvCases) {
  EXPECT_EQ(CSVReader::ReadCSV("a,b\nc,d", ','), (Rows{{"a", "b"}, {"c", "d"}}));
  EXPECT_EQ(CSVReader::ReadCSV("a,b\r\nc,d", ','), (Rows{{"a", "b"}, {"c", "d"}}));
  // An empty last cell is dropped at the end of the text but kept before a newline, as this case
  // and the next show.
  EXPECT_EQ(CSVReader::ReadCSV("a,b,", ','), (Rows{{"a", "b"}}));
  EXPECT_EQ(CSVReader::ReadCSV("a,b,\n", ','), (Rows{{"a", "b", ""}}));
  EXPECT_EQ(CSVReader::ReadCSV("\n", ','), (Rows{{""}}));
  // Quotes protect both the separator and the line break, and the CRLF inside the cell comes back
  // as a plain LF.
  EXPECT_EQ(CSVReader::ReadCSV("\"x,\r\ny\",z", ','), (Rows{{"x,\ny", "z"}}));
  // A doubled quote reads as one quote. A cell made of just two quotes also gives one quote, not
  // an empty cell.
  EXPECT_EQ(CSVReader::ReadCSV("\"a\"\"b\",\"a\"\"\",\"\"", ','), (Rows{{"a\"b", "a\"", "\""}}));
  // A quote in mid-cell still shields the comma, but stays in the text because the cell does not
  // begin with it.
  EXPECT_EQ(CSVReader::ReadCSV("ab\"c,d\"", ','), (Rows{{"ab\"c,d\""}}));
}

TEST(CSVReader, ParseLineAndToken) {
  std::string text = "k,\"v\"\nnext";
  int pos = 0;
  EXPECT_EQ(CSVReader::ParseCSVline(text, pos, ','), (std::vector<std::string>{"k", "v"}));
  // The newline sits at index 5, so the position is left on the first character of the next line.
  EXPECT_EQ(pos, 6);
  std::vector<std::string> list;
  int start = 0;
  // Index 6 is the separator, one past the closing quote; start then moves beyond it to 7.
  CSVReader::AddCSVtoken(list, "\"q\"\"x\"|rest", 6, start);
  EXPECT_EQ(list, std::vector<std::string>{"q\"x"});
  EXPECT_EQ(start, 7);
}

TEST(CSVReader, BracketForm) {
  EXPECT_EQ(CSVReader::ReadI2CSV("x[*]y[ln]z"), (Rows{{"x", "y"}, {"z"}}));
  // A closing [ln] opens a further row holding one empty cell.
  EXPECT_EQ(CSVReader::ReadI2CSV("a[ln]"), (Rows{{"a"}, {""}}));
  EXPECT_EQ(CSVReader::ReadI2CSV("[*] b [*]"), (Rows{{"", " b ", ""}}));
}

struct LineCase {
  const char* line;
  bool ok;
  const char* key;
  const char* value;
  const char* comment;
  const char* termType;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class CSVReaderTermLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(CSVReaderTermLine, ReadsOneLine) {
  const auto& c = GetParam();
  // Filled with "x" so that an output left untouched shows up, even when the line is refused.
  std::string key = "x", value = "x", category = "x", comment = "x", termType = "x";
  EXPECT_EQ(CSVReader::TextAsset_ReadLine(c.line, key, value, category, comment, termType), c.ok) << c.line;
  EXPECT_EQ(key, c.key);
  EXPECT_EQ(value, c.value);
  EXPECT_EQ(comment, c.comment);
  EXPECT_EQ(termType, c.termType);
  EXPECT_EQ(category, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CSVReaderTermLine,
    ::testing::Values(LineCase{"[Text]Menu/Title = Start // main menu", true, "Menu/Title", "Start", "main menu", "Text"},
                      LineCase{"no equals // just a comment", false, "", "", "just a comment", ""},
                      LineCase{"key=", true, "key", "", "", ""},
                      LineCase{"a\\b\\c = v", true, "a/bc", "v", "", ""},
                      LineCase{"url = http://x // c", true, "url", "http://x", "c", ""},
                      // a value holding "//" is cut there
                      LineCase{"url = http://x", true, "url", "http:", "x", ""},
                      LineCase{"k = one<\\n>two", true, "k", "one\r\ntwo", "", ""},
                      LineCase{"[] = v", true, "[]", "v", "", ""},
                      LineCase{"[T]k = a = b", true, "k", "a = b", "", "T"}));

TEST(CSVReader, TermFileSkipsEmptyKeysAndValuesLaterLinesWin) {
  // The first "a" is overwritten, "b" has no value, "= 2" has no key and the fourth line has no
  // equals sign, which leaves two terms.
  auto terms = CSVReader::ReadTextAsset("a = 1\r\nb =\r= 2\nnothing here\na = 3 // again\nc=x<\\n>y");
  EXPECT_EQ(terms, (std::map<std::string, std::string>{{"a", "3"}, {"c", "x\r\ny"}}));
}

TEST(CSVReader, TermPath) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Backslashes count as slashes; the first slash stays and later ones are removed, so "a/b/c"
  // becomes "a/bc".
  for (auto c : {Case{"a/b/c", "a/bc"}, Case{"a\\b", "a/b"}, Case{"plain", "plain"}, Case{"/x/", "/x"},
                 Case{"a//b", "a/b"}}) {
    std::string term = c.in;
    CSVReader::ValidateFullTerm(term);
    EXPECT_EQ(term, c.out) << c.in;
  }
}

TEST(CSVReader, LineBreakMarker) {
  EXPECT_EQ(CSVReader::EncodeString("a\r\nb\rc\nd"), "a<\\n>b<\\n>c<\\n>d");
  EXPECT_EQ(CSVReader::EncodeString(""), "");
  EXPECT_EQ(CSVReader::DecodeString(""), "");
  // Decoding writes CRLF whichever break was encoded, so the original kind of line end is not
  // kept.
  for (const char* text : {"x\ry", "x\ny", "x\r\ny"})
    EXPECT_EQ(CSVReader::DecodeString(CSVReader::EncodeString(text)), "x\r\ny") << text;
}

TEST(CSVReader, ReadsFiles) {
  std::string path = ::testing::TempDir() + "csvreader_test.csv";
  {
    std::ofstream out(path, std::ios::binary);
    // The byte order mark is dropped, and both CRLF and a lone CR become LF.
    out << "\xEF\xBB\xBFkey,caf\xC3\xA9\r\nx,y\rz";
  }
  EXPECT_EQ(CSVReader::ReadCSVfile(path, TextEncoding::UTF8), "key,café\nx,y\nz");
  {
    std::ofstream out(path, std::ios::binary);
    out << "caf\xE9";
  }
  EXPECT_EQ(CSVReader::ReadCSVfile(path, TextEncoding::Latin1), "café");
  std::remove(path.c_str());
  EXPECT_THROW(CSVReader::ReadCSVfile(path, TextEncoding::UTF8), std::runtime_error);
}

TEST(DataLocalizeAsset, RoundTripsThroughJson) {
  Quelt::DataLocalize data;
  EXPECT_TRUE(data.dicLocalize.empty());
  data.localizeUrl = "https://example.invalid/sheet.csv";
  data.dicLocalize["k"] = "v";
  std::string text = engine::RecordToJsonText(data);
  EXPECT_EQ(text, R"({"localizeUrl":"https://example.invalid/sheet.csv","dicLocalize":{"k":"v"}})");
  Quelt::DataLocalize back;
  engine::RecordFromJsonText(text, back);
  EXPECT_EQ(back.dicLocalize.at("k"), "v");
}

}  // namespace
