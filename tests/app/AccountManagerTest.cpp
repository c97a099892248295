// The account: start-up step, login from the launch address, profile fetch,
// and that credentials never reach a log.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/startup/SceneFlow.h"
#include "core/DateTimeHelper.h"
#include "core/Helper.h"
#include "engine/Log.h"
#include "tests/app/BackendTestFixture.h"
#include "tests/support/app/LaunchDataSupport.h"
#include "tests/support/engine/TestFiles.h"

using testsupport::Envelope;
using testsupport::LocalBackend;

namespace {

// Everything written to the process's stderr (file descriptor 2) while alive.
class StderrCapture {
 public:
  // Works on the file descriptor, so text that C libraries such as curl write to stderr is caught
  // as well. The flush sends text buffered earlier to the old target, and dup keeps that target
  // for Stop to put back. mkstemp fills in the X's of its argument, so the name sits in a writable
  // array and is copied to path_ only afterwards.
  StderrCapture() {
    std::fflush(stderr);
    char name[] = "/tmp/cooking-game-stderr-XXXXXX";
    fd_ = mkstemp(name);
    path_ = name;
    saved_ = dup(2);
    dup2(fd_, 2);
  }
  ~StderrCapture() { Stop(); }
  // saved_ doubles as the "still capturing" flag: after the first call it is -1, so a second call,
  // such as the destructor's, restores nothing and returns the same text. The flush must come
  // before dup2, or buffered text would go to the restored stderr instead of the file.
  std::string Stop() {
    if (saved_ >= 0) {
      std::fflush(stderr);
      dup2(saved_, 2);
      close(saved_);
      close(fd_);
      saved_ = -1;
      text_ = testfiles::ReadFile(path_);
      std::remove(path_.c_str());
    }
    return text_;
  }

