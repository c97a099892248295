// Every enum in the source tree fits the range its reflection scans
// (engine::EnumRange: the default, or a specialisation next to the enum), so
// no member silently reads as a number instead of its name.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Enum.h"

namespace {

namespace fs = std::filesystem;

// Has no EnumRange specialisation, so asking for its range gives the defaults that the test
// compares with.
enum class EProbe {};

// Comments and string or character literals become spaces.
std::string StripCommentsAndLiterals(const std::string& s) {
  // Characters are tested in s and blanked in out. Both keep the same length, so one index serves
  // the two, and text already blanked cannot change how the rest is read.
  std::string out = s;
  size_t i = 0;
  while (i < s.size()) {
    if (s.compare(i, 2, "//") == 0) {
      while (i < s.size() && s[i] != '\n') out[i++] = ' ';
    } else if (s.compare(i, 2, "/*") == 0) {
      size_t end = s.find("*/", i + 2);
      // A comment that never closes is blanked to the end of the text.
      end = end == std::string::npos ? s.size() : end + 2;
      for (; i < end; ++i)
        if (out[i] != '\n') out[i] = ' ';
    } else if (s[i] == 'R' && i + 1 < s.size() && s[i + 1] == '"' && (i == 0 || !std::isalnum(static_cast<unsigned char>(s[i - 1])))) {
      // A raw string ends only at its own delimiter: R"x( is closed by )x", so quotes and
      // backslashes in between mean nothing.
      size_t open = s.find('(', i);
      const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
      size_t end = s.find(close, open);
      end = end == std::string::npos ? s.size() : end + close.size();
      for (; i < end; ++i)
        if (out[i] != '\n') out[i] = ' ';
    } else if (s[i] == '"' || (s[i] == '\'' && (i == 0 || !std::isxdigit(static_cast<unsigned char>(s[i - 1]))))) {
      // An apostrophe right after a hex digit does not get here: it is taken for a digit
      // separator, as in 1'000, and would otherwise blank code up to the next apostrophe.
      const char q = s[i];
      out[i++] = ' ';
      while (i < s.size() && s[i] != q) {
        // A backslash is blanked together with the character after it, so an escaped quote does
        // not end the literal.
        if (s[i] == '\\') out[i++] = ' ';
        if (i < s.size()) out[i++] = ' ';
      }
      if (i < s.size()) out[i++] = ' ';
    } else {
      ++i;
    }
  }
  return out;
}

// Splits the stripped text into words, the pairs :: << >> and single characters. A word may hold
// apostrophes, so 1'000 stays one token; "A = 1 << 3" gives A, =, 1, << and 3.
std::vector<std::string> Tokenise(const std::string& s) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (std::isspace(c)) {
      ++i;
    } else if (std::isalnum(c) || c == '_') {
      size_t j = i;
      while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '_' || s[j] == '\'')) ++j;
      out.push_back(s.substr(i, j - i));
      i = j;
    } else if (s.compare(i, 2, "::") == 0 || s.compare(i, 2, "<<") == 0 || s.compare(i, 2, ">>") == 0) {
      out.push_back(s.substr(i, 2));
      i += 2;
    } else {
      out.push_back(std::string(1, s[i]));
      ++i;
    }
  }
  return out;
}

// A small evaluator for enumerator values: integer literals, earlier members,
// parentheses, unary - ~ and the binary operators * / % + - << >> & ^ |.
class ValueReader {
 public:
  ValueReader(const std::vector<std::string>& tokens, const std::map<std::string, long long>& known)
      : t_(tokens), known_(known) {}

  // The whole expression must be used up. "1 ? 2 : 3" reads the 1, stops at the question mark and
  // gives nothing, instead of a wrong value of 1.
  std::optional<long long> Read() {
    auto v = Binary(0);
    if (!v || pos_ != t_.size()) return std::nullopt;
    return v;
  }

 private:
  // A higher number binds tighter, in the order C++ uses. 0 means the token is no binary operator,
  // which ends the loop in Binary.
  static int Precedence(const std::string& op) {
    if (op == "|") return 1;
    if (op == "^") return 2;
    if (op == "&") return 3;
    if (op == "<<" || op == ">>") return 4;
    if (op == "+" || op == "-") return 5;
    if (op == "*" || op == "/" || op == "%") return 6;
    return 0;
  }

