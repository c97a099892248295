// Base64 and gzip decoding of the backend's records, and the access token's
// claims. The first byte picks what the rest is read as:
//   0  base64 text (standard and URL-safe alphabets)
//   1  gzip bytes (sent base64-encoded, as the backend sends records)
//   2  a record's text (compressed and decompressed again)
//   3  an access token
// Checks: a decoded text encodes and decodes back to itself; what decompresses
// is valid UTF-8; what is compressed decompresses to itself (made valid); a
// token's claims write a record that loads to the same value.
#include <string>
#include <string_view>

#include "core/Base64.h"
#include "core/Helper.h"
#include "core/JwtPayload.h"
#include "core/Utf8.h"
#include "tests/fuzz/FuzzRecords.h"

namespace {

void CheckBase64(std::string_view text) {
  if (std::optional<std::string> bytes = base64::Decode(text)) {
    FUZZ_CHECK(bytes->size() <= text.size() / 4 * 3, "base64 decoded to more bytes than it holds");
    FUZZ_CHECK(base64::Decode(base64::Encode(*bytes)) == bytes, "base64 does not encode back");
  }
  if (std::optional<std::string> bytes = base64::DecodeUrl(text)) {
    FUZZ_CHECK(bytes->size() <= (text.size() + 3) / 4 * 3, "base64url decoded to more bytes than it holds");
  }
  const std::string encoded = base64::Encode(text);
  FUZZ_CHECK(encoded.size() == (text.size() + 2) / 3 * 4, "base64 of the wrong length");
  FUZZ_CHECK(base64::Decode(encoded) == std::string(text), "base64 does not decode back");
}

void CheckDecompressed(const std::string& text) {
  FUZZ_CHECK(utf8::ToValid(text) == text, "decompressed text is not valid UTF-8");
}

}  // namespace

void fuzz::Base64Gzip(const uint8_t* data, size_t size) {
  Setup();
  if (size == 0) return;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 4) {
    case 0:
      CheckBase64(rest);
      CheckDecompressed(Helper::DecompressFromBase64GzipData(rest));
      break;
    case 1:
      CheckDecompressed(Helper::DecompressFromBase64GzipData(base64::Encode(rest)));
      break;
    case 2: {
      const std::string packed = Helper::CompressToBase64GzipData(rest);
      FUZZ_CHECK(!packed.empty(), "a text does not compress");
      std::string_view expected = rest;
      if (expected.substr(0, 3) == "\xEF\xBB\xBF") expected.remove_prefix(3);
      FUZZ_CHECK(Helper::DecompressFromBase64GzipData(packed) == utf8::ToValid(expected),
                 "a compressed text does not decompress to itself");
      break;
    }
    default:
      if (std::optional<JwtPayload> claims = Helper::ParseJwt(rest)) CheckRoundTrip(*claims, "the token's claims");
      break;
  }
}
