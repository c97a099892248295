/*
 * Turns marked-up label text into a flat list of runs, each carrying one resolved style. A
 * left-to-right scan collects plain characters in a pending buffer; an accepted tag first flushes
 * that buffer under the style in force and only then changes the style. Colours and sizes nest as
 * stacks, bold and italic as depth counters, and together they give the current style. A refused
 * tag must leave all of these untouched, because its '<' then joins the buffer as ordinary text.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace engine::ui {

namespace {
std::string Lower(std::string s) {
  // The cast matters for bytes above 127: tolower is undefined for a negative char.
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Strips one pair of matching quotes; a lone quote or a mismatched pair is kept as it is.
std::string Unquote(std::string v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Splits `sprite name="a b" tint=1` into key/value pairs, quotes respected.
std::vector<std::pair<std::string, std::string>> Attributes(const std::string& tag) {
  // Keys are lowercased and values keep their case. A bare word gets an empty value: `sprite
  // name="A b"` gives {sprite, ""} and {name, "A b"}, while `sprite=3` gives {sprite, "3"}.
  std::vector<std::pair<std::string, std::string>> out;
  size_t i = 0;
  while (i < tag.size()) {
    while (i < tag.size() && tag[i] == ' ') ++i;
    if (i >= tag.size()) break;
    size_t keyStart = i;
    while (i < tag.size() && tag[i] != '=' && tag[i] != ' ') ++i;
    std::string key = Lower(tag.substr(keyStart, i - keyStart));
    std::string value;
    if (i < tag.size() && tag[i] == '=') {
      ++i;
      if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
        char q = tag[i++];
        size_t vs = i;
        while (i < tag.size() && tag[i] != q) ++i;
        value = tag.substr(vs, i - vs);
        // Steps over the closing quote; without one, the value has run to the end of the tag and
        // there is nothing to skip.
        if (i < tag.size()) ++i;
      } else {
        size_t vs = i;
        while (i < tag.size() && tag[i] != ' ') ++i;
        value = tag.substr(vs, i - vs);
      }
    }
    out.emplace_back(key, value);
  }
  return out;
}

// The whole string has to be a number, so "12x" fails, and `out` is written only on success.
bool ParseNumber(const std::string& s, float* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  float v = std::strtof(s.c_str(), &end);
  // "inf", "nan" and numbers past the float range are no size.
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

class Parser {
 public:
  Parser(Color base, float size) : baseColor_(base), baseSize_(size) {}

  std::vector<TextRun> Run(const std::string& text) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
      if (text[i] == '<') {
        // A '<' can open a tag only if a '>' comes before the next '<'. In "a<b<i>c" the first '<'
        // meets another '<' first, so "a<b" stays text and <i> is still recognised.
        size_t close = text.find('>', i + 1);
        size_t nextOpen = text.find('<', i + 1);
        if (close != std::string::npos && (nextOpen == std::string::npos || nextOpen > close) &&
            ApplyTag(text.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      pending_ += text[i++];
    }
    Flush();
    // Moves the result out, so a parser serves for one call.
    return std::move(runs_);
  }

 private:
  TextRun Style() const {
    TextRun r;
    r.color = colors_.empty() ? baseColor_ : colors_.back();
    r.size = sizes_.empty() ? baseSize_ : sizes_.back();
    r.bold = bold_ > 0;
    r.italic = italic_ > 0;
    return r;
  }

  // Must run before any style change, since Style() reads the current stacks. Merging with the
  // previous run undoes splits that changed nothing: "a<b></b>b" flushes "a" and later "b" in the
  // same style, giving one run "ab".
  void Flush() {
    if (pending_.empty()) return;
    TextRun r = Style();
    if (!runs_.empty() && !runs_.back().isSprite() && runs_.back().color == r.color && runs_.back().size == r.size &&
        runs_.back().bold == r.bold && runs_.back().italic == r.italic) {
      runs_.back().text += pending_;
    } else {
      r.text = pending_;
      runs_.push_back(r);
    }
    pending_.clear();
  }

  bool ApplyTag(const std::string& raw) {
    // The lowercase copy is for matching; `raw` is kept because sprite names are case-sensitive
    // values here.
    if (raw.empty() || raw.front() == ' ') return false;
    std::string tag = Lower(raw);
    if (tag == "b" || tag == "i") {
      Flush();
      ++(tag == "b" ? bold_ : italic_);
      return true;
    }
    if (tag == "/b" || tag == "/i") {
      Flush();
      int& depth = tag == "/b" ? bold_ : italic_;
      // Stops at zero, so that a stray closing tag does not cancel the next opening one.
      if (depth > 0) --depth;
      return true;
    }
    if (tag == "/color" || tag == "/size") {
      Flush();
      if (tag == "/color") {
        if (!colors_.empty()) colors_.pop_back();
      } else if (!sizes_.empty()) {
        sizes_.pop_back();
      }
      return true;
    }
    if (tag.rfind("color=", 0) == 0) {
      Color c;
      // Checked before the push, so a bad colour leaves the style alone and the tag is shown as
      // text.
      if (!ParseRichTextColor(Unquote(raw.substr(6)), &c)) return false;
      Flush();
      colors_.push_back(c);
      return true;
    }
    if (tag.rfind("size=", 0) == 0) {
      std::string v = Unquote(tag.substr(5));
      // A percentage is taken from the base size, a signed value from the enclosing size. With
      // base 36 inside <size=50>, "50%" gives 18 and "+10" gives 60.
      float current = sizes_.empty() ? baseSize_ : sizes_.back();
      float size;
      if (!v.empty() && v.back() == '%') {
        float pct;
        if (!ParseNumber(v.substr(0, v.size() - 1), &pct)) return false;
        size = baseSize_ * pct / 100.0f;
      } else if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
        float d;
        if (!ParseNumber(v.substr(1), &d)) return false;
        size = v.front() == '+' ? current + d : current - d;
      } else {
        if (v.size() > 2 && v.substr(v.size() - 2) == "px") v = v.substr(0, v.size() - 2);
        if (!ParseNumber(v, &size)) return false;
      }
      // Catches results that only the arithmetic makes invalid, such as "-60" inside size 50,
      // which gives -10. Zero is allowed.
      if (!std::isfinite(size) || size < 0) return false;
      Flush();
      sizes_.push_back(size);
      return true;
    }
    // The character after "sprite" is tested so that a longer word such as "sprites" is not taken
    // for this tag.
    if (tag.rfind("sprite", 0) == 0 && tag.size() > 6 && (tag[6] == ' ' || tag[6] == '=')) {
      auto attrs = Attributes(raw);
      std::string name;
      bool tint = false;
      for (size_t k = 0; k < attrs.size(); ++k) {
        if (attrs[k].first == "name") name = attrs[k].second;
        if (attrs[k].first == "tint") tint = attrs[k].second == "1";
      }
      // An explicit name wins over the index form. <sprite=3> becomes "#3"; a value with anything
      // but digits leaves the name empty and the tag is refused.
      if (name.empty() && !attrs.empty() && attrs[0].first == "sprite") {
        const std::string& idx = attrs[0].second;
        bool digits = !idx.empty();
        for (char ch : idx) digits = digits && std::isdigit(static_cast<unsigned char>(ch));
        if (digits) name = "#" + idx;
      }
      if (name.empty()) return false;
      Flush();
      TextRun r = Style();
      // An untinted sprite keeps its own colours but still takes the alpha of the surrounding
      // text, so both fade together.
      if (!tint) r.color = Color{1, 1, 1, r.color.a};
      r.sprite = name;
      runs_.push_back(r);
      return true;
    }
    return false;
  }

  Color baseColor_;
  float baseSize_;
  std::vector<TextRun> runs_;
  std::string pending_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  int bold_ = 0, italic_ = 0;
};
}  // namespace

// Names and hex digits match in either case. `out` is left unchanged on failure.
bool ParseRichTextColor(const std::string& value, Color* out) {
  std::string v = Lower(value);
  static const std::pair<const char*, Color> kNamed[] = {
      {"black", {0, 0, 0, 1}},        {"blue", {0, 0, 1, 1}},   {"green", {0, 1, 0, 1}},
      {"orange", {1, 0.5f, 0, 1}},    {"purple", {0.627f, 0.125f, 0.941f, 1}},
      {"red", {1, 0, 0, 1}},          {"white", {1, 1, 1, 1}},  {"yellow", {1, 1, 0, 1}},
  };
  for (const auto& [name, c] : kNamed)
    if (v == name) {
      *out = c;
      return true;
    }
  if (v.size() < 2 || v[0] != '#') return false;
  std::string hex = v.substr(1);
  // Every digit is checked here, so the two helpers below never see HexDigit's -1.
  for (char c : hex)
    if (HexDigit(c) < 0) return false;
  auto byte = [&](size_t i) { return static_cast<float>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])) / 255.0f; };
  // Times 17 equals writing the digit twice: "8" gives 136, the same as "88".
  auto nibble = [&](size_t i) { return static_cast<float>(HexDigit(hex[i]) * 17) / 255.0f; };
  switch (hex.size()) {
    case 3: *out = {nibble(0), nibble(1), nibble(2), 1}; return true;
    case 4: *out = {nibble(0), nibble(1), nibble(2), nibble(3)}; return true;
    case 6: *out = {byte(0), byte(2), byte(4), 1}; return true;
    case 8: *out = {byte(0), byte(2), byte(4), byte(6)}; return true;
    default: return false;
  }
}

std::vector<TextRun> ParseRichText(const std::string& text, Color baseColor, float baseSize) {
  return Parser(baseColor, baseSize).Run(text);
}

std::string StripRichText(const std::string& text) {
  std::string out;
  for (const auto& r : ParseRichText(text))
    if (!r.isSprite()) out += r.text;
  return out;
}

}  // namespace engine::ui
