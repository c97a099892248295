/*
 * Parses '#' plus six or eight hex digits into a Color, two digits per channel, falling back to
 * white on null or malformed text.
 */
#include "engine/Math.h"

#include <cstring>

namespace engine {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

Color Color::FromHex(const char* hex) {
  if (!hex || hex[0] != '#') return white();
  size_t n = std::strlen(hex + 1);
  if (n != 6 && n != 8) return white();
  // The fourth value stays 1 when only six digits are given.
  float out[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < n / 2; ++i) {
    int hi = HexDigit(hex[1 + 2 * i]), lo = HexDigit(hex[2 + 2 * i]);
    if (hi < 0 || lo < 0) return white();
    // "80" gives 8 * 16 + 0 = 128, about 0.502.
    out[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return {out[0], out[1], out[2], out[3]};
}

}  // namespace engine
