#pragma once
// A number far beyond the integer range: root x 1000^idMultiple, shown with
// one suffix letter per power of a thousand (A thousands, B millions, ... Z,
// then ZA, ZB ...).
#include <cstdint>
#include <string>

// Suffix letters, one per power of a thousand.
enum class EBigIntPower : int {
  A = 1, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z
};

class CustomBigValue {
 public:
  double root = 0.0;
  int32_t idMultiple = 0;

  static constexpr double epsilon = 1e-10;
  static constexpr double tenCubed = 1000.0;
  static constexpr int maxEnumValue = 26;
  static constexpr int roundEpsilon = 4;

  CustomBigValue() = default;
  // Stored as given, not normalised.
  CustomBigValue(double root_, int idMultiple_) : root(root_), idMultiple(idMultiple_) {}
  CustomBigValue(const CustomBigValue&) = default;
  CustomBigValue& operator=(const CustomBigValue&) = default;
  // "rootEexp" (not normalised) or a plain number (normalised); anything else
  // logs "Undefine Input <value>" and gives 0.
  explicit CustomBigValue(const std::string& value);
  // A plain number at exponent 0, not normalised.
  CustomBigValue(double numb) : root(numb), idMultiple(0) {}

  // Magnitude of root into [1, 1000) (zero and non-finite roots stay as they are).
  void Normalize();
  // Rescales root so that idMultiple becomes _idMultiple, without normalising.
  void NormalizeTo(int _idMultiple);
  // Rounds to whole units when idMultiple is 0..4; other exponents are left alone.
  void RoundValue();

  // root x 1000^idMultiple; a value beyond the double range logs "Over Flow" and gives 0.
  double ToDouble() const;
  // The double conversion truncated toward zero (saturating at the type's range).
  int32_t ToInt() const;
  int64_t ToLong() const;
  float ToFloat() const;
  explicit operator double() const { return ToDouble(); }
  explicit operator int32_t() const { return ToInt(); }
  explicit operator int64_t() const { return ToLong(); }
  explicit operator float() const { return ToFloat(); }

  // "rootEexp", e.g. 1.5E3.
  std::string ToString() const;
  // The root rounded to decimalAmount decimals (trailing zeros dropped) with its suffix.
  std::string ToVisualString(int decimalAmount) const;

  bool Equals(const CustomBigValue* obj) const { return obj && *obj == *this; }
  // Identity hash: two instances with the same value hash apart.
  int GetHashCode() const;

  CustomBigValue operator-() const { return {-root, idMultiple}; }
  CustomBigValue& operator++();
  CustomBigValue operator++(int);
  CustomBigValue& operator--();
  CustomBigValue operator--(int);

  friend CustomBigValue operator+(const CustomBigValue& a, const CustomBigValue& b);
  friend CustomBigValue operator-(const CustomBigValue& a, const CustomBigValue& b);
  friend CustomBigValue operator*(const CustomBigValue& a, const CustomBigValue& b);
  // Throws std::domain_error("Can't devide by zero") when b's root is 0.
  friend CustomBigValue operator/(const CustomBigValue& a, const CustomBigValue& b);
  // a - (a / b) x b, without truncating the quotient.
  friend CustomBigValue operator%(const CustomBigValue& a, const CustomBigValue& b);
  // a multiplied by itself power - 1 times; power below 2 gives a copy.
  friend CustomBigValue operator^(const CustomBigValue& a, int power);

  // Exponents first, then roots: operands are taken as normalised.
  friend bool operator>(const CustomBigValue& a, const CustomBigValue& b);
  friend bool operator==(const CustomBigValue& a, const CustomBigValue& b);
  // Roots exactly epsilon apart at one exponent are neither equal nor unequal.
  friend bool operator!=(const CustomBigValue& a, const CustomBigValue& b);
  friend bool operator>=(const CustomBigValue& a, const CustomBigValue& b) { return a > b || a == b; }
  friend bool operator<(const CustomBigValue& a, const CustomBigValue& b) { return !(a >= b); }
  friend bool operator<=(const CustomBigValue& a, const CustomBigValue& b) { return !(a > b); }
};
