/*
 * Turns translation text into terms, rows and cells. ReadTextAsset brings line ends to LF, splits
 * on them and passes the lines to TextAsset_ReadLine, which takes one line apart and uses
 * DecodeString and ValidateFullTerm on the pieces. ReadCSVfile yields text with LF ends that can
 * go on to ReadCSV, where engine::csv does the parsing. ReadI2CSV needs only plain splitting. No
 * method keeps state between calls.
 */
#include "core/CSVReader.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/Utf8.h"
#include "engine/Csv.h"

namespace {
// Four visible characters, a backslash and an n in angle brackets, so an encoded string holds no
// real line break.
constexpr std::string_view kMarker = "<\\n>";

// Scans the input once and never rescans what it inserted. The search text must not be empty: pos
// would stop advancing and the loop would not end.
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
  std::string out;
  size_t pos = 0;
  while (true) {
    size_t at = s.find(from, pos);
    if (at == std::string_view::npos) break;
    out.append(s.substr(pos, at - pos));
    out.append(to);
    pos = at + from.size();
  }
  out.append(s.substr(pos));
  return out;
}

// CR LF goes first; replacing lone CRs first would turn one CR LF into two line ends.
std::string UnifyLineEnds(std::string_view s) { return ReplaceAll(ReplaceAll(s, "\r\n", "\n"), "\r", "\n"); }

// Gives one part more than there are separators and keeps empty parts: "a\n\nb" split at "\n"
// gives "a", "" and "b", and empty text gives one empty part. The separator must not be empty.
std::vector<std::string> Split(std::string_view s, std::string_view separator) {
  std::vector<std::string> out;
  size_t pos = 0;
  while (true) {
    size_t at = s.find(separator, pos);
    if (at == std::string_view::npos) break;
    out.emplace_back(s.substr(pos, at - pos));
    pos = at + separator.size();
  }
  out.emplace_back(s.substr(pos));
  return out;
}
}  // namespace

std::map<std::string, std::string> CSVReader::ReadTextAsset(std::string_view asset) {
  std::map<std::string, std::string> terms;
  std::string text = UnifyLineEnds(utf8::ToValid(asset));
  for (const auto& line : Split(text, "\n")) {
    std::string key, value, category, comment, termType;
    // A line with an empty value is skipped, so it does not wipe out an earlier value of the same
    // key.
    if (TextAsset_ReadLine(line, key, value, category, comment, termType) && !key.empty() && !value.empty())
      terms[key] = value;
  }
  return terms;
}

bool CSVReader::TextAsset_ReadLine(std::string_view line, std::string& key, std::string& value,
                                   std::string& category, std::string& comment, std::string& termType) {
  key.clear();
  value.clear();
  category.clear();
  comment.clear();
  termType.clear();
  // The last "//" starts the comment. It is cut off before the search for "=", so an equals sign
  // inside the comment does not make the line a term.
  size_t slashes = line.rfind("//");
  if (slashes != std::string_view::npos) {
    comment = DecodeString(utf8::Trim(line.substr(slashes + 2)));
    line = line.substr(0, slashes);
  }
  // The first "=" divides the line, so a value may itself contain equals signs. On false the
  // comment may already be filled, while key and value stay empty.
  size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = std::string(utf8::Trim(line.substr(0, eq)));
  std::string raw(utf8::Trim(line.substr(eq + 1)));
  value = DecodeString(ReplaceAll(ReplaceAll(raw, "\r\n", "\n"), "\n", "\\n"));
  // "[Text]Menu/Play" has its bracket at index 5, giving type "Text" and key "Menu/Play". Without
  // a closing bracket the key stays whole.
  if (key.size() > 2 && key[0] == '[') {
    size_t close = key.find(']');
    if (close != std::string::npos) {
      termType = key.substr(1, close - 1);
      key = key.substr(close + 1);
    }
  }
  ValidateFullTerm(key);
  return true;
}

std::string CSVReader::ReadCSVfile(const std::string& Path, TextEncoding encoding) {
  std::ifstream in(Path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + Path);
  std::ostringstream buf;
  buf << in.rdbuf();
  std::string bytes = buf.str();
  std::string text;
  if (encoding == TextEncoding::Latin1) {
    // The Latin-1 byte value is the code point. The cast to unsigned keeps bytes from 0x80 up from
    // turning negative where char is signed.
    for (char c : bytes) utf8::Append(text, static_cast<unsigned char>(c));
  } else {
    std::string_view view = bytes;
    if (view.substr(0, 3) == "\xEF\xBB\xBF") view.remove_prefix(3);
    text = utf8::ToValid(view);
  }
  return UnifyLineEnds(text);
}

std::vector<std::vector<std::string>> CSVReader::ReadCSV(std::string_view Text, char Separator) {
  return engine::csv::Read(Text, Separator);
}

std::vector<std::string> CSVReader::ParseCSVline(std::string_view Line, int& iStart, char Separator) {
  size_t start = iStart < 0 ? 0 : static_cast<size_t>(iStart);
  auto row = engine::csv::ParseLine(Line, start, Separator);
  iStart = static_cast<int>(start);
  return row;
}

void CSVReader::AddCSVtoken(std::vector<std::string>& list, std::string_view Line, int iEnd, int& iWordStart) {
  // Limits the end to the line and then the word start to that end: for a line of 5 characters, 9
  // and 7 both become 5.
  size_t end = static_cast<size_t>(std::clamp(iEnd, 0, static_cast<int>(Line.size())));
  size_t wordStart = static_cast<size_t>(std::clamp(iWordStart, 0, static_cast<int>(end)));
  engine::csv::AddToken(list, Line, end, wordStart);
  iWordStart = static_cast<int>(wordStart);
}

std::vector<std::vector<std::string>> CSVReader::ReadI2CSV(std::string_view Text) {
  std::vector<std::vector<std::string>> rows;
  // There is no quoting here: "a[*]b[ln]c" gives the rows {a, b} and {c}, and a final "[ln]" adds
  // a row with one empty cell.
  for (const auto& row : Split(Text, "[ln]")) rows.push_back(Split(row, "[*]"));
  return rows;
}

void CSVReader::ValidateFullTerm(std::string& Term) {
  for (char& c : Term)
    if (c == '\\') c = '/';
  size_t first = Term.find('/');
  size_t last = Term.rfind('/');
  // Erases from the back, which leaves the index of the first slash valid. With one slash or none,
  // both searches agree and the loop does not run.
  while (first != last) {
    Term.erase(last, 1);
    last = Term.rfind('/');
  }
}

std::string CSVReader::EncodeString(std::string_view str) {
  if (str.empty()) return {};
  // CR LF is replaced first so that it yields one marker, not two.
  return ReplaceAll(ReplaceAll(ReplaceAll(str, "\r\n", kMarker), "\r", kMarker), "\n", kMarker);
}

std::string CSVReader::DecodeString(std::string_view str) {
  if (str.empty()) return {};
  return ReplaceAll(str, kMarker, "\r\n");
}