 private:
  int fd_ = -1;
  int saved_ = -1;
  std::string path_;
  std::string text_;
};

class AccountTest : public BackendTest {
 protected:
  // A failed ASSERT here leaves only this helper, not the test that called it, so the tests still
  // check the outcome themselves.
  void Login(const std::string& url) {
    account->SetURL(url);
    ASSERT_TRUE(Run(account->IELoginToServer()));
  }
};

TEST_F(AccountTest, AccountStepShowsItsTextAndContactsNoBackend) {
  LoadingPanel* panel = engine::GameObject::Create("Loading Panel")->AddComponent<LoadingPanel>();
  account->SetURL(launchdata::Url());
  engine::LogCapture cap;
  ASSERT_TRUE(Run(account->InitAccount()));
  EXPECT_EQ(panel->prefix, "Get access Token");
  EXPECT_TRUE(cap.Contains("LocalBuild"));
  EXPECT_EQ(backend.Requests().size(), 0u);
  EXPECT_EQ(account->UserToken(), "");
  EXPECT_FALSE(account->TokenExpireDate());
  EXPECT_EQ(account->TelegramUserInfo().ref_count, 0);
  EXPECT_FALSE(account->TelegramUserInfo().ref_code);

  // With no token yet the request is still sent, and its header is the bare scheme word with
  // nothing after it.
  ASSERT_TRUE(Run(http->GetUserInfo(nullptr, nullptr)));
  EXPECT_EQ(backend.RequestsTo(HTTPManager::kPathUserInfo).at(0).Header("Authorization"), "Bearer");
}

// No panel is created here, so the step must cope with having nowhere to show its text.
TEST_F(AccountTest, AccountStepWithoutLoadingPanelHook) {
  ASSERT_TRUE(Run(account->InitAccount()));
  EXPECT_EQ(backend.Requests().size(), 0u);
}

TEST_F(AccountTest, LoginFromTheLaunchAddress) {
  engine::LogCapture cap;
  Login(launchdata::Url(launchdata::InitData(), "ref_42"));
  auto logins = backend.RequestsTo(HTTPManager::kPathLoginTelegram);
  ASSERT_EQ(logins.size(), 1u);
  auto body = engine::Json::parse(logins[0].body);
  EXPECT_EQ(body["init_data"], launchdata::InitData());
  EXPECT_EQ(body["refCode"], "ref_42");

  ASSERT_EQ(backend.IssuedTokens().size(), 1u);
  const std::string token = backend.IssuedTokens()[0];
  EXPECT_EQ(account->UserToken(), token);
  EXPECT_EQ(account->UserId(), "123456789");
  auto claims = Helper::ParseJwt(token);
  ASSERT_TRUE(claims);
  ASSERT_TRUE(account->TokenExpireDate());
  // The stored expiry lies 300 seconds before the one in the token: a claim of 1000 would be kept
  // as 700.
  EXPECT_EQ(DateTimeHelper::ToUnixTimestamp(*account->TokenExpireDate()), claims->Expiration - 300);
  EXPECT_TRUE(cap.Contains("TokenExpireDate: "));

  // Login also fills the shared LaunchFields from the same address, so the start parameter shows
  // up both there and in the request body.
  EXPECT_EQ(LaunchFields::Current().UserId, "123456789");
  EXPECT_EQ(LaunchFields::Current().UserDecodeFromUrl.Username, "zoe_bakes");
  EXPECT_EQ(LaunchFields::Current().UserDecodeFromUrl.AppStartParam, "ref_42");
}

TEST_F(AccountTest, LaunchWithoutStartParameterSendsDirectLogin) {
  Login(launchdata::Url());
  auto logins = backend.RequestsTo(HTTPManager::kPathLoginTelegram);
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(engine::Json::parse(logins[0].body)["refCode"], "Direct_Login");
}

TEST_F(AccountTest, LaunchAddressWithoutLaunchUserSendsNothing) {
  // A marker value: if one of the addresses below overwrote the launch fields, the last check
  // would no longer find it.
  LaunchFields::Current().UserId = "earlier";
  // In turn: no fragment, an empty fragment, a fragment without launch data, launch data that
  // names no user, and an empty address. Each login must still run to its end, but without a
  // request.
  for (const std::string& url : {std::string("https://kitchen.example/app/"), std::string("https://kitchen.example/#"),
                                std::string("https://kitchen.example/#tgWebAppVersion=7"),
                                launchdata::Url("query_id=Q&auth_date=5"), std::string()}) {
    Login(url);
  }
  EXPECT_EQ(backend.Requests().size(), 0u);
  EXPECT_EQ(account->UserToken(), "");
  EXPECT_EQ(LaunchFields::Current().UserId, "earlier");
}

TEST_F(AccountTest, LoginFailingFiveTimesLeavesNoToken) {
  // Five failures use up the login's attempts. The count of exactly five below shows that it
  // neither gives up sooner nor tries again afterwards.
  backend.FailNext(HTTPManager::kPathLoginTelegram, 5, LocalBackend::HttpError(502));
  Login(launchdata::Url());
  EXPECT_EQ(backend.CountTo(HTTPManager::kPathLoginTelegram), 5u);
  EXPECT_EQ(account->UserToken(), "");
  EXPECT_FALSE(account->TokenExpireDate());
}

TEST_F(AccountTest, UndecodableTokenIsStoredButGivesNoClaims) {
  // Set beforehand to show that a token without readable claims leaves the user id as it was.
  account->SetUserId("before");
  backend.ScriptAlways(HTTPManager::kPathLoginTelegram,
                       LocalBackend::EnvelopeReply(Envelope::Full, engine::Json{{"access_token", "opaque-token"}}));
  engine::LogCapture cap;
  Login(launchdata::Url());
  EXPECT_EQ(account->UserToken(), "opaque-token");
  EXPECT_EQ(account->UserId(), "before");
  EXPECT_FALSE(account->TokenExpireDate());
  EXPECT_TRUE(cap.Contains("Invalid token: "));
  EXPECT_FALSE(cap.Contains("opaque-token"));
}

TEST_F(AccountTest, TokenWithUnreadablePayloadIsNotQuotedInTheLog) {
  // Three parts separated by dots, as in a JWT, so this token gets past the splitting that stops a
  // plain word and fails only when its payload is parsed. A parser's error text could quote its
  // input there, which is what the log checks look for.
  const std::string token = "eyJhbGciOiJIUzI1NiJ9." + std::string("eyJ0ZWxlZ3JhbV9pZCI6InNlY3JldC1pZA") + ".c2ln";
  backend.ScriptAlways(HTTPManager::kPathLoginTelegram,
                       LocalBackend::EnvelopeReply(Envelope::Full, engine::Json{{"access_token", token}}));
  engine::LogCapture cap;
  Login(launchdata::Url());
  EXPECT_EQ(account->UserToken(), token);
  EXPECT_TRUE(cap.Contains("Invalid token: the payload is not JSON")) << cap.All();
  EXPECT_FALSE(cap.Contains("secret")) << cap.All();  // the payload reads {"telegram_id":"secret-id
}

TEST_F(AccountTest, SecondLoginReplacesTheFirst) {
  Login(launchdata::Url());
  std::string first = account->UserToken();
  // The id is a number in the launch data but is kept as text, so 99 is compared with "99" below.
  Login(launchdata::Url(launchdata::InitData(R"({"id":99})")));
  EXPECT_NE(account->UserToken(), first);
  EXPECT_EQ(account->UserId(), "99");
  EXPECT_EQ(LaunchFields::Current().UserId, "99");
}

TEST_F(AccountTest, ProfileFetchStoresTheProfile) {
  // The profile request carries the token of this login, so the login has to come first.
  Login(launchdata::Url());
  ASSERT_TRUE(Run(account->IEGetTelegramUserInfo()));
  EXPECT_EQ(account->TelegramUserInfo().ref_code, "REF777");
  EXPECT_EQ(account->TelegramUserInfo().ref_count, 3);
  EXPECT_EQ(backend.RequestsTo(HTTPManager::kPathUserInfoTele).at(0).Header("Authorization"),
            "Bearer " + account->UserToken());
}

TEST_F(AccountTest, FailedProfileFetchKeepsTheEmptyProfile) {
  backend.ScriptAlways(HTTPManager::kPathUserInfoTele, LocalBackend::HttpError(401));
  // Run still succeeds after five refused attempts; the failure shows only in the profile staying
  // empty.
  ASSERT_TRUE(Run(account->IEGetTelegramUserInfo()));
  EXPECT_EQ(backend.CountTo(HTTPManager::kPathUserInfoTele), 5u);
  EXPECT_FALSE(account->TelegramUserInfo().ref_code);
  EXPECT_EQ(account->TelegramUserInfo().ref_count, 0);
}

TEST_F(AccountTest, LaunchAddressComesFromTheEnvironment) {
  // Set before the component is added, so it is in place whenever the component reads it. SetURL
  // is not called on the new account, which leaves the environment as the source of its address.
  testfiles::ScopedEnv env(AccountManager::kLaunchUrlEnv, launchdata::Url());
  auto* other = engine::GameObject::Create("Account 2");
  engine::DestroyImmediate(managers);
  auto* fresh = other->AddComponent<AccountManager>();
  EXPECT_EQ(fresh->URL(), launchdata::Url());
}

class AccountSecrets : public AccountTest, public ::testing::WithParamInterface<EBuildType> {};

TEST_P(AccountSecrets, CredentialsNeverReachAnyLog) {
  SetBuild(GetParam());
  const std::string url = launchdata::Url(launchdata::InitData(), "ref_42");
  engine::LogCapture cap;
  StderrCapture err;
  Login(url);
  ASSERT_TRUE(Run(account->IEGetTelegramUserInfo()));
  ASSERT_TRUE(Run(http->GetUserInfo(nullptr, nullptr)));
  HTTPManager::Callback<LoginResponse> onDemo = [](const LoginResponse&) {};
  ASSERT_TRUE(Run(http->LoginDev("4242", onDemo)));
  // Ends the capture before the checks, so the text is complete and stderr works normally again.
  std::string written = err.Stop();

  // The developer login yields a second token except in the Publish build, where only the launch
  // login does.
  ASSERT_EQ(backend.IssuedTokens().size(), GetParam() == EBuildType::Publish ? 1u : 2u);
  ASSERT_FALSE(account->UserToken().empty());
  const std::string all = cap.All() + "\n" + written;
  // Field and header names are listed beside the values, so a logged request is noticed even if
  // its values were cut or changed. The escaped user JSON covers an address logged as it stands.
  std::vector<std::string> secrets = {"tgWebAppData", "query_id", "AAHdF6IQ", "SIGxyz", "89d6079ad676", "init_data",
                                      "access_token", "Authorization", "Bearer", launchdata::Escape(launchdata::kUserJson)};
  for (const auto& token : backend.IssuedTokens()) {
    secrets.push_back(token);
    // Takes 20 characters from just after the first dot. If a token had no dot, find would give
    // npos, adding 1 would wrap to 0, and the slice would start at the token's beginning.
    secrets.push_back(token.substr(token.find('.') + 1, 20));  // the claims part alone
  }
  for (const auto& s : secrets) EXPECT_EQ(all.find(s), std::string::npos) << "\"" << s << "\" was logged:\n" << all;
  // Nothing of curl's verbose trace either.
  EXPECT_EQ(written.find("> POST"), std::string::npos) << written;
  EXPECT_EQ(written.find("< HTTP"), std::string::npos) << written;
  // Without these checks the test would also pass with logging switched off, and the searches
  // above would prove nothing.
  if (GetParam() != EBuildType::Publish) {
    EXPECT_TRUE(cap.Contains("POST")) << "the console log was expected to run:\n" << cap.All();
    EXPECT_TRUE(cap.Contains("Response: ")) << cap.All();  // the profile reply, which holds no credentials
  }
}

// The build type's name becomes the suffix of each test's name, so a failure tells which build it
// came from.
INSTANTIATE_TEST_SUITE_P(Backend, AccountSecrets,
                         ::testing::Values(EBuildType::Publish, EBuildType::Dev, EBuildType::Local),
                         [](const auto& info) { return std::string(engine::EnumToString(info.param)); });

}  // namespace