  // Precedence climbing: reads one operand, then takes in operators that bind tighter than
  // minPrecedence. In 1 + 2 * 3 the call for the right side of + also takes the *, so the result
  // is 7.
  std::optional<long long> Binary(int minPrecedence) {
    auto left = Unary();
    while (left && pos_ < t_.size()) {
      const std::string op = t_[pos_];
      const int p = Precedence(op);
      // An operator of equal rank goes back to the caller, which makes chains group from the left:
      // 10 - 4 - 3 is 3 and not 9.
      if (p == 0 || p <= minPrecedence) break;
      ++pos_;
      auto right = Binary(p);
      if (!right) return std::nullopt;
      long long a = *left, b = *right;
      if (op == "|") left = a | b;
      else if (op == "^") left = a ^ b;
      else if (op == "&") left = a & b;
      else if (op == "<<") left = a << b;
      else if (op == ">>") left = a >> b;
      else if (op == "+") left = a + b;
      else if (op == "-") left = a - b;
      else if (op == "*") left = a * b;
      else if (b == 0) return std::nullopt;
      else if (op == "/") left = a / b;
      else left = a % b;
    }
    return left;
  }

  std::optional<long long> Unary() {
    // Reached when an operand is missing, as in "1 +"; the empty result passes up through Binary
    // to Read.
    if (pos_ >= t_.size()) return std::nullopt;
    const std::string& tok = t_[pos_];
    if (tok == "-" || tok == "~" || tok == "+") {
      ++pos_;
      auto v = Unary();
      if (!v) return std::nullopt;
      return tok == "-" ? -*v : tok == "~" ? ~*v : *v;
    }
    if (tok == "(") {
      ++pos_;
      // Starts again at the lowest rank inside the parentheses. The closing one has precedence 0,
      // so Binary stops there and leaves it to be checked here.
      auto v = Binary(0);
      if (!v || pos_ >= t_.size() || t_[pos_] != ")") return std::nullopt;
      ++pos_;
      return v;
    }
    ++pos_;
    if (std::isdigit(static_cast<unsigned char>(tok[0]))) {
      std::string digits;
      for (char c : tok)
        if (c != '\'') digits += c;
      size_t used = 0;
      long long v = 0;
      try {
        // Base 0 lets the prefix decide: 0x10 is 16 and 010 is 8. A number too large for long long
        // throws and counts as unreadable.
        v = std::stoll(digits, &used, 0);
      } catch (...) {
        return std::nullopt;
      }
      // What stoll left over may only be an integer suffix, such as the UL of 2UL.
      const std::string suffix = digits.substr(used);
      if (suffix.find_first_not_of("uUlL") != std::string::npos) return std::nullopt;
      return v;
    }
    // A member name, maybe qualified (E::A): the last part names it.
    std::string name = tok;
    // Each turn steps over one :: and the name after it, so for E::A the lookup uses A.
    while (pos_ + 1 < t_.size() && t_[pos_] == "::") {
      name = t_[pos_ + 1];
      pos_ += 2;
    }
    auto it = known_.find(name);
    if (it == known_.end()) return std::nullopt;
    return it->second;
  }

  // Both are references, so the tokens and the map must outlive the reader; Scan keeps them in
  // locals while it calls Read.
  const std::vector<std::string>& t_;
  const std::map<std::string, long long>& known_;
  size_t pos_ = 0;
};

// A bound stays empty when it was not found or could not be worked out.
struct FoundRange {
  std::optional<long long> min, max;
};

// A member's value is empty when its expression could not be worked out, and the test reports that
// as a problem.
struct FoundEnum {
  std::string file;
  std::string name;
  std::vector<std::pair<std::string, std::optional<long long>>> members;
};

