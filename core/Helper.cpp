/*
 * Turns raw text and values into what the game shows or stores: translations, parsed enums and
 * numbers, shortened amounts, pre-sale prices, coloured labels, and gzip, Base64 and token
 * payloads. A price text passes in turn through splitting, separator detection, exact decimal
 * division and regrouping; compressed text passes through gzip and Base64, and back in the reverse
 * order. The device country code is worked out once and then kept between calls. Failures are
 * reported in different ways: some functions log and return a default, some return an empty
 * optional or the input itself, and ParseFloat throws.
 */
#include "core/Helper.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include <zlib.h>

#include "core/Base64.h"
#include "core/DeviceServices.h"
#include "core/Utf8.h"
#include "engine/Json.h"
#include "engine/Localization.h"
#include "engine/Pattern.h"

namespace Helper {

namespace {

// The range '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
bool IsAsciiBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimAsciiBlanks(std::string_view s) {
  while (!s.empty() && IsAsciiBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsAsciiBlank(s.back())) s.remove_suffix(1);
  return s;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Only A-Z and a-z are folded; other bytes, including those of non-ASCII characters, must match
// exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Float to int, truncated toward zero and held to the int range.
int TruncToInt(float v) {
  if (std::isnan(v)) return 0;
  float t = std::trunc(v);
  // INT32_MAX has no exact float, so the test is against 2^31 itself. Converting an out-of-range
  // float to int is undefined, so both bounds must be checked before the cast.
  if (t >= 2147483648.0f) return INT32_MAX;
  // Strictly less, because -2^31 is itself a valid int.
  if (t < -2147483648.0f) return INT32_MIN;
  return static_cast<int>(t);
}

}  // namespace

// The generator lives for one draw and its seed is the clock in milliseconds, so two calls within
// the same millisecond return the same number.
uint32_t ClockSeededDraw() {
  std::mt19937 gen(static_cast<uint32_t>(engine::Clock::UtcNowMicros() / 1000));
  return gen();
}

// ---------------------------------------------------------------- translation

std::string GetI2Translation(std::string_view key) {
  auto text = engine::Localization::Get().GetTranslation(key);
  // An absent or empty translation shows the key itself, so a label is not left blank because a
  // term is untranslated.
  if (!text || text->empty()) return std::string(key);
  return *text;
}

bool SetI2Language(ELanguage language) {
  // Chinese is the one language whose enum name differs from the name looked up in the
  // localization data; the others use their enum name unchanged.
  std::string name =
      language == ELanguage::Chinese ? std::string("Chinese (Traditional)") : engine::EnumToString(language);
  return SetI2Language(std::string_view(name));
}

// The name is checked first, so an unknown language leaves the current one in place and returns
// false.
bool SetI2Language(std::string_view languageName) {
  auto& localization = engine::Localization::Get();
  if (localization.HasLanguage(languageName)) {
    localization.SetCurrentLanguage(languageName);
    return true;
  }
  engine::Log::Error("Language is not available: " + std::string(languageName));
  return false;
}

// ---------------------------------------------------------------- enumerations

namespace detail {
// Accepts either one whole number or a comma-separated list of member names. A number is returned
// as it is, without checking that a member has that value. Names are combined with bitwise OR, so
// two members worth 1 and 4 give 5.
std::optional<long long> ParseEnumText(std::string_view text, const std::vector<EnumMember>& members,
                                       bool ignoreCase) {
  std::string_view s = utf8::Trim(text);
  if (s.empty()) return std::nullopt;
  if (IsAsciiDigit(s.front()) || s.front() == '-' || s.front() == '+') {
    std::string_view digits = s;
    bool negative = false;
    if (digits.front() == '-' || digits.front() == '+') {
      negative = digits.front() == '-';
      digits.remove_prefix(1);
    }
    // Eighteen digits stay below the long long limit of about 9.2 * 10^18, so the sum below cannot
    // overflow. A sign with nothing after it is rejected here too.
    if (digits.empty() || digits.size() > 18) return std::nullopt;
    long long v = 0;
    for (char c : digits) {
      if (!IsAsciiDigit(c)) return std::nullopt;
      v = v * 10 + (c - '0');
    }
    return negative ? -v : v;
  }
  long long combined = 0;
  size_t start = 0;
  while (true) {
    size_t comma = s.find(',', start);
    std::string_view piece = utf8::Trim(s.substr(start, comma == std::string_view::npos ? s.npos : comma - start));
    const EnumMember* found = nullptr;
    // The first match wins, which matters when ignoring case makes two names equal.
    for (const auto& m : members)
      if (ignoreCase ? EqualsIgnoreCase(m.name, piece) : m.name == piece) {
        found = &m;
        break;
      }
    // One unknown piece rejects the whole text; the members found before it are not returned.
    if (!found) return std::nullopt;
    combined |= found->value;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return combined;
}
}  // namespace detail

// ---------------------------------------------------------------- uniform picks

bool ConditionExcute(float rate) { return engine::Random::Range(0.0f, 100.0f) < rate; }

// ---------------------------------------------------------------- fixed mappings

int GetDiscountPercent(EDiscount eDiscount) {
  switch (eDiscount) {
    case EDiscount::E10: return 10;
    case EDiscount::E20: return 20;
    case EDiscount::E30: return 30;
    case EDiscount::E50: return 50;
    case EDiscount::E75: return 75;
    // A value outside the listed cases counts as no discount.
    default: return 0;
  }
}

// ---------------------------------------------------------------- device and presentation

std::string GetDeviceCountryCode() {
  // An empty string means "not worked out yet". Since the fallback "US" is not empty either, the
  // culture name is read only on the first call.
  if (deviceCountryCode.empty()) {
    // The region is the first two-letter subtag after the language ("zh-Hant-TW" -> TW).
    std::string name = DeviceServices::CultureName();
    std::string region;
    size_t start = name.find('-');
    while (start != std::string::npos && region.empty()) {
      size_t end = name.find('-', start + 1);
      std::string_view tag = std::string_view(name).substr(start + 1, end == std::string::npos ? name.npos : end - start - 1);
      // The length test skips script subtags such as "Hant". The casts to unsigned char are needed
      // because isalpha is undefined for negative values.
      if (tag.size() == 2 && std::isalpha(static_cast<unsigned char>(tag[0])) &&
          std::isalpha(static_cast<unsigned char>(tag[1]))) {
        for (char c : tag) region.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
      }
      // Moves on to the next hyphen; npos here ends the loop with no region found.
      start = end;
    }
    deviceCountryCode = region.empty() ? "US" : region;
  }
  return deviceCountryCode;
}

void PlayVibration() {
  if (DeviceServices::IsVibrationOn()) DeviceServices::Haptics().Vibrate();
}

void PlayHaptic() {
  if (DeviceServices::IsVibrationOn()) DeviceServices::Haptics().LightImpact();
}

// The tween drives the skeleton's alpha and, after each update, copies the value it then reports
// to the slots. The lambdas keep the address of `skeleton`, so it must outlive the tween; the
// target is set only when there is an owner component.
engine::Tween DoFade(ISkeletonFade& skeleton, float endValue, float duration) {
  ISkeletonFade* s = &skeleton;
  engine::Tween tween = engine::Tweens::Float(s->GetAlpha(), endValue, duration, [s](float a) { s->SetAlpha(a); });
  tween.OnUpdate([s] { s->SetSlotsAlpha(s->GetAlpha()); });
  if (engine::Component* owner = s->FadeOwner()) tween.SetTarget(owner);
  return tween;
}

// A lower position gets a higher order: y = 2 gives 9900 and y = -2 gives 10100. Positions less
// than 0.02 apart can share an order, because the product is truncated.
int GetSortingOder(float transformY) { return 10000 + TruncToInt(-50.0f * transformY); }

bool Equivalent(engine::Color _color, engine::Color _target) {
  return std::fabs(_color.r - _target.r) < 0.1f && std::fabs(_color.g - _target.g) < 0.1f &&
         std::fabs(_color.b - _target.b) < 0.1f && std::fabs(_color.a - _target.a) < 0.1f;
}

// ---------------------------------------------------------------- texts

namespace {
// `v` with at most two decimals, trailing zeros dropped: the value is first
// taken to 15 significant digits, then rounded at the second decimal with
// halves away from zero (so 1.005 shows as 1.01).
std::string FormatUpToTwoDecimals(double v, const std::string& separator) {
  bool negative = std::signbit(v);
  v = std::fabs(v);
  if (!std::isfinite(v)) return negative ? "-Infinity" : "Infinity";
  if (v == 0.0) return "0";
  char buf[64];
  // One digit before the point and 14 after it make the 15 significant digits. Rounding then works
  // on these decimal characters, so 1.005, stored slightly below its written value, still has a 5
  // to round up.
  std::snprintf(buf, sizeof buf, "%.14e", v);
  std::string digits;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (IsAsciiDigit(*p)) digits.push_back(*p);
  int exponent = std::atoi(p + 1);
  int intDigits = exponent + 1;  // digits before the decimal point
  // The number of leading digits that survive. For 12.345 the exponent is 1, so two integer digits
  // and two decimals are kept: "1234", with the next 5 rounding it to "1235". A negative count
  // means the value is below 0.001.
  int keep = intDigits + 2;
  if (keep < 0) return "0";
  if (keep < static_cast<int>(digits.size())) {
    bool up = digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    if (up) {
      // Carries the increment leftward through nines. With `keep` at 0, as for 0.005, the loop
      // does not run and the insertion below supplies the single digit.
      int i = keep - 1;
      for (; i >= 0; --i) {
        if (digits[static_cast<size_t>(i)] == '9') {
          digits[static_cast<size_t>(i)] = '0';
        } else {
          ++digits[static_cast<size_t>(i)];
          break;
        }
      }
      // The carry ran past the first digit, so the number gains one: 9.999 keeps "999", which
      // becomes "1000" with two integer digits and shows as 10.
      if (i < 0) {
        digits.insert(digits.begin(), '1');
        ++intDigits;
      }
    }
  }
  std::string integer, fraction;
  for (int i = 0; i < intDigits; ++i) integer.push_back(i < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(i)] : '0');
  // Negative positions stand for zeros between the point and the first digit: 0.05 has digits "5"
  // and intDigits -1, which gives the fraction "05".
  for (int i = intDigits; i < intDigits + 2; ++i)
    fraction.push_back(i >= 0 && i < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(i)] : '0');
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  size_t nz = integer.find_first_not_of('0');
  integer = nz == std::string::npos ? "0" : integer.substr(nz);
  std::string out = integer;
  if (!fraction.empty()) out += separator + fraction;
  // A negative value that rounds to zero loses its sign.
  if (negative && out != "0") out.insert(out.begin(), '-');
  return out;
}

void RemoveAll(std::string& s, char c) { s.erase(std::remove(s.begin(), s.end(), c), s.end()); }
}  // namespace

std::string GetTextResourceValue(int64_t val) {
  static const char* const kSuffixes[] = {"", "K", "M", "B", "T", "E", "D", "A", "X", "Y", "Z"};
  double v = static_cast<double>(val);
  int index = 0;
  if (val >= 1000) {
    // Dividing until the value is at most 999 leaves no more than three integer digits: 999500
    // goes past 999.5 to 0.9995, which rounds to "1M". The largest int64 needs six divisions, well
    // inside the suffix table.
    do {
      v /= 1000.0;
      ++index;
    } while (v > 999.0);
  }
  std::string text = FormatUpToTwoDecimals(v, DeviceServices::DecimalSeparator());
  // Keeps four characters, separator included: 12345 becomes "12.35" and then "12.3K". Cutting at
  // a code point start avoids splitting a multi-byte character.
  if (utf8::CodePointCount(text) > 4) text = text.substr(0, utf8::CodePointStarts(text)[4]);
  // The cut can leave the separator last, as when 123456 gives "123."; it is dropped here so the
  // result reads "123K".
  if (!text.empty() && text.back() == ',') RemoveAll(text, ',');
  if (!text.empty() && text.back() == '.') RemoveAll(text, '.');
  return text + kSuffixes[index];
}

namespace {
// An exact decimal: mantissa / 10^scale.
struct Decimal {
  __int128 mantissa = 0;
  int scale = 0;
};

// Reads unsigned digits with at most one point; "1299.00" becomes mantissa 129900 and scale 2. The
// trailing zeros stay in the scale, which later influences how many decimals the result shows.
std::optional<Decimal> ReadDecimal(std::string_view s) {
  Decimal d;
  bool point = false, anyDigit = false;
  int significant = 0;
  for (char c : s) {
    if (c == '.') {
      if (point) return std::nullopt;
      point = true;
      continue;
    }
    if (!IsAsciiDigit(c)) return std::nullopt;
    anyDigit = true;
    // Leading zeros do not count toward the limit. With 28 significant digits the mantissa stays
    // below 10^28, leaving room in 128 bits for the scaling in GetFakePrice.
    if (d.mantissa != 0 || c != '0') ++significant;
    if (significant > 28) return std::nullopt;
    d.mantissa = d.mantissa * 10 + (c - '0');
    if (point && ++d.scale > 28) return std::nullopt;
  }
  if (!anyDigit) return std::nullopt;
  return d;
}

__int128 Pow10(int n) {
  __int128 r = 1;
  for (int i = 0; i < n; ++i) r *= 10;
  return r;
}

// Pads with zeros until at least one digit stands before the point: mantissa 5 with scale 2 goes
// from "5" to "005" to "0.05". Trailing zeros are kept.
std::string DecimalToString(__int128 mantissa, int scale) {
  std::string digits;
  __int128 m = mantissa < 0 ? -mantissa : mantissa;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
    m /= 10;
  } while (m > 0);
  while (static_cast<int>(digits.size()) <= scale) digits.insert(digits.begin(), '0');
  if (scale > 0) digits.insert(digits.end() - scale, '.');
  if (mantissa < 0) digits.insert(digits.begin(), '-');
  return digits;
}

// A price's digits with their separators: which one groups thousands (0 for
// none) and the number in plain form ("1,299.00" -> ',' and "1299.00"). A
// lone separator followed by exactly three digits after a non-zero lead
// groups thousands ("15,000"); otherwise it is the decimal point ("1,99").
struct PriceNumber {
  char group = 0;
  std::string plain;
};

// The first group must have one to three digits and no leading zero, and each later one exactly
// three. "1,299" passes; "12,34" and "0,123" do not.
bool ValidGroups(std::string_view integer, char group) {
  size_t start = 0;
  bool first = true;
  while (true) {
    size_t at = integer.find(group, start);
    std::string_view part = integer.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
    if (first ? (part.empty() || part.size() > 3 || part[0] == '0') : part.size() != 3) return false;
    first = false;
    if (at == std::string_view::npos) return true;
    start = at + 1;
  }
}

std::optional<PriceNumber> ReadPriceNumber(std::string_view number) {
  const size_t commas = static_cast<size_t>(std::count(number.begin(), number.end(), ','));
  const size_t points = static_cast<size_t>(std::count(number.begin(), number.end(), '.'));
  char group = 0, decimal = 0;
  if (commas > 0 && points > 0) {
    // With both marks present, the one that comes last is the decimal mark: "1.299,00" groups with
    // '.' and has ',' as its decimal point. It may occur only once.
    decimal = number.find_last_of(",.") == number.rfind(',') ? ',' : '.';
    group = decimal == ',' ? '.' : ',';
    if ((decimal == ',' ? commas : points) != 1 || number.rfind(group) > number.rfind(decimal)) return std::nullopt;
  } else if (commas + points > 1) {
    // One kind of mark used more than once can only be grouping, as in "1,299,000".
    group = commas > 0 ? ',' : '.';
  } else if (commas + points == 1) {
    const char sep = commas > 0 ? ',' : '.';
    const size_t at = number.find(sep);
    // The leading zero test keeps "0.500" a decimal number, while "1.500" is read as fifteen
    // hundred.
    const bool grouping = number.size() - at - 1 == 3 && at >= 1 && at <= 3 && number[0] != '0';
    (grouping ? group : decimal) = sep;
  }
  std::string_view integer = decimal ? number.substr(0, number.find(decimal)) : number;
  if (group && !ValidGroups(integer, group)) return std::nullopt;
  PriceNumber out;
  out.group = group;
  for (char c : number) {
    if (c == group) continue;
    out.plain += c == decimal ? '.' : c;
  }
  return out;
}

// Puts the thousands separator back into a plain number ("2598.00" -> "2,598.00").
std::string Regroup(const std::string& plain, char group) {
  if (!group) return plain;
  // A number with a thousands separator uses the other mark for its decimals, so the plain '.' is
  // swapped back to match the original style.
  const char decimal = group == '.' ? ',' : '.';
  size_t point = plain.find('.');
  std::string integer = plain.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : plain.substr(point + 1);
  std::string out;
  for (size_t i = 0; i < integer.size(); ++i) {
    // A separator goes in wherever the digits still to come are a multiple of three: in "2598"
    // that is before the 5.
    if (i > 0 && (integer.size() - i) % 3 == 0) out += group;
    out += integer[i];
  }
  if (point != std::string::npos) {
    out += decimal;
    out += fraction;
  }
  return out;
}
}  // namespace

