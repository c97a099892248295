/*
 * Turns marked-up text into a flat list of styled runs, and converts between UTF-8 bytes and code
 * points. The parser walks the string from left to right with one pending run, which gathers plain
 * bytes until a line break or a tag that takes effect. Open colours and sizes sit on stacks while
 * bold and italic are counters, so a closing tag brings back the enclosing style. The helpers that
 * read tag values report failure, and such a tag stays visible as text.
 */
#include "engine/RichText.h"

#include <cstdlib>
#include <map>

namespace engine {

// Needs i < s.size(). A bad or cut-off sequence consumes one byte, so decoding picks up again at
// the next byte and the caller's loop still moves forward.
char32_t NextCodePoint(const std::string& s, size_t& i) {
  auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  // The lead byte's high bits give the length; a stray continuation byte (0x80 to 0xBF) matches
  // none and gives 0.
  int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  // Keeps the payload bits of the lead byte. For E2 82 AC that is 2, then 0x82, then 0x20AC as the
  // loop shifts in six bits a byte.
  char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k < len; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  i += len;
  return cp;
}

// Picks the shortest form by range: 0xE9 is below 0x800 and becomes C3 A9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

namespace {
bool ParseColor(std::string v, Color& out) {
  // The size test keeps a lone quote from counting as both its own opening and closing.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  static const std::map<std::string, Color> names = {
      {"white", {1, 1, 1, 1}},       {"black", {0, 0, 0, 1}},        {"red", {1, 0, 0, 1}},
      {"green", {0, 1, 0, 1}},       {"blue", {0, 0, 1, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
      {"orange", {1, 0.5f, 0, 1}},   {"purple", {0.63f, 0.13f, 0.94f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}};
  if (auto it = names.find(v); it != names.end()) {
    out = it->second;
    return true;
  }
  // Six or eight hex digits after the '#'. All are checked before FromHex sees the string, and out
  // is untouched on failure.
  if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return false;
  for (size_t k = 1; k < v.size(); ++k)
    if (!std::isxdigit(static_cast<unsigned char>(v[k]))) return false;
  out = Color::FromHex(v.c_str());
  return true;
}

// Takes what follows "sprite" in the tag. An empty result makes the caller keep the tag as text.
std::string SpriteName(const std::string& attrs) {
  // name="x" | name=x | ="x"
  size_t at = attrs.find("name=");
  std::string v = at != std::string::npos ? attrs.substr(at + 5) : (attrs.size() > 1 && attrs[0] == '=' ? attrs.substr(1) : "");
  while (!v.empty() && v.front() == ' ') v.erase(v.begin());
  if (!v.empty() && (v.front() == '"' || v.front() == '\'')) {
    char q = v.front();
    size_t end = v.find(q, 1);
    return end == std::string::npos ? "" : v.substr(1, end - 1);
  }
  size_t end = v.find(' ');
  // Without a space, end is npos and substr returns the whole value.
  return v.substr(0, end);
}
}  // namespace

std::vector<TextRun> ParseRichText(const std::string& text, Color baseColor, float baseSize, bool rich) {
  std::vector<TextRun> out;
  TextRun cur;
  cur.color = baseColor;
  cur.size = baseSize;
  std::vector<Color> colors;
  std::vector<float> sizes;
  int bold = 0, italic = 0;
  // Must run before the style changes: the pending text belongs to the style cur still holds.
  // Empty text adds no run.
  auto flush = [&] {
    if (!cur.text.empty()) out.push_back(cur);
    cur.text.clear();
  };
  // Derives the style afresh from the stacks and counters, so an unmatched closing tag just leaves
  // the base style.
  auto state = [&] {
    cur.color = colors.empty() ? baseColor : colors.back();
    cur.size = sizes.empty() ? baseSize : sizes.back();
    cur.bold = bold > 0;
    cur.italic = italic > 0;
  };
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\n') {
      flush();
      TextRun br = cur;
      br.text = "\n";
      out.push_back(br);
      ++i;
      continue;
    }
    // Copying byte by byte is fine for UTF-8, as the bytes of a multi-byte character are all 0x80
    // or above and cannot equal '<' or a newline.
    if (!rich || c != '<') {
      cur.text += c;
      ++i;
      continue;
    }
    size_t close = text.find('>', i);
    if (close == std::string::npos) {
      cur.text += c;
      ++i;
      continue;
    }
    std::string tag = text.substr(i + 1, close - i - 1);
    bool handled = true;
    auto starts = [&](const char* p) { return tag.rfind(p, 0) == 0; };
    if (starts("color=")) {
      Color col;
      if (ParseColor(tag.substr(6), col)) { flush(); colors.push_back(col); state(); }
      else handled = false;
    } else if (tag == "/color") {
      flush(); if (!colors.empty()) colors.pop_back(); state();
    } else if (tag == "b") { flush(); ++bold; state(); }
    else if (tag == "/b") { flush(); if (bold) --bold; state(); }
    else if (tag == "i") { flush(); ++italic; state(); }
    else if (tag == "/i") { flush(); if (italic) --italic; state(); }
    else if (starts("size=")) {
      std::string v = tag.substr(5);
      char* end = nullptr;
      float f = std::strtof(v.c_str(), &end);
      if (end != v.c_str() && f > 0) {
        flush();
        // A percentage applies to the enclosing size: with base 20, two nested size=50% tags give
        // 10 and then 5.
        float base = sizes.empty() ? baseSize : sizes.back();
        sizes.push_back(*end == '%' ? base * f / 100.0f : f);
        state();
      } else {
        handled = false;
      }
    } else if (tag == "/size") { flush(); if (!sizes.empty()) sizes.pop_back(); state(); }
    else if (tag == "br" || tag == "br/") {
      flush();
      TextRun br = cur;
      br.text = "\n";
      out.push_back(br);
    } else if (starts("sprite")) {
      std::string name = SpriteName(tag.substr(6));
      if (name.empty()) handled = false;
      else {
        flush();
        TextRun s = cur;
        s.text.clear();
        s.sprite = name;
        out.push_back(s);
      }
    } else {
      handled = false;
    }
    // Only the '<' is emitted for a tag not understood and scanning goes on right after it, so in
    // "<x<b>" the inner <b> still takes effect.
    if (handled) i = close + 1;
    else { cur.text += c; ++i; }
  }
  flush();
  return out;
}

}  // namespace engine