// Reads one file and adds to both containers, so calls for many files build up one picture.
// Matching works on tokens alone, without include or macro handling.
void Scan(const fs::path& root, const fs::path& file, std::vector<FoundEnum>& enums,
          std::map<std::string, FoundRange>& ranges) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const std::vector<std::string> t = Tokenise(StripCommentsAndLiterals(text.str()));
  const std::string rel = fs::relative(file, root).generic_string();
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i] == "EnumRange" && t[i + 1] == "<") {
      // template <> struct EnumRange<Name> { ... min = X ... max = Y ... };
      size_t j = i + 2;
      std::string name;
      for (; j < t.size() && t[j] != ">"; ++j)
        if (t[j] != "::") name = t[j];
      // Only a definition has a brace right after the closing bracket; a use such as
      // EnumRange<E>::min is passed over.
      if (j + 1 >= t.size() || t[j + 1] != "{") continue;
      FoundRange range;
      std::map<std::string, long long> none;
      for (size_t k = j + 2; k + 1 < t.size() && t[k] != "}"; ++k) {
        if ((t[k] != "min" && t[k] != "max") || t[k + 1] != "=") continue;
        std::vector<std::string> expr;
        // The expression also ends at a comma, so "min = -1, max = 20" in one declaration gives
        // both bounds.
        for (size_t e = k + 2; e < t.size() && t[e] != "," && t[e] != ";" && t[e] != "}"; ++e) expr.push_back(t[e]);
        auto v = ValueReader(expr, none).Read();
        (t[k] == "min" ? range.min : range.max) = v;
      }
      // Stored under the bare name and under file and name. Enums of the same name in two files
      // overwrite each other's bare entry, but the entry with the file keeps them apart.
      ranges[name] = range;
      ranges[rel + ":" + name] = range;
      continue;
    }
    if (t[i] != "enum") continue;
    size_t j = i + 1;
    if (j < t.size() && (t[j] == "class" || t[j] == "struct")) ++j;
    // An enum without a name has the brace here and is skipped.
    if (j >= t.size() || !(std::isalpha(static_cast<unsigned char>(t[j][0])) || t[j][0] == '_')) continue;
    FoundEnum e{rel, t[j], {}};
    // The loop below steps over an underlying type, such as the ": int" of an enum class.
    ++j;
    while (j < t.size() && t[j] != "{" && t[j] != ";" && t[j] != ")" && t[j] != ",") ++j;
    if (j >= t.size() || t[j] != "{") continue;  // a forward declaration or a parameter
    ++j;
    std::map<std::string, long long> known;
    // The value a member gets without an initialiser. It starts at 0 and follows the last member.
    std::optional<long long> next = 0;
    while (j < t.size() && t[j] != "}") {
      const std::string member = t[j++];
      std::optional<long long> value = next;
      if (j < t.size() && t[j] == "=") {
        std::vector<std::string> expr;
        // Counts open parentheses, so that a comma inside them does not end the member's
        // expression.
        int depth = 0;
        for (++j; j < t.size(); ++j) {
          if (t[j] == "(") ++depth;
          if (t[j] == ")") --depth;
          if (depth == 0 && (t[j] == "," || t[j] == "}")) break;
          expr.push_back(t[j]);
        }
        value = ValueReader(expr, known).Read();
      }
      if (value) known[member] = *value;
      e.members.emplace_back(member, value);
      // After "A = 3" the next member is 4. After an unreadable value the following members are
      // unknown too, until one has a readable value again.
      next = value ? std::optional<long long>(*value + 1) : std::nullopt;
      if (j < t.size() && t[j] == ",") ++j;
    }
    enums.push_back(std::move(e));
  }
}

TEST(EngineEnumRange, EveryEnumOfTheSourceTreeFitsItsReflectedRange) {
  const fs::path root = fs::path(GAME_SOURCE_ASSETS).parent_path();
  std::vector<FoundEnum> enums;
  std::map<std::string, FoundRange> ranges;
  for (const char* folder : {"engine", "platform", "core", "app", "gameplay", "burger", "pizza", "meta", "game", "tools", "tests"}) {
    if (!fs::exists(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const auto ext = entry.path().extension();
      if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) Scan(root, entry.path(), enums, ranges);
    }
  }
  // An empty scan would find no problems and pass, so a wrong root folder has to fail here.
  ASSERT_GT(enums.size(), 50u) << "the scan found too few enums to be reading the tree";

  const long long defaultMin = engine::EnumRange<EProbe>::min;
  const long long defaultMax = engine::EnumRange<EProbe>::max;
  std::string problems;
  for (const FoundEnum& e : enums) {
    long long min = defaultMin, max = defaultMax;
    auto it = ranges.find(e.file + ":" + e.name);  // next to the enum, else anywhere
    if (it == ranges.end()) it = ranges.find(e.name);
    if (it != ranges.end()) {
      // Without both bounds there is nothing to compare with, so the enum gets one message and its
      // members are skipped.
      if (!it->second.min || !it->second.max) {
        problems += "EnumRange<" + e.name + ">: min and max must be plain numbers\n";
        continue;
      }
      min = *it->second.min;
      max = *it->second.max;
    }
    for (const auto& [member, value] : e.members) {
      const std::string where = e.file + ": " + e.name + "::" + member;
      if (!value) {
        problems += where + ": this check cannot work out its value; write it as a number\n";
      } else if (*value < min || *value > max) {
        problems += where + " = " + std::to_string(*value) + " is outside the reflected range " + std::to_string(min) +
                    ".." + std::to_string(max) + ": specialise engine::EnumRange<" + e.name +
                    "> next to the enum (engine/Enum.h)\n";
      }
    }
  }
  // Problems are collected first and compared once, so a single run lists them together.
  EXPECT_EQ(problems, "");
}

}  // namespace