// Works out the price before a sale as price / (1 - percent / 100), in exact integers so that no
// binary rounding reaches the text. "$4.99" at 50 percent gives "$9.98". Text that cannot be read
// as one number with an optional prefix and suffix is returned unchanged.
std::string GetFakePrice(std::string_view priceString, int fakeSalePercent) {
  if (priceString.empty()) return std::string(priceString);
  static const engine::Pattern pattern(R"(^\s*([^0-9]*?)\s*([0-9.,]+)\s*([^0-9]*?)\s*$)");
  std::string input(priceString);
  std::vector<std::string> m;
  if (!pattern.Match(input, m)) return input;
  std::string prefix(utf8::Trim(m[1]));
  std::string suffix(utf8::Trim(m[3]));
  std::optional<PriceNumber> number = ReadPriceNumber(m[2]);
  if (!number) return input;
  auto price = ReadDecimal(number->plain);
  if (!price) return input;
  // A sale of 100 % or more has no price before it.
  if (fakeSalePercent >= 100) return input;

  // divisor = 1 - percent / 100, with the fewest decimals that hold it exactly.
  __int128 divisorMantissa = static_cast<__int128>(100) - fakeSalePercent;
  int divisorScale = 2;
  // 20 percent goes from 80 with scale 2 to 8 with scale 1; 0 percent ends as 1 with scale 0.
  while (divisorScale > 0 && divisorMantissa % 10 == 0) {
    divisorMantissa /= 10;
    --divisorScale;
  }
  // quotient * 10^s = price.mantissa * 10^(divisorScale + s) / (divisorMantissa * 10^price.scale)
  const __int128 denominator = divisorMantissa * Pow10(price->scale);
  // The search for an exact result starts at this many decimals, so 1299.00 at 75 percent, with
  // both scales at 2, gives "5196" without decimals. When it exceeds 2 the loop is skipped and the
  // result is rounded.
  const int preferred = std::max(0, price->scale - divisorScale);
  int scale = -1;
  __int128 quotient = 0;
  // Takes the fewest decimals that divide without remainder. For 4.99 at 50 percent the
  // denominator is 500: one decimal gives 49900 / 500 with a remainder, two give 499000 / 500 =
  // 998, so 9.98.
  for (int s = preferred; s <= 2; ++s) {
    __int128 numerator = price->mantissa * Pow10(divisorScale + s);
    if (numerator % denominator == 0) {
      scale = s;
      quotient = numerator / denominator;
      break;
    }
  }
  if (scale < 0) {
    // More than two decimals: round at the second, halves to even.
    __int128 numerator = price->mantissa * Pow10(divisorScale + 2);
    quotient = numerator / denominator;
    __int128 remainder = numerator % denominator;
    // Comparing twice the remainder with the denominator avoids fractions. 7.99 at 20 percent is
    // 799000 / 800 = 998 remainder 600, which rounds up to 9.99. On a tie the even digit wins:
    // 0.10 gives 0.12 and 0.30 gives 0.38.
    if (remainder * 2 > denominator || (remainder * 2 == denominator && quotient % 2 != 0)) ++quotient;
    scale = 2;
  }
  std::string before = Regroup(DecimalToString(quotient, scale), number->group);
  // A prefix takes precedence, and the suffix is then left out. Blanks between the number and its
  // currency text are not restored.
  return prefix.empty() ? before + suffix : prefix + before;
}

