#pragma once
// Comma- (or other-) separated text with quoting, as spreadsheet exports write
// it. A quote anywhere in a field starts quoting; inside quotes a doubled quote
// is one quote and the separator and line breaks belong to the field; a field
// wrapped in quotes loses them. CR characters are dropped before reading.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::csv {

using Row = std::vector<std::string>;

// Every row of `text`; an empty text gives no rows.
std::vector<Row> Read(std::string_view text, char separator);

// A row with the line it starts on (from 1). A quote that never closes, or
// whose closing quote is not followed by the separator or the line's end,
// makes the row `unterminated`: it holds no fields, and reading goes on with
// the line after its first, so the rows after it are kept.
struct LineRow {
  Row fields;
  size_t line = 0;
  bool unterminated = false;
};
std::vector<LineRow> ReadLines(std::string_view text, char separator);

// The row that starts at `start`; `start` ends after the row's line feed, or at
// the end of `line`.
Row ParseLine(std::string_view line, size_t& start, char separator);

// Cuts line[wordStart, end) as one field, appends it to `row` and moves
// `wordStart` past `end`.
void AddToken(Row& row, std::string_view line, size_t end, size_t& wordStart);

}  // namespace engine::csv
