/*
 * Pins down how the CSV reader splits text into rows and fields, odd cases included. Read gives
 * plain rows, ParseLine takes one row and moves a position on, and ReadLines also reports the line
 * a row starts on and whether its quotes closed. An unclosed quote takes the rest of the text in
 * Read, while ReadLines gives up that row alone.
 */
#include "engine/Csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

struct CsvCase {
  const char* name;
  std::string text;
  Rows rows;
};
// gtest finds this function by its name and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const CsvCase& c, std::ostream* os) { *os << c.name; }

class EngineCsvRead : public ::testing::TestWithParam<CsvCase> {};

TEST_P(EngineCsvRead, ReadsRows) {
  EXPECT_EQ(engine::csv::Read(GetParam().text, ','), GetParam().rows);
}

// A separator at the very end of the text adds no field, but one before a line break adds an empty
// one. Likewise an empty text has no rows, while a lone line break is one row with one empty
// field.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineCsvRead,
    ::testing::Values(
        CsvCase{"TwoRows", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        CsvCase{"CrLfLineEnds", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        CsvCase{"TrailingSeparatorAtEnd", "a,b,", {{"a", "b"}}},
        CsvCase{"TrailingSeparatorThenLf", "a,b,\n", {{"a", "b", ""}}},
        CsvCase{"EmptyLine", "\n", {{""}}},
        CsvCase{"EmptyText", "", {}},
        CsvCase{"QuotedSeparatorAndLineBreak", "\"x,\ny\",z", {{"x,\ny", "z"}}},
        CsvCase{"DoubledQuoteInsideQuotes", "\"a\"\"b\"", {{"a\"b"}}},
        CsvCase{"ThreeQuotesCloseAfterOneQuote", "\"a\"\"\"", {{"a\""}}},
        CsvCase{"EmptyQuotedFieldIsOneQuote", "\"\",x", {{"\"", "x"}}},
        CsvCase{"QuoteInTheMiddleStartsQuoting", "ab\"c,d\"", {{"ab\"c,d\""}}},
        CsvCase{"UnclosedQuoteTakesTheRest", "a,\"b\nc,d", {{"a", "\"b\nc,d"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EngineCsv, ParseLineMovesPastTheRow) {
  std::string text = "a,b\nc";
  size_t pos = 0;
  EXPECT_EQ(engine::csv::ParseLine(text, pos, ','), (std::vector<std::string>{"a", "b"}));
  // "a,b" and its line break are 4 characters, so the position now stands on c.
  EXPECT_EQ(pos, 4u);
  EXPECT_EQ(engine::csv::ParseLine(text, pos, ','), (std::vector<std::string>{"c"}));
  EXPECT_EQ(pos, text.size());
}

// A row whose quotes close is kept whole; one whose quote never closes, or
// closes mid-field, is given up alone. Cells that begin or end with two quote
// characters (written """"" by a spreadsheet) close normally.
TEST(EngineCsv, ReadLinesKeepsWellQuotedRowsOnly) {
  struct Case {
    std::string text;
    std::vector<std::string> first;  // empty: the first row is unterminated
  };
  // In the first case five quotes follow x: two doubled pairs give two quote characters, and the
  // fifth closes the cell.
  const Case cases[] = {
      {"a,\"x\"\"\"\"\"\nb", {"a", "x\"\""}},
      {"a,\"\"\"\"\"hi\"\nb", {"a", "\"\"hi"}},
      {"a,\"say \"\"hi\"\"\"\nb", {"a", "say \"hi\""}},
      {"a,\"one\ntwo\"\nb", {"a", "one\ntwo"}},
      {"a,\"mid\"dle\nb", {}},
      {"a,\"open\nb", {}},
  };
  for (const Case& c : cases) {
    const auto rows = engine::csv::ReadLines(c.text, ',');
    ASSERT_EQ(rows.size(), 2u) << c.text;
    EXPECT_EQ(rows[0].unterminated, c.first.empty()) << c.text;
    EXPECT_EQ(rows[0].fields, c.first) << c.text;
    EXPECT_EQ(rows[1].fields, (std::vector<std::string>{"b"})) << c.text;
    EXPECT_EQ(rows[1].line, static_cast<size_t>(std::count(c.text.begin(), c.text.end(), '\n')) + 1) << c.text;
  }
}

TEST(EngineCsv, OtherSeparator) {
  EXPECT_EQ(engine::csv::Read("a;b,c\n", ';'), (Rows{{"a", "b,c"}}));
}

}  // namespace
