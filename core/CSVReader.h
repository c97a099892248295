#pragma once
// Readers for the translation data's text forms: "key = value" term files,
// CSV with quoting, and the bracket-separated form ("[*]" between columns,
// "[ln]" between rows). Used when translation data is prepared, not while
// the game runs.
#include <map>
#include <string>
#include <string_view>
#include <vector>

enum class TextEncoding : int { UTF8 = 0, Latin1 = 1 };

class CSVReader {
 public:
  CSVReader() = default;

  // The terms of a term file's bytes (UTF-8): key -> value; later lines win.
  static std::map<std::string, std::string> ReadTextAsset(std::string_view asset);
  // Reads one line of a term file: "[type]key = value // comment".
  static bool TextAsset_ReadLine(std::string_view line, std::string& key, std::string& value, std::string& category,
                                 std::string& comment, std::string& termType);
  // The whole file with its line ends made LF; throws std::runtime_error when
  // it cannot be read. A UTF-8 byte-order mark is dropped.
  static std::string ReadCSVfile(const std::string& Path, TextEncoding encoding);
  static std::vector<std::vector<std::string>> ReadCSV(std::string_view Text, char Separator = ',');
  static std::vector<std::string> ParseCSVline(std::string_view Line, int& iStart, char Separator);
  static void AddCSVtoken(std::vector<std::string>& list, std::string_view Line, int iEnd, int& iWordStart);
  static std::vector<std::vector<std::string>> ReadI2CSV(std::string_view Text);
  // Backslashes become slashes and only the first slash is kept ("a/b/c" -> "a/bc").
  static void ValidateFullTerm(std::string& Term);
  // Line breaks (CR LF, CR, LF) to the marker "<\n>" and back (always to CR LF).
  static std::string EncodeString(std::string_view str);
  static std::string DecodeString(std::string_view str);
};
