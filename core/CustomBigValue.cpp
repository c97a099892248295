#include "core/CustomBigValue.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "engine/Enum.h"
#include "engine/Log.h"

namespace {

// 1000^102 x root stays finite for every normalised root below ~179.77.
constexpr int kLargestFiniteExponent = 102;

// Sums in 64 bits, so two 32-bit exponents cannot overflow before the result is limited to the
// 32-bit range.
int32_t SaturatingAdd(int64_t a, int64_t b) {
  const int64_t s = a + b;
  if (s > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (s < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(s);
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n"), e = s.find_last_not_of(" \t\r\n");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

bool ParseDouble(const std::string& text, double& out) {
  std::string t = Trim(text);
  // from_chars does not accept a leading plus sign, so it is removed first.
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  if (t.empty()) return false;
  const char* end = t.data() + t.size();
  auto r = std::from_chars(t.data(), end, out);
  // Requires the number to reach the end of the text, so "12x" is refused instead of being read as
  // 12.
  return r.ec == std::errc() && r.ptr == end;
}

bool ParseInt(const std::string& text, int32_t& out) {
  std::string t = Trim(text);
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  if (t.empty()) return false;
  const char* end = t.data() + t.size();
  auto r = std::from_chars(t.data(), end, out);
  return r.ec == std::errc() && r.ptr == end;
}

// Shortest text that reads back as the same double; plain digits from 1e-5
// up to 1e15, exponent form outside.
std::string DoubleText(double v) {
  char buf[64];
  const double m = std::fabs(v);
  const bool plain = m == 0.0 || (m >= 1e-5 && m < 1e15) || !std::isfinite(v);
  auto r = std::to_chars(buf, buf + sizeof buf, v, plain ? std::chars_format::fixed : std::chars_format::scientific);
  return std::string(buf, r.ptr);
}

// Rounds to `decimals` places, halves to even.
double RoundTo(double v, int decimals) {
  if (!std::isfinite(v)) return v;
  const double p = std::pow(10.0, decimals);
  const double scaled = v * p;
  if (!std::isfinite(scaled)) return v;
  // nearbyint follows the current rounding mode, by default halves to even: 2.5 becomes 2 and 3.5
  // becomes 4.
  return std::nearbyint(scaled) / p;
}

}  // namespace

CustomBigValue::CustomBigValue(const std::string& value) {
  // A capital E separates root and power of 1000, so "1.5E3" means 1.5 x 1000^3. A lower-case e
  // belongs to the double itself: "1e5" takes the plain path and becomes root 100, exponent 1.
  const size_t e = value.find('E');
  if (e != std::string::npos) {
    const size_t e2 = value.find('E', e + 1);
    double r;
    int32_t id;
    // Both parts must parse before either is stored, so a half-readable text leaves the value at
    // 0. Anything from a second E onward is ignored.
    if (ParseDouble(value.substr(0, e), r) &&
        ParseInt(value.substr(e + 1, e2 == std::string::npos ? std::string::npos : e2 - e - 1), id)) {
      root = r;
      idMultiple = id;
      return;
    }
  } else {
    double r;
    if (ParseDouble(value, r)) {
      root = r;
      idMultiple = 0;
      Normalize();
      return;
    }
  }
  engine::Log::Error("Undefine Input " + value);
}

void CustomBigValue::Normalize() {
  // Zero could never be scaled up to 1 and infinity never down below 1000, so the loops below
  // would not end.
  if (root == 0.0 || !std::isfinite(root)) return;
  const bool negative = root < 0.0;
  double m = std::fabs(root);
  int32_t id = idMultiple;
  // 1234567 at exponent 0 takes two steps to 1.234567 at exponent 2; 0.5 takes the other loop to
  // 500 at exponent -1.
  while (m >= tenCubed) {
    m /= tenCubed;
    id = SaturatingAdd(id, 1);
  }
  while (m < 1.0) {
    m *= tenCubed;
    id = SaturatingAdd(id, -1);
  }
  idMultiple = id;
  root = negative ? -m : m;
}

void CustomBigValue::NormalizeTo(int _idMultiple) {
  // The difference is taken in 64 bits because two 32-bit exponents can lie further apart than 32
  // bits hold. For 2 at exponent 3 moved to exponent 1 it is 2, and the root becomes 2000000.
  int64_t d = static_cast<int64_t>(idMultiple) - _idMultiple;
  while (d != 0) {
    // Once the root is 0 or beyond the double range, further steps change nothing.
    if (root == 0.0 || !std::isfinite(root)) break;
    // At most ten powers at a time keep the factor between 1e-30 and 1e30, so pow itself neither
    // overflows nor vanishes.
    const int64_t s = (d <= 10 && d >= -10) ? d : (d > 0 ? 10 : -10);
    root *= std::pow(tenCubed, static_cast<double>(s));
    d -= s;
  }
  idMultiple = _idMultiple;
}

void CustomBigValue::RoundValue() {
  if (idMultiple < 0 || idMultiple > roundEpsilon) return;
  // A whole unit is the decimal place 3 x idMultiple of the root: at exponent 2 the root is in
  // millions, so six decimals reach single units.
  root = RoundTo(root, 3 * idMultiple);
}

double CustomBigValue::ToDouble() const {
  if (root == 0.0) return 0.0;
  // The limit holds only for a normalised root, so it is tested on a copy: 5000 at exponent 102
  // counts as 5 at exponent 103 and is refused.
  CustomBigValue n = *this;
  n.Normalize();
  if (!std::isfinite(n.root) || n.idMultiple > kLargestFiniteExponent) {
    engine::Log::Error("Over Flow");
    return 0.0;
  }
  const double v = root * std::pow(tenCubed, static_cast<double>(idMultiple));
  if (!std::isfinite(v)) {
    engine::Log::Error("Over Flow");
    return 0.0;
  }
  return v;
}

int32_t CustomBigValue::ToInt() const {
  const double v = std::trunc(ToDouble());
  if (std::isnan(v)) return 0;
  // Limits come before the cast, because casting a double outside the integer's range is
  // undefined.
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

int64_t CustomBigValue::ToLong() const {
  const double v = std::trunc(ToDouble());
  if (std::isnan(v)) return 0;
  // The literal rounds to 2^63 as a double, one more than int64_t can hold, so equality must
  // saturate too.
  if (v >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

float CustomBigValue::ToFloat() const {
  const double v = ToDouble();
  // Checked by hand because casting a double beyond the float range is undefined.
  if (v > static_cast<double>(FLT_MAX)) return std::numeric_limits<float>::infinity();
  if (v < -static_cast<double>(FLT_MAX)) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

// DoubleText writes its own exponents with a lower-case e, so the capital E stays the only
// separator and the string constructor can read the text back.
std::string CustomBigValue::ToString() const { return DoubleText(root) + "E" + std::to_string(idMultiple); }

std::string CustomBigValue::ToVisualString(int decimalAmount) const {
  if (decimalAmount < 0) decimalAmount = 0;
  if (decimalAmount > 15) decimalAmount = 15;
  if (idMultiple == 0) return DoubleText(RoundTo(root, decimalAmount));
  // Below one: shown as the plain number.
  if (idMultiple < 0) return DoubleText(RoundTo(ToDouble(), decimalAmount));

  std::string suffix;
  int n = idMultiple;
  // Strictly greater keeps the rest within 1 to 26: 26 gives "Z", 27 gives "ZA" and 52 gives "ZZ".
  while (n > maxEnumValue) {
    suffix.insert(suffix.begin(), 'Z');
    n -= maxEnumValue;
  }
  suffix += engine::EnumName(static_cast<EBigIntPower>(n));

  const double r = RoundTo(root, decimalAmount);
  // Even the largest double with 15 decimals needs fewer than 330 characters.
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*f", decimalAmount, r);
  std::string text = buf;
  // Zeros are dropped only behind a decimal point, so "100" stays whole while "1.50" becomes
  // "1.5".
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  return text + suffix;
}

int CustomBigValue::GetHashCode() const {
  const auto p = reinterpret_cast<uintptr_t>(this);
  return static_cast<int>(static_cast<uint32_t>(p ^ (p >> 32)));
}

// Goes through the binary operator, so the result is normalised: 999 at exponent 0 becomes 1 at
// exponent 1.
CustomBigValue& CustomBigValue::operator++() { return *this = *this + CustomBigValue(1.0); }
CustomBigValue CustomBigValue::operator++(int) {
  CustomBigValue old = *this;
  ++*this;
  return old;
}
CustomBigValue& CustomBigValue::operator--() { return *this = *this - CustomBigValue(1.0); }
CustomBigValue CustomBigValue::operator--(int) {
  CustomBigValue old = *this;
  --*this;
  return old;
}

CustomBigValue operator+(const CustomBigValue& a, const CustomBigValue& b) {
  CustomBigValue r = a;
  // The sum is formed at b's exponent: for 1.5E1 + 500E0 the left root becomes 1500, the sum is
  // 2000, and Normalize makes it 2E1.
  r.NormalizeTo(b.idMultiple);
  r.root += b.root;
  r.Normalize();
  return r;
}

CustomBigValue operator-(const CustomBigValue& a, const CustomBigValue& b) {
  CustomBigValue r = a;
  r.NormalizeTo(b.idMultiple);
  r.root -= b.root;
  r.Normalize();
  return r;
}

CustomBigValue operator*(const CustomBigValue& a, const CustomBigValue& b) {
  CustomBigValue r = a;
  // Exponents add while roots multiply: 20E1 x 500E2 gives 10000E3, normalised to 10E4.
  r.idMultiple = SaturatingAdd(a.idMultiple, b.idMultiple);
  r.root = a.root * b.root;
  r.Normalize();
  return r;
}

CustomBigValue operator/(const CustomBigValue& a, const CustomBigValue& b) {
  if (b.root == 0.0) throw std::domain_error("Can't devide by zero");
  CustomBigValue r = a;
  // Widened before the negation, since the lowest 32-bit value has no 32-bit opposite. 1E3 / 2E1
  // gives 0.5E2, normalised to 500E1.
  r.idMultiple = SaturatingAdd(a.idMultiple, -static_cast<int64_t>(b.idMultiple));
  r.root = a.root / b.root;
  r.Normalize();
  return r;
}

CustomBigValue operator%(const CustomBigValue& a, const CustomBigValue& b) { return a - (a / b) * b; }

CustomBigValue operator^(const CustomBigValue& a, int power) {
  CustomBigValue r = a;
  for (int k = 1; k < power; ++k) r = r * a;
  return r;
}

bool operator>(const CustomBigValue& a, const CustomBigValue& b) {
  const bool aNeg = a.root < 0.0, bNeg = b.root < 0.0;
  if (!aNeg && bNeg) return true;
  if (aNeg && !bNeg) return false;
  // Among negative values the larger exponent is the smaller number, so the test turns round: -5E1
  // is greater than -5E2.
  if (a.idMultiple != b.idMultiple) return aNeg ? a.idMultiple < b.idMultiple : a.idMultiple > b.idMultiple;
  return a.root > b.root;
}

bool operator==(const CustomBigValue& a, const CustomBigValue& b) {
  return a.idMultiple == b.idMultiple && std::fabs(a.root - b.root) < CustomBigValue::epsilon;
}

bool operator!=(const CustomBigValue& a, const CustomBigValue& b) {
  return a.idMultiple != b.idMultiple || std::fabs(a.root - b.root) > CustomBigValue::epsilon;
}
