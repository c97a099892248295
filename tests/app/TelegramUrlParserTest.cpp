// Reading the launch address and the init data sent at login.
#include "app/backend/TelegramUrlParser.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "engine/Log.h"
#include "tests/support/app/LaunchDataSupport.h"

namespace {

using launchdata::Escape;
using launchdata::InitData;
using launchdata::Url;

// One launch address and what reading it must give. authDate is compared in every case, also when
// there is no user, so failures state the 0 or the stamp they still expect.
struct ParseCase {
  const char* name;
  std::string url;
  bool hasUser;
  std::optional<std::string> startParam;  // the user's AppStartParam when there is a user
  int64_t authDate;
  const char* logged;  // an error line expected in the log ("" for none)
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be shown as
// the raw bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class LaunchAddress : public ::testing::TestWithParam<ParseCase> {};

TEST_P(LaunchAddress, Parses) {
  const ParseCase& c = GetParam();
  // The capture has to exist before the parser runs, or the error lines would be written before
  // anything listens for them.
  engine::LogCapture cap;
  TelegrameUrlData data = TelegramUrlParser::GetUserDecodeFromUrl(c.url);
  EXPECT_EQ(data.User.has_value(), c.hasUser);
  // Without an expected user, startParam is not compared at all, so the nullopt in those rows only
  // fills the field.
  if (c.hasUser) {
    EXPECT_EQ(data.User->AppStartParam, c.startParam);
  }
  EXPECT_EQ(data.AuthDate, c.authDate);
  // An empty text skips this check, so such a row does not claim that the log stayed silent.
  if (*c.logged) {
    EXPECT_TRUE(cap.Contains(c.logged)) << cap.All();
  }
  // Launch data never reaches the log.
  EXPECT_FALSE(cap.Contains("AAHdF6IQ")) << cap.All();
  EXPECT_FALSE(cap.Contains("zoe_bakes")) << cap.All();
}

// The rows separate absent from empty: without a start parameter the user gets "Direct_Login",
// with an empty one it stays "". Fields also fail on their own: "soon" as auth date gives 0 but
// keeps the user, while a missing user still leaves the auth date 5.
INSTANTIATE_TEST_SUITE_P(
    Backend, LaunchAddress,
    ::testing::Values(
        ParseCase{"WithoutStartParameter", Url(), true, "Direct_Login", 1700000000, ""},
        ParseCase{"WithStartParameter", Url(InitData(), "ref_42"), true, "ref_42", 1700000000, ""},
        ParseCase{"EmptyStartParameter", "https://kitchen.example/app/?tgWebAppStartParam=#tgWebAppData=" + Escape(InitData()), true, "",
                  1700000000, ""},
        ParseCase{"NoFragment", "https://kitchen.example/app/?tgWebAppStartParam=x", false, std::nullopt, 0,
                  "No fragment found in the URL."},
        ParseCase{"EmptyFragment", "https://kitchen.example/app/#", false, std::nullopt, 0,
                  "No fragment found in the URL."},
        ParseCase{"NoLaunchData", "https://kitchen.example/app/#tgWebAppVersion=7.10", false, std::nullopt, 0, ""},
        ParseCase{"EmptyLaunchData", "https://kitchen.example/app/#tgWebAppData=&tgWebAppVersion=7.10", false,
                  std::nullopt, 0, ""},
        ParseCase{"NonNumericAuthDate", Url(InitData(launchdata::kUserJson, "soon")), true, "Direct_Login", 0, ""},
        ParseCase{"NoUser", Url("query_id=Q&auth_date=5&hash=h"), false, std::nullopt, 5, "The launch data has no user."},
        ParseCase{"UserNotJson", Url(InitData("{not json")), false, std::nullopt, 1700000000,
                  "The launch data's user is not a valid user record."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LaunchAddressFields, AllLaunchValuesAreRead) {
  TelegrameUrlData data = TelegramUrlParser::GetUserDecodeFromUrl(Url(InitData(), "ref_42"));
  EXPECT_EQ(data.QueryId, "AAHdF6IQAAAAAN0XohDhrOrc");
  EXPECT_EQ(data.Signature, "SIGxyz");
  EXPECT_EQ(data.Hash, "89d6079ad6762351f38c6dbbc41bb53048019256a9443988af7a48bcad16ba31");
  // An ASSERT ends the test here when there is no user, so the dereference below never meets an
  // empty optional.
  ASSERT_TRUE(data.User);
  const TelegrameUrlUser& u = *data.User;
  EXPECT_EQ(u.Id, 123456789);
  EXPECT_EQ(u.FirstName, "Zoé");
  EXPECT_EQ(u.LastName, "Baker");
  EXPECT_EQ(u.Username, "zoe_bakes");
  EXPECT_EQ(u.LanguageCode, "fr");
  EXPECT_TRUE(u.AllowsWriteToPm);
  EXPECT_EQ(u.PhotoUrl, "https://t.me/i/userpic/320/zoe.svg");
}

// The JSON is escaped once as the value of user and again as part of tgWebAppData, so the parser
// must undo two layers before the name reads correctly.
TEST(LaunchAddressFields, PlusIsASpaceInTheFragment) {
  // An outer layer written with '+' for blanks still reads.
  std::string url = "https://kitchen.example/#tgWebAppData=" +
                    Escape("user=" + Escape(R"({"id":7,"first_name":"Ana Maria"})")) + "&x=a+b";
  TelegrameUrlData data = TelegramUrlParser::GetUserDecodeFromUrl(url);
  ASSERT_TRUE(data.User);
  EXPECT_EQ(data.User->FirstName, "Ana Maria");
  // Both decodings in one value: '+' turns into a blank and %21 into '!'. The trailing "y" has no
  // '=', and the first pair must come out right in spite of it.
  EXPECT_EQ(TelegramUrlParser::ParseQuery("x=a+b%21&y")[0].second, "a b!");
  EXPECT_EQ(TelegramUrlParser::UrlDecode("%zz%4"), "%zz%4");  // broken escapes stay
}

// The expected text is compared as a whole, so piece order, separators and remaining escapes all
// count.
struct ExtractCase {
  const char* name;
  std::string url;
  std::string expected;
};

void PrintTo(const ExtractCase& c, std::ostream* os) { *os << c.name; }

class InitDataForLogin : public ::testing::TestWithParam<ExtractCase> {};

// An empty result stands both for an address without launch data and for launch data in which no
// piece was kept.
TEST_P(InitDataForLogin, KeepsTheSignedPiecesInTheirOrder) {
  EXPECT_EQ(TelegramUrlParser::ExtractSpecificQuery(GetParam().url), GetParam().expected);
}

// One decoding step only: "user%3Da%253Db" becomes "user=a%3Db", with the inner escape left in
// place. Pieces come out in address order, so hash may lead, and "&tgWebAppVersion" ends the data.
// In the last row a second "tgWebAppData=" ends it too: "hash=h" is kept and the "user=u" behind
// it is lost.
INSTANTIATE_TEST_SUITE_P(
    Backend, InitDataForLogin,
    ::testing::Values(
        // The user JSON keeps its own escapes: the launch data as signed.
        ExtractCase{"HostLaunch", Url(InitData(), "ref_42"), InitData()},
        ExtractCase{"OwnOrderWhateverThePrefixList",
                    "https://k.example/#tgWebAppData=hash%3Dh%26start_param%3Ds%26auth_date%3D1%26query_id%3Dq"
                    "&tgWebAppVersion=7.10",
                    "hash=h&start_param=s&auth_date=1&query_id=q"},
        ExtractCase{"DropsOtherPieces", "https://k.example/#tgWebAppData=foo%3D1%26user%3Du%26bar%3D2", "user=u"},
        // "hash%3dh" keeps its escape, so it does not begin with "hash=" and is dropped.
        ExtractCase{"LowerCaseEscapeStays", "https://k.example/#tgWebAppData=hash%3dh%26user%3Du", "user=u"},
        ExtractCase{"DoubleEscapedEqualsBecomesOneEscape", "https://k.example/#tgWebAppData=user%3Da%253Db",
                    "user=a%3Db"},
        ExtractCase{"NothingKept", "https://k.example/#tgWebAppData=foo%3D1", ""},
        ExtractCase{"NoLaunchData", "https://k.example/#tgWebAppVersion=7", ""},
        ExtractCase{"SecondOccurrenceEnds", "https://k.example/#tgWebAppData=hash%3Dh%26tgWebAppData=user%3Du",
                    "hash=h"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
