// The data controllers' shared user data kept on the local backend through HTTPManager.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/backend/HTTPCommonDataBackend.h"
#include "app/data/CommonServerController.h"
#include "app/data/IController.h"
#include "core/Helper.h"
#include "engine/Events.h"
#include "tests/app/BackendTestFixture.h"

using testsupport::LocalBackend;

namespace {

// The season tells which path filled the record: "none" is the bare default, while OnNewData turns
// it to "first" when there is no stored record.
struct BoardCachedData : IControllerCachedData {
  int score = 0;
  std::string season = "none";
  void InitFirstTime() override {}
  void OnNewData() override { season = "first"; }
  JSON_RECORD(BoardCachedData, score, season)
};

class BoardController : public CommonServerController<BoardCachedData>, public IController<BoardController> {
 public:
  std::string KeyData() const override { return "leaderboard_data"; }
  std::string KeyEvent() const override { return "ON_BOARD_TEST_CHANGE"; }
  void Add(int n) {
    cachedData.score += n;
    OnValueChange();
  }
};

class SharedDataBackend : public BackendTest {
 protected:
  void TearDown() override {
    BackendTest::TearDown();
  }
  // The null owner ties the routine to no game object. The result is true once the routine has
  // ended, so callers assert it before looking at the data.
  bool RunOwnerless(engine::Routine r) {
    engine::RoutineHandle h = runtime.routines().Start(std::move(r), nullptr);
    return StepUntil([&] { return !h.IsRunning(); });
  }
  // Records are stored as Base64 text of gzipped JSON, so they are unpacked before being compared.
  std::string StoredJson() { return Helper::DecompressFromBase64GzipData(backend.Stored("leaderboard_data").value_or("")); }
};

TEST_F(SharedDataBackend, ClientRegistersItselfWhenItWakes) {
  ASSERT_NE(CommonDataBackend::Get(), nullptr);
  EXPECT_NE(dynamic_cast<HTTPCommonDataBackend*>(CommonDataBackend::Get()), nullptr);
  // Destroying the client also withdraws its registration.
  engine::DestroyImmediate(managers);
  EXPECT_EQ(CommonDataBackend::Get(), nullptr);
}

TEST_F(SharedDataBackend, ARegisteredFakeIsKept) {
  class Fake : public ICommonDataBackend {
    void GetCommonData(const std::string&, std::function<void(const std::string&)>, std::function<void()>) override {}
    engine::Routine SetCommonData(std::string, std::string) override { co_return; }
  };
  auto fake = std::make_shared<Fake>();
  CommonDataBackend::Set(fake);
  engine::GameObject::Create("Second")->AddComponent<HTTPManager>();  // a surplus copy, removed on waking
  // Neither the original client's removal nor a new client's waking displaces the fake.
  engine::DestroyImmediate(managers);
  engine::GameObject::Create("Fresh")->AddComponent<HTTPManager>();
  EXPECT_EQ(CommonDataBackend::Get(), fake.get());
}

TEST_F(SharedDataBackend, ExactlyOneCallbackRuns) {
  ICommonDataBackend* shared = CommonDataBackend::Get();
  ASSERT_NE(shared, nullptr);
  backend.SetStored("k", "text");
  // One of the two requests below fails and the other succeeds; the test counts outcomes without
  // fixing which is which.
  backend.FailNext(HTTPManager::kPathUserData, 1);
  int ok = 0, failed = 0;
  std::string got;
  auto onOk = [&](const std::string& t) {
    ++ok;
    got = t;
  };
  auto onFail = [&] { ++failed; };
  shared->GetCommonData("k", onOk, onFail);
  shared->GetCommonData("k", onOk, onFail);
  ASSERT_TRUE(StepUntil([&] { return ok + failed == 2; }));
  // Further steps give a stray extra callback the chance to show up before the exact counts are
  // checked.
  ASSERT_TRUE(Settle());
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(got, "text");

  managers->SetActive(false);  // an inactive client cannot send: a failure, at once
  shared->GetCommonData("k", onOk, onFail);
  EXPECT_EQ(failed, 2);
}

TEST_F(SharedDataBackend, ServerControllerRecordRoundTripsThroughTheBackend) {
  auto& board = IController<BoardController>::Instance();
  ASSERT_TRUE(RunOwnerless(board.IEInit()));
  EXPECT_TRUE(board.IsBackendRecordLoaded());
  EXPECT_EQ(board.cachedData.season, "first");
  ASSERT_TRUE(StepUntil([&] { return backend.Stored("leaderboard_data").has_value(); }));
  EXPECT_EQ(StoredJson(), R"({"score":0,"season":"first"})");

  board.Add(40);
  // The change is expected at the backend after this tick, with the request itself finishing over
  // later frames.
  engine::Events::Emit("EVENT_TIMER_TICK");
  ASSERT_TRUE(StepUntil([&] { return StoredJson() == R"({"score":40,"season":"first"})"; }));

  // Back to score 0 and season none, so the 40 below can only come from the backend.
  board.cachedData = BoardCachedData{};
  ASSERT_TRUE(RunOwnerless(board.IEInit()));  // a later load reads what was saved
  EXPECT_EQ(board.cachedData.score, 40);
  EXPECT_EQ(board.cachedData.season, "first");
  ASSERT_TRUE(Settle());  // the save that follows a load lands before the clear is sent

  ASSERT_TRUE(RunOwnerless(board.IEClearData()));
  // An optional without a value would not equal this text, so clearing overwrites the entry and
  // does not remove it.
  EXPECT_EQ(backend.Stored("leaderboard_data"), "");
}

TEST_F(SharedDataBackend, UnreachableBackendGivesAFreshRecordAfterFiveRequests) {
  backend.ScriptAlways(HTTPManager::kPathUserData, LocalBackend::HttpError(503));
  auto& board = IController<BoardController>::Instance();
  ASSERT_TRUE(RunOwnerless(board.IEInit()));
  // The false flag separates this from an empty backend, where the record is also fresh but the
  // flag is true.
  EXPECT_FALSE(board.IsBackendRecordLoaded());
  EXPECT_EQ(backend.CountTo(HTTPManager::kPathUserData), 5u);
}

}  // namespace
