// Helper: the base64-gzip codec and the web-token reader.
#include <gtest/gtest.h>

#include "core/Base64.h"
#include "core/Helper.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace {

// The parameter is the plain text that has to survive packing and unpacking unchanged.
class HelperGzipRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(HelperGzipRoundTrip, GivesTheTextBack) {
  engine::LogCapture log;
  std::string packed = Helper::CompressToBase64GzipData(GetParam());
  auto bytes = base64::Decode(packed);
  ASSERT_TRUE(bytes.has_value());
  ASSERT_GE(bytes->size(), 2u);
  EXPECT_EQ(static_cast<unsigned char>((*bytes)[0]), 0x1F);
  // 0x1F 0x8B opens a gzip stream. The cast matters where char is signed: 0x8B would read as -117
  // and could not equal 139.
  EXPECT_EQ(static_cast<unsigned char>((*bytes)[1]), 0x8B);
  EXPECT_EQ(packed.find('\n'), std::string::npos);
  EXPECT_EQ(Helper::DecompressFromBase64GzipData(packed), GetParam());
  EXPECT_TRUE(log.Lines().empty());
}

// The 20003-byte text is almost one repeated letter, so unpacking must yield far more bytes than
// it takes in, and the closing "end" shows that the tail is not lost.
INSTANTIATE_TEST_SUITE_P(Texts, HelperGzipRoundTrip,
                         ::testing::Values(std::string(), std::string("{}"),
                                           std::string(R"({"coin":1500,"name":"Chef"})"),
                                           std::string("Grüße, 汉字 и кириллица 🍔🍕"),
                                           std::string(20000, 'x') + "end"));

TEST(HelperGzip, ReadsStreamsMadeElsewhere) {
  EXPECT_EQ(Helper::DecompressFromBase64GzipData("H4sIAP5ML2sC/8s4vDInJ1+h/PC2opwUhWcbO5+unQ4Ar1RTQhQAAAA="),
            "héllo wörld 汉字");
  // two gzip members one after the other
  EXPECT_EQ(Helper::DecompressFromBase64GzipData("H4sIAP5ML2sC/0tMAgBtSIOeAgAAAB+LCAD+TC9rAv9LTgEA2o/WRQIAAAA="),
            "abcd");
}

TEST(HelperGzip, InvalidInputGivesEmptyAndOneErrorLine) {
  std::string valid = Helper::CompressToBase64GzipData("some saved record");
  // The last case drops eight base64 characters, four to six bytes, so the stream loses part of
  // gzip's eight-byte trailer while its header stays intact.
  for (std::string bad : {std::string("not base64!!"), std::string("aGVsbG8="), std::string("abc"),
                          valid.substr(0, valid.size() - 8)}) {
    engine::LogCapture log;
    EXPECT_EQ(Helper::DecompressFromBase64GzipData(bad), "") << bad;
    ASSERT_EQ(log.Lines().size(), 1u) << bad;
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "Cannot Parse GzipData :\n" + bad);
  }
  // Empty input is not an error: it gives empty text and, unlike the bad inputs above, logs
  // nothing.
  engine::LogCapture log;
  EXPECT_EQ(Helper::DecompressFromBase64GzipData(""), "");
  EXPECT_TRUE(log.Lines().empty());
}

TEST(HelperGzip, InvalidUtf8IsRepaired) {
  // gzip of the bytes "a\xFFb"
  std::string packed = Helper::CompressToBase64GzipData("a\xFF" "b");
  // The single byte 0xFF becomes U+FFFD, which takes three bytes in UTF-8, so three bytes go in
  // and five come out. The literal is split because b is a hex digit and would be read into the
  // escape.
  EXPECT_EQ(Helper::DecompressFromBase64GzipData(packed), "a\xEF\xBF\xBD" "b");
}