std::string GetColoredText(std::string_view str, engine::Color color) {
  // Clamping keeps each channel within two hex digits; 0.5 becomes 127.5, then 128, written "80".
  // The text itself goes between the tags unchanged.
  auto channel = [](float c) {
    float v = std::nearbyint(engine::mathf::Clamp01(c) * 255.0f);
    return static_cast<unsigned>(v);
  };
  char hex[16];
  std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b),
                channel(color.a));
  return "<color=#" + std::string(hex) + ">" + std::string(str) + "</color>";
}

std::string FormatSortString(std::string_view input) {
  auto starts = utf8::CodePointStarts(input);
  // Seven is the two leading plus five trailing characters, so the two parts never overlap.
  // "ABCDEFGHIJ" becomes "AB...FGHIJ"; anything shorter than seven is returned whole.
  if (starts.size() < 7) return std::string(input);
  return std::string(input.substr(0, starts[2])) + "..." + std::string(input.substr(starts[starts.size() - 5]));
}

// Splits at each "}{" and strips the braces left over: "{a}{b}" is cut into "{a" and "b}", then
// cleaned to "a" and "b". Empty input gives a list with one empty string.
std::vector<std::string> GetSubStats(std::string_view str) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t at = str.find("}{", start);
    std::string piece(str.substr(start, at == std::string_view::npos ? str.npos : at - start));
    piece.erase(std::remove_if(piece.begin(), piece.end(), [](char c) { return c == '{' || c == '}'; }), piece.end());
    out.push_back(std::move(piece));
    if (at == std::string_view::npos) break;
    start = at + 2;
  }
  return out;
}

