#include "engine/Csv.h"

namespace engine::csv {

namespace {

std::string WithoutCarriageReturns(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text)
    if (c != '\r') clean.push_back(c);
  return clean;
}

// At a quote inside quotes, `i`: a doubled quote is one quote of the field, a
// tripled one a quote that also closes, a single one closes. Returns the
// index of the run's last quote; `quoted` is false when the quoting closed.
size_t QuoteInQuotes(std::string_view text, size_t i, bool& quoted) {
  const size_t n = text.size();
  const bool next = i + 1 < n && text[i + 1] == '"';
  const bool third = next && i + 2 < n && text[i + 2] == '"';
  if (third) {
    quoted = false;
    return i + 2;
  }
  if (next) return i + 1;
  quoted = false;
  return i;
}

// Whether the quotes of one row's text close, each closing quote followed by
// the separator, a line feed or the end. Inside quotes a pair of quotes is one
// quote and a single quote closes: the quoting of ParseLine, whose shortcut
// for three quotes ends in the same state but is not a closing quote when
// more quotes follow ("x""""" is the field x"").
bool WellQuoted(std::string_view row, char separator) {
  const size_t n = row.size();
  auto closesField = [&](size_t after) { return after >= n || row[after] == separator || row[after] == '\n'; };
  bool quoted = false;
  for (size_t i = 0; i < n; ++i) {
    const char c = row[i];
    if (!quoted) {
      if (c == '"') quoted = true;
      continue;
    }
    if (c != '"') continue;
    if (i + 1 < n && row[i + 1] == '"') {
      i += 1;
    } else {
      quoted = false;
      if (!closesField(i + 1)) return false;
    }
  }
  return !quoted;
}

}  // namespace

std::vector<Row> Read(std::string_view text, char separator) {
  const std::string clean = WithoutCarriageReturns(text);
  std::vector<Row> rows;
  size_t pos = 0;
  while (pos < clean.size()) rows.push_back(ParseLine(clean, pos, separator));
  return rows;
}

std::vector<LineRow> ReadLines(std::string_view text, char separator) {
  const std::string clean = WithoutCarriageReturns(text);
  std::vector<LineRow> rows;
  size_t pos = 0;
  size_t line = 1;
  while (pos < clean.size()) {
    const size_t start = pos;
    LineRow row;
    row.line = line;
    row.fields = ParseLine(clean, pos, separator);
    // A quote that never closes, or closes in the middle of a field, took
    // the following lines with it: only this row's first line is given up.
    if (!WellQuoted(std::string_view(clean).substr(start, pos - start), separator)) {
      row.unterminated = true;
      row.fields.clear();
      const size_t eol = clean.find('\n', start);
      pos = eol == std::string::npos ? clean.size() : eol + 1;
    }
    for (size_t i = start; i < pos; ++i)
      if (clean[i] == '\n') ++line;
    rows.push_back(std::move(row));
  }
  return rows;
}

Row ParseLine(std::string_view line, size_t& start, char separator) {
  Row row;
  const size_t n = line.size();
  size_t wordStart = start;
  bool quoted = false;
  while (start < n) {
    const char c = line[start];
    if (quoted) {
      if (c == '"') start = QuoteInQuotes(line, start, quoted);
    } else if (c == '\n' || c == separator) {
      AddToken(row, line, start, wordStart);
      if (c == '\n') {
        ++start;
        return row;
      }
    } else if (c == '"') {
      quoted = true;
    }
    ++start;
  }
  if (start > wordStart) AddToken(row, line, start, wordStart);
  return row;
}

void AddToken(Row& row, std::string_view line, size_t end, size_t& wordStart) {
  std::string_view raw = line.substr(wordStart, end > wordStart ? end - wordStart : 0);
  wordStart = end + 1;
  std::string field;
  field.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    field.push_back(raw[i]);
    if (raw[i] == '"' && i + 1 < raw.size() && raw[i + 1] == '"') ++i;
  }
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
    field = field.substr(1, field.size() - 2);
  row.push_back(std::move(field));
}

}  // namespace engine::csv
