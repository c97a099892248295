// The CSV reader (engine/Csv.h), the localization table read from it, and the
// translation tools' text forms (core/CSVReader.h). The first byte picks:
//   0  the rest is CSV text: rows and lines agree, and the localization table
//      either loads or says why;
//   1  the rest is CSV text with ';', tab or '|' as the separator (bits 2-3);
//   2  the rest is a table (cells split by 0x1F, rows by 0x1E): written as a
//      spreadsheet export writes it, it reads back as the same rows;
//   3  the rest is a term file and the bracket-separated form.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/CSVReader.h"
#include "engine/Csv.h"
#include "engine/Localization.h"
#include "tests/fuzz/FuzzTargets.h"

namespace {

std::string Show(const std::vector<engine::csv::Row>& rows) {
  std::string out;
  for (const auto& row : rows) {
    out += "[";
    for (const auto& field : row) out += "<" + field + ">";
    out += "]\n";
  }
  return out;
}

void CheckRows(std::string_view text, char separator) {
  const std::vector<engine::csv::Row> rows = engine::csv::Read(text, separator);
  const std::vector<engine::csv::LineRow> lines = engine::csv::ReadLines(text, separator);
  const size_t lineFeeds = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  size_t previous = 0;
  size_t bytes = 0;
  bool anyUnterminated = false;
  std::vector<engine::csv::Row> whole;
  for (const engine::csv::LineRow& row : lines) {
    FUZZ_CHECK(row.line > previous && row.line <= lineFeeds + 1, "a row's line is out of order or past the text");
    previous = row.line;
    if (row.unterminated) {
      FUZZ_CHECK(row.fields.empty(), "an unterminated row holds fields");
      anyUnterminated = true;
      continue;
    }
    FUZZ_CHECK(!row.fields.empty(), "a row without a field");
    for (const std::string& field : row.fields) {
      bytes += field.size();
      FUZZ_CHECK(field.find('\r') == std::string::npos, "a field holds a CR");
    }
    whole.push_back(row.fields);
  }
  FUZZ_CHECK(bytes <= text.size(), "the fields hold more bytes than the text");
  if (!anyUnterminated) FUZZ_CHECK(whole == rows, "the rows read by line differ from the rows\n" + Show(whole) + "--\n" + Show(rows));
}

void CheckLocalization(std::string_view text) {
  engine::Localization table;
  std::string error;
  if (!table.LoadCsvText(text, &error, "fuzz.csv")) {
    FUZZ_CHECK(!error.empty(), "the table was refused without a reason");
    FUZZ_CHECK(table.Languages().empty() && table.TermCount() == 0, "a refused table kept terms or languages");
    return;
  }
  FUZZ_CHECK(error.empty(), "the table loaded and gave a reason");
  FUZZ_CHECK(!table.Languages().empty(), "a table without a language loaded");
  FUZZ_CHECK(table.HasLanguage(table.CurrentLanguage()), "the current language is not offered");
  for (const std::string& key : table.Keys()) {
    FUZZ_CHECK(!key.empty(), "an empty key");
    for (const std::string& language : table.Languages())
      FUZZ_CHECK(table.GetTranslation(key, language).has_value(), "a key without a text in an offered language");
  }
  FUZZ_CHECK(table.SetCurrentLanguage(table.Languages().back()), "an offered language cannot be chosen");
}

// Cells need quotes when they hold a quote, the separator or a line feed.
std::string Written(const std::vector<engine::csv::Row>& rows, char separator) {
  std::string out;
  for (const auto& row : rows) {
    for (size_t c = 0; c < row.size(); ++c) {
      if (c) out += separator;
      const std::string& cell = row[c];
      if (cell.find_first_of(std::string("\"\n") + separator) == std::string::npos) {
        out += cell;
        continue;
      }
      out += '"';
      for (char ch : cell) {
        if (ch == '"') out += '"';
        out += ch;
      }
      out += '"';
    }
    out += '\n';
  }
  return out;
}

void CheckWrittenTable(std::string_view input) {
  std::vector<engine::csv::Row> rows(1);
  rows.back().emplace_back();
  for (char c : input) {
    if (c == '\x1E') {
      rows.emplace_back(1);
    } else if (c == '\x1F') {
      rows.back().emplace_back();
    } else if (c != '\r') {  // the reader drops every CR
      rows.back().back() += c;
    }
  }
  const std::string text = Written(rows, ',');
  // A cell of quote characters only is the one the reader's rule (pairs to
  // one quote first, then the wrapping quotes off) reads as one quote fewer:
  // written """" (one quote) it reads as empty, and "" as one quote.
  for (auto& row : rows)
    for (std::string& cell : row)
      if (!cell.empty() && cell.find_first_not_of('"') == std::string::npos) cell.pop_back();
  const std::vector<engine::csv::LineRow> lines = engine::csv::ReadLines(text, ',');
  std::vector<engine::csv::Row> read;
  for (const auto& row : lines) {
    FUZZ_CHECK(!row.unterminated, "a written row reads as unterminated\n" + text);
    read.push_back(row.fields);
  }
  FUZZ_CHECK(read == rows, "a written table reads as another\n" + text + "--\n" + Show(read));
  FUZZ_CHECK(engine::csv::Read(text, ',') == rows, "a written table reads as another\n" + text);
}

void CheckTermFiles(std::string_view text) {
  for (const auto& [key, value] : CSVReader::ReadTextAsset(text)) {
    FUZZ_CHECK(!value.empty(), "a term without a text");
    FUZZ_CHECK(std::count(key.begin(), key.end(), '/') <= 1, "a term's key keeps more than one slash");
  }
  const auto rows = CSVReader::ReadI2CSV(text);
  FUZZ_CHECK(!rows.empty(), "the bracket form gave no row");
  if (text.find("<\\n>") == std::string_view::npos) {
    std::string crlf;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' || text[i] == '\n') {
        crlf += "\r\n";
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      } else {
        crlf += text[i];
      }
    }
    FUZZ_CHECK(CSVReader::DecodeString(CSVReader::EncodeString(text)) == crlf,
               "line breaks do not encode and decode back");
  }
}

}  // namespace

void fuzz::Csv(const uint8_t* data, size_t size) {
  Setup();
  if (size == 0) return;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] & 3) {
    case 0:
      CheckRows(text, ',');
      CheckLocalization(text);
      break;
    case 1: {
      static constexpr char kSeparators[] = {';', '\t', '|', ';'};
      CheckRows(text, kSeparators[(data[0] >> 2) & 3]);
      break;
    }
    case 2: CheckWrittenTable(text); break;
    default: CheckTermFiles(text); break;
  }
}