// Cuts toward zero instead of rounding: 1.239 gives 1.23 and -1.239 gives -1.23.
float GetFloat2(float f) { return std::trunc(f * 100.0f) / 100.0f; }

// Accepts only ASCII letters, digits and underscores. The bytes of non-ASCII characters fall
// outside these ranges, so such characters fail, as does empty text.
bool ContainsValidCharacters(std::string_view input) {
  if (input.empty()) return false;
  for (char c : input) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsAsciiDigit(c) || c == '_';
    if (!ok) return false;
  }
  return true;
}

// Bad input is logged and gives 0, so the result alone does not tell an error from a real zero.
int ParseInt(std::string_view data) {
  std::string_view s = TrimAsciiBlanks(data);
  bool negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  auto wrong = [&] {
    DebugCustom::LogError("Wrong Input ", std::string(data));
    return 0;
  };
  if (s.empty()) return wrong();
  int64_t v = 0;
  for (char c : s) {
    if (!IsAsciiDigit(c)) return wrong();
    v = v * 10 + (c - '0');
    // Checked after each digit so a long text cannot overflow the 64-bit sum. 2147483648 itself
    // must pass, since it is valid with a minus sign; the final range check rejects it without
    // one.
    if (v > 2147483648LL) return wrong();
  }
  if (negative) v = -v;
  if (v > INT32_MAX || v < INT32_MIN) return wrong();
  return static_cast<int>(v);
}