TEST(Base64, EncodesAndDecodesWithPadding) {
  EXPECT_EQ(base64::Encode(""), "");
  EXPECT_EQ(base64::Encode("f"), "Zg==");
  EXPECT_EQ(base64::Encode("fo"), "Zm8=");
  EXPECT_EQ(base64::Encode("foo"), "Zm9v");
  // The bits 11111011 11111111 split into 62, 63 and a zero-padded 60, which are the characters +,
  // / and 8; one = fills the group.
  EXPECT_EQ(base64::Encode("\xFB\xFF"), "+/8=");
  // A line break between groups is skipped when decoding.
  EXPECT_EQ(base64::Decode("Zm9v\r\nYmFy"), "foobar");
  EXPECT_EQ(base64::Decode("Zg=="), "f");
  // Decode is strict: padding has to be complete and at the end, and the URL alphabet is refused.
  for (const char* bad : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9v!", "-_8="}) EXPECT_EQ(base64::Decode(bad), std::nullopt) << bad;
  EXPECT_EQ(base64::DecodeUrl("-_8"), "\xFB\xFF");
  EXPECT_EQ(base64::DecodeUrl("Zg"), "f");
  // One leftover character carries six bits, less than a byte, so it cannot be decoded even where
  // padding is optional.
  EXPECT_EQ(base64::DecodeUrl("Z"), std::nullopt);
}

TEST(HelperJwt, ReadsTheClaims) {
  engine::LogCapture log;
  auto claims = Helper::ParseJwt(
      "eyJhbGciOiAiSFMyNTYiLCAidHlwIjogIkpXVCJ9.eyJleHAiOiAxNzY3MjI1NjAwLCAiaWF0IjogMTc2NzEzOTIwMCwgInRlbGVncmFtX2lkIjog"
      "IjEyMzQ1IiwgInN1YiI6ICJ1LTEiLCAiZXh0cmEiOiBbMV19.sig");
  ASSERT_TRUE(claims.has_value()) << log.All();
  EXPECT_EQ(claims->Expiration, 1767225600);
  EXPECT_EQ(claims->IssuedAt, 1767139200);
  EXPECT_EQ(claims->TelegramId, "12345");
  EXPECT_EQ(claims->userId, "u-1");
  EXPECT_TRUE(log.Lines().empty());
}

TEST(HelperJwt, NumericIdReadsAsText) {
  auto claims = Helper::ParseJwt(
      "eyJhbGciOiAiSFMyNTYiLCAidHlwIjogIkpXVCJ9.eyJleHAiOiAxNzY3MjI1NjAwLCAidGVsZWdyYW1faWQiOiA5ODc2NTQzMjEwMTJ9.");
  ASSERT_TRUE(claims.has_value());
  // Twelve digits do not fit a 32-bit integer, so the number must reach the text without being
  // narrowed.
  EXPECT_EQ(claims->TelegramId, "987654321012");
  EXPECT_EQ(claims->IssuedAt, 0);
  EXPECT_EQ(claims->userId, "");
}

TEST(HelperJwt, UnreadableTokensLogTheReason) {
  // The first four do not split into three parts at the dots; the other three do, and differ in
  // the middle part alone.
  for (const char* bad : {"", "abc", "a.b", "a.b.c.d", "h.!!!.s", "h.bm90IGpzb24.s", "h.eyJleHAiOiAic29vbiJ9.s"}) {
    engine::LogCapture log;
    EXPECT_EQ(Helper::ParseJwt(bad), std::nullopt) << bad;
    ASSERT_EQ(log.Lines().size(), 1u) << bad;
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_TRUE(log.Lines()[0].text.starts_with("Invalid token: ")) << log.Lines()[0].text;
    // A reason must follow the prefix, but its wording is left free.
    EXPECT_GT(log.Lines()[0].text.size(), std::string("Invalid token: ").size());
  }
}

TEST(HelperJwt, PayloadWritesWithClaimNames) {
  JwtPayload p;
  p.Expiration = 5;
  p.TelegramId = "7";
  // Fields left unset are still written, as 0 or an empty string. The whole text is compared, so
  // the order of the fields counts too.
  EXPECT_EQ(engine::ToJsonText(p), R"({"exp":5,"iat":0,"telegram_id":"7","sub":""})");
}

}  // namespace