// A comma counts as a decimal point, so "1,5" is 1.5, while "1,234.5" ends up with two points and
// is refused. Unlike ParseInt, bad input throws std::invalid_argument.
float ParseFloat(std::string_view value) {
  std::string text(value);
  std::replace(text.begin(), text.end(), ',', '.');
  std::string_view s = TrimAsciiBlanks(text);
  auto fail = [&]() -> float {
    throw std::invalid_argument("\"" + std::string(value) + "\" is not a number");
  };
  bool negative = false;
  std::string_view body = s;
  if (!body.empty() && (body.front() == '-' || body.front() == '+')) {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  if (EqualsIgnoreCase(body, "Infinity")) return negative ? -INFINITY : INFINITY;
  if (EqualsIgnoreCase(body, "NaN")) return NAN;
  // digits [. digits] [e [sign] digits], at least one digit in the mantissa
  size_t i = 0;
  int intDigits = 0, fracDigits = 0;
  while (i < body.size() && IsAsciiDigit(body[i])) ++i, ++intDigits;
  if (i < body.size() && body[i] == '.') {
    ++i;
    while (i < body.size() && IsAsciiDigit(body[i])) ++i, ++fracDigits;
  }
  if (intDigits + fracDigits == 0) return fail();
  size_t mantissaEnd = i;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    size_t j = i + 1;
    if (j < body.size() && (body[j] == '+' || body[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < body.size() && IsAsciiDigit(body[j])) ++j, ++expDigits;
    if (expDigits == 0) return fail();
    i = j;
  }
  // The whole text must be consumed here, because from_chars stops at the first character it
  // cannot use without reporting an error.
  if (i != body.size()) return fail();
  float out = 0.0f;
  // The sign was removed above because from_chars does not accept a leading '+'; it is applied
  // again at the end.
  auto res = std::from_chars(body.data(), body.data() + body.size(), out, std::chars_format::general);
  // from_chars leaves `out` untouched in this case, so the result must be chosen here. For "1e50"
  // the mantissa contributes 1 and the exponent 50, giving infinity; for "1e-60" the sum is -59,
  // giving zero.
  if (res.ec == std::errc::result_out_of_range) {
    // Too large gives infinity, too small zero: judge by the decimal exponent.
    long long exp10 = 0;
    std::string_view mantissa = body.substr(0, mantissaEnd);
    size_t firstNonZero = mantissa.find_first_not_of("0.");
    size_t point = mantissa.find('.');
    if (point == std::string_view::npos) point = mantissa.size();
    if (firstNonZero != std::string_view::npos)
      exp10 = firstNonZero < point ? static_cast<long long>(point - firstNonZero)
                                   : -static_cast<long long>(firstNonZero - point) + 1;
    if (mantissaEnd < body.size()) {
      std::string_view e = body.substr(mantissaEnd + 1);
      bool eneg = !e.empty() && e.front() == '-';
      if (!e.empty() && (e.front() == '-' || e.front() == '+')) e.remove_prefix(1);
      long long ev = 0;
      // The cap keeps a very long exponent from overflowing; any value that large already decides
      // the outcome.
      for (char c : e) ev = std::min<long long>(ev * 10 + (c - '0'), 100000);
      exp10 += eneg ? -ev : ev;
    }
    out = exp10 > 0 ? INFINITY : 0.0f;
  } else if (res.ec != std::errc()) {
    return fail();
  }
  return negative ? -out : out;
}

// Only "true" in any letter case gives true. Anything else gives false, and is logged unless it is
// "false".
bool ParseBool(std::string_view data) {
  std::string_view s = utf8::Trim(data);
  while (!s.empty() && s.back() == '\0') s.remove_suffix(1);
  if (EqualsIgnoreCase(s, "True")) return true;
  if (!EqualsIgnoreCase(s, "False")) DebugCustom::LogError("Wrong Input", std::string(data));
  return false;
}

// ---------------------------------------------------------------- codecs

namespace {
std::optional<std::string> Gzip(std::string_view bytes) {
  z_stream zs{};
  // 15 selects the largest window and the added 16 asks zlib for a gzip header and trailer instead
  // of its own.
  if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return std::nullopt;
  std::string out;
  // deflateBound gives room for the worst case, so a single deflate call with Z_FINISH can
  // complete the stream.
  out.resize(deflateBound(&zs, static_cast<uLong>(bytes.size())) + 32);
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  zs.avail_in = static_cast<uInt>(bytes.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  int rc = deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) return std::nullopt;
  return out;
}

// Every gzip member of `bytes`, one after another; nullopt on any damage.
std::optional<std::string> Gunzip(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  z_stream zs{};
  if (inflateInit2(&zs, 15 + 16) != Z_OK) return std::nullopt;
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  zs.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  char buf[16384];
  bool ok = false;
  while (true) {
    zs.next_out = reinterpret_cast<Bytef*>(buf);
    zs.avail_out = sizeof buf;
    int rc = inflate(&zs, Z_NO_FLUSH);
    out.append(buf, sizeof buf - zs.avail_out);
    if (rc == Z_STREAM_END) {
      // A member has ended. With no input left the data is complete; otherwise the decoder is
      // reset to read the next member, and trailing bytes that are not gzip make the whole call
      // fail.
      if (zs.avail_in == 0) {
        ok = true;
        break;
      }
      if (inflateReset(&zs) != Z_OK) break;
      continue;
    }
    if (rc != Z_OK) break;
    if (zs.avail_in == 0 && zs.avail_out != 0) break;  // truncated
  }
  // Each way out of the loop comes through here, so the decoder's memory is released on failure
  // too.
  inflateEnd(&zs);
  if (!ok) return std::nullopt;
  return out;
}
}  // namespace

std::string CompressToBase64GzipData(std::string_view jsonData) {
  auto gz = Gzip(jsonData);
  return gz ? base64::Encode(*gz) : std::string();
}

// Empty input counts as empty text, not as damage; nullopt means that the Base64 or the gzip step
// failed.
std::optional<std::string> TryDecompressFromBase64GzipData(std::string_view base64Data) {
  if (base64Data.empty()) return std::string();
  std::optional<std::string> text;
  if (auto bytes = base64::Decode(base64Data)) text = Gunzip(*bytes);
  if (!text) return std::nullopt;
  std::string_view view = *text;
  // A leading UTF-8 byte order mark is dropped so it does not become part of the text.
  if (view.substr(0, 3) == "\xEF\xBB\xBF") view.remove_prefix(3);
  return utf8::ToValid(view);
}

// Returns an empty string on failure as well as for empty text; a caller that must tell them apart
// needs TryDecompressFromBase64GzipData.
std::string DecompressFromBase64GzipData(std::string_view base64Data) {
  auto text = TryDecompressFromBase64GzipData(base64Data);
  if (!text) {
    engine::Log::Error("Cannot Parse GzipData :\n" + std::string(base64Data));
    return {};
  }
  return std::move(*text);
}

// Reads the claims from the middle part of the token; the first and third parts are not decoded.
// Each failure logs its reason and returns nullopt.
std::optional<JwtPayload> ParseJwt(std::string_view jwtToken) {
  auto invalid = [](const std::string& why) -> std::optional<JwtPayload> {
    engine::Log::Error("Invalid token: " + why);
    return std::nullopt;
  };
  size_t first = jwtToken.find('.');
  size_t second = first == std::string_view::npos ? first : jwtToken.find('.', first + 1);
  // Exactly two dots are required: a missing second one or an extra third one is refused.
  if (second == std::string_view::npos || jwtToken.find('.', second + 1) != std::string_view::npos)
    return invalid("a token has three parts separated by '.'");
  auto payload = base64::DecodeUrl(jwtToken.substr(first + 1, second - first - 1));
  if (!payload) return invalid("the payload is not base64url");
  // A parse error would quote the payload, which is part of the token: not logged.
  engine::Json j;
  try {
    j = engine::Json::parse(*payload);
  } catch (const nlohmann::json::exception&) {
    return invalid("the payload is not JSON");
  }
  // Well-formed JSON can still fail to fit JwtPayload, so this step has its own handler.
  try {
    JwtPayload claims;
    engine::FromJson(j, claims);
    return claims;
  } catch (const engine::JsonError& e) {
    return invalid(e.what());
  }
}

}  // namespace Helper
