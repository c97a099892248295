// The heads-up display root: its widgets for the counter and the kitchen
// (and developer mode), the settings button by day, the creative developer
// toggle, the bottom zone's real-time slides, and its registration.
#include "app/startup/GameManager.h"
#include "core/Helper.h"
#include "core/ui/UIManager.h"
#include "engine/ui/Canvas.h"
#include "gameplay/GameplayTemplates.h"
#include "gameplay/hud/GameplayPopups.h"
#include "gameplay/hud/UiGameplay.h"
#include "gameplay/speech/PopupBoxChat.h"
#include "tests/gameplay/CounterTestSupport.h"

namespace {

using countertest::CounterTest;
using engine::GameObject;

// The running kitchen's boosters, by number.
constexpr int kFastCooking = 0;
constexpr int kExtraTips = 2;

// Kitchen services in which extra tips is the one booster that can be on. A test flips tipsOn
// itself, because SetBoosterOn does nothing here.
class TipsOn : public IKitchenServices {
 public:
  bool tipsOn = false;
  bool IsBoosterActive(int) const override { return false; }
  bool IsBoosterOn(int b) const override { return b == kExtraTips && tipsOn; }
  void SetBoosterOn(int) override {}
  std::string GetBoosterEffectIcon(int) const override { return ""; }
  void ShowPopupAdsBooster(int) override {}
  std::optional<int> TipsBooster() const override { return kExtraTips; }
  void OnTutorialAction(GameObject*) override {}
};

// Records the confirmation the pause popup asks for.
class FakeConfirm : public UIBase, public IPopupConfirmAction {
 public:
  // The popup is built from a template, so a test has no pointer to it. Static records can be read
  // without one, but they outlive a test, which is why SetUp puts the count back to 0.
  static inline int asked = 0;
  static inline std::string desc, title, ok, no;
  static inline EButtonColor okColor = EButtonColor::Gray, noColor = EButtonColor::Gray;
  // Both actions are dropped, so a test can check the wording and colours of the question but
  // cannot play the answer.
  void ShowConfirmAction(UiAction, UiAction, const std::string& d, const std::string& t, EButtonColor oc,
                         const std::string& o, EButtonColor nc, const std::string& n) override {
    ++asked;
    desc = d, title = t, ok = o, no = n, okColor = oc, noColor = nc;
    Show();
  }
  void ShowWarning(UiAction, const std::string&, const std::string&, EButtonColor, const std::string&) override {}
};

// Builds the smallest scene the display works in: kitchen services, camera, templates, the two
// managers, a popup canvas, a kitchen in Ordering and the display itself. The widgets for the
// boosters are added by hand.
class GameplayHud : public CounterTest {
 protected:
  void SetUp() override {
    // The test keeps its own shared pointer to the services, so a later change of tipsOn is seen
    // by whoever asks the hooks.
    GameplayHooks::SetKitchen(services);
    MakeCamera();
    RegisterGameplayTemplates(rt());
    // The path comes from UIManager::TemplatePath, so a popup requested by this name is built as
    // the fake that records the question.
    rt().RegisterTemplate(UIManager::TemplatePath("Popup Confirm Action"), [](GameObject* parent) {
      GameObject* go = engine::ui::CreateUiObject("Popup Confirm Action", parent);
      go->AddComponent<FakeConfirm>();
      return go;
    });
    FakeConfirm::asked = 0;
    GameObject* managers = GameObject::Create("Managers");
    game = managers->AddComponent<GameManager>();
    ui = managers->AddComponent<UIManager>();
    GameObject* popups = engine::ui::CreateUiObject("Popup Canvas");
    popups->AddComponent<engine::ui::Canvas>()->SetSortingOrder(100);
    GameObject* safe = engine::ui::CreateUiObject("Safe Area", popups);
    ui->uISafeZone = engine::Ref<engine::ui::RectTransform>(engine::ui::RectTransform::Of(safe));
    // This kitchen never starts its day, so the state and DayId change only when a test or the
    // display changes them.
    kitchen = MakeKitchen(EGameplayState::Ordering);
    GameObject* canvas = engine::ui::CreateUiObject("Gameplay Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    hud = BuildGameplayHud(canvas, nullptr);
    GameObject* tips = engine::ui::CreateUiObject("Tips", hud->gameObject());
    auto* item = tips->AddComponent<BoosterStatusItem>();
    item->boosterType = kExtraTips;
    // A second item with the same booster type gives the lookup a duplicate, so the test can tell
    // that the first one in the list wins.
    GameObject* again = engine::ui::CreateUiObject("Tips Again", hud->gameObject());
    auto* second = again->AddComponent<BoosterStatusItem>();
    second->boosterType = kExtraTips;
    hud->lstBoosterStatus = {engine::Ref<BoosterStatusItem>(item), engine::Ref<BoosterStatusItem>(second)};
    Step();
  }
  static bool On(const engine::Ref<GameObject>& g) { return g->activeSelf(); }
  template <typename T>
  static bool On(const engine::Ref<T>& c) { return c->gameObject()->activeSelf(); }
  // A popup that UIManager does not know yet counts as closed, so a test can ask about one that
  // was never requested.
  bool Open(const std::string& name) {
    UIBase* p = ui->GetUI(name);
    return p && p->IsOpen();
  }

  std::shared_ptr<TipsOn> services = std::make_shared<TipsOn>();
  GameManager* game = nullptr;
  UIManager* ui = nullptr;
  kitchen_test::TestKitchen* kitchen = nullptr;
  UiGameplay* hud = nullptr;
};

// The display must be reachable in two ways: through its own Current() and through the UI manager,
// which also hands out the coin and fame bars as targets.
TEST_F(GameplayHud, RegistersAsTheGameplayDisplay) {
  EXPECT_EQ(UiGameplay::Current(), hud);
  ASSERT_TRUE(ui->uIGameplay);
  EXPECT_EQ(ui->uIGameplay->CoinBarTarget(), hud->coinBar.Get());
  EXPECT_EQ(ui->uIGameplay->FameBarTarget(), hud->fameBar.Get());
  EXPECT_EQ(hud->GetBoosterStatus(kExtraTips), hud->lstBoosterStatus[0].Get());  // the first of a type
  // No item in the list has this booster type, so the lookup gives null and callers have to check
  // for it.
  EXPECT_EQ(hud->GetBoosterStatus(kFastCooking), nullptr);
}

// Preview and the patience bar belong to the kitchen, fame and the day bar to the counter. The
// hack button follows developer mode in both. The tips item needs the counter as well as a running
// booster: in the third case the booster is on, yet the item stays hidden.
TEST_F(GameplayHud, WidgetsFollowTheSceneInFront) {
  struct Case {
    bool counter, developer, tips;
    bool preview, hack, patience, fame, tipsShown, day;
  };
  const Case cases[] = {
      {true, false, false, false, false, false, true, false, true},
      {true, true, true, false, true, false, true, true, true},
      {false, true, true, true, false, true, false, false, false},
      {false, false, false, true, false, true, false, false, false},
  };
  // One display goes through all the cases in a row, so each call must also hide what the case
  // before it showed.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.counter ? "counter" : "kitchen") + (c.developer ? " developer" : ""));
    game->hackMode = c.developer;
    services->tipsOn = c.tips;
    hud->OnChangeSceneDone(c.counter);
    EXPECT_EQ(On(hud->btnPreview), c.preview);
    EXPECT_EQ(On(hud->btnHack), c.hack);
    EXPECT_EQ(On(hud->emojiBar), c.patience);
    EXPECT_EQ(On(hud->fameBar), c.fame);
    EXPECT_EQ(On(hud->lstBoosterStatus[0]), c.tipsShown);
    EXPECT_EQ(On(hud->timeBar), c.day);
  }
}

// DayId decides between the two popups: day 1 opens the settings, day 2 the pause popup. Both
// tests also check that the other popup stays closed.
TEST_F(GameplayHud, OnDayOneTheSettingsButtonOpensTheSettings) {
  kitchen->DayId = 1;
  hud->OnClickSetting();
  EXPECT_TRUE(Open(PopupSetting::kTemplateName));
  EXPECT_FALSE(Open(PopupPauseGame::kTemplateName));
}

TEST_F(GameplayHud, FromDayTwoItOpensThePauseWhoseHomeAsksFirst) {
  kitchen->DayId = 2;
  hud->OnClickSetting();
  EXPECT_TRUE(Open(PopupPauseGame::kTemplateName));
  EXPECT_FALSE(Open(PopupSetting::kTemplateName));
  auto* pause = dynamic_cast<PopupPauseGame*>(ui->GetUI(PopupPauseGame::kTemplateName));
  ASSERT_NE(pause, nullptr);
  // Home does not leave at once but asks for confirmation. The expected texts go through the same
  // translation lookup as the popup, so the test does not depend on the wording of a language.
  pause->OnClickHome();
  EXPECT_EQ(FakeConfirm::asked, 1);
  EXPECT_EQ(FakeConfirm::desc, Helper::GetI2Translation("txt_return_home"));
  EXPECT_EQ(FakeConfirm::title, Helper::GetI2Translation("txt_warning"));
  EXPECT_EQ(FakeConfirm::ok, Helper::GetI2Translation("txt_confirm"));
  EXPECT_EQ(FakeConfirm::no, Helper::GetI2Translation("txt_cancel"));
  EXPECT_EQ(FakeConfirm::okColor, EButtonColor::Blue);
  EXPECT_EQ(FakeConfirm::noColor, EButtonColor::Green);
}

// The first press sets alpha to 0 and opens nothing. The second sets it back to 1 and opens the
// settings in the same press.
TEST_F(GameplayHud, InCreativeDeveloperModeEveryOddPressHidesTheDisplay) {
  game->hackMode = true;
  game->creative = true;
  kitchen->DayId = 1;
  hud->OnClickSetting();
  EXPECT_EQ(hud->canvasGroup->alpha(), 0.0f);
  EXPECT_FALSE(Open(PopupSetting::kTemplateName));
  hud->OnClickSetting();
  EXPECT_EQ(hud->canvasGroup->alpha(), 1.0f);
  EXPECT_TRUE(Open(PopupSetting::kTemplateName));
  // Developer mode is still on here, so this shows that the toggle needs the creative flag too:
  // without it alpha stays at 1.
  game->creative = false;
  hud->ToggleCanvasGroup();
  EXPECT_EQ(hud->canvasGroup->alpha(), 1.0f);
}

TEST_F(GameplayHud, TheBottomZoneSlidesOnRealTimeEvenWhilePaused) {
  const float startY = hud->BottomZoneStartY();
  const float height = hud->bottomZone->rect().height;
  // Game time stands still from here on, so a slide that ran on it would never move and the
  // position checks below would fail.
  engine::Time::SetTimeScale(0.0f);
  hud->HideBottomZone();
  EXPECT_TRUE(On(hud->bottomZoneBlock));
  // 0.35 s makes 21 frames at 60 a second, enough for the whole slide.
  StepSeconds(0.35f);
  // The hidden place is the start height plus the zone's own height, negated: a start of 20 and a
  // height of 100 would give -120.
  EXPECT_FLOAT_EQ(hud->bottomZone->anchoredPosition().y, -(startY + height));
  hud->ShowBottomZone();
  // The block stays on while the zone slides back and goes off only once it has arrived.
  EXPECT_TRUE(On(hud->bottomZoneBlock));
  StepSeconds(0.35f);
  EXPECT_FLOAT_EQ(hud->bottomZone->anchoredPosition().y, startY);
  EXPECT_FALSE(On(hud->bottomZoneBlock));
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(GameplayHud, AnswersTheKitchenLoopWhileItLives) {
  bool closed = false;
  GameplayServices::Ui().ShowPopupProfit(std::make_shared<OrderCompletionData>(), [&] { closed = true; });
  EXPECT_TRUE(closed);  // no profit popup in this scene: the loop goes on
  GameplayServices::Ui().ShowBoosterStatus(kExtraTips);
  EXPECT_TRUE(On(hud->lstBoosterStatus[0]));
  bool spoken = false;
  Convensation c;
  c.AddText("hello", EConvensationResponse::Okay, EConvensationResponse::None);
  // The speech popup really opens here, so the callback has to wait for it to close, unlike the
  // profit callback above, which ran at once.
  GameplayServices::Ui().ShowBoxChat(c, [&] { spoken = true; });
  EXPECT_TRUE(Open(Quelt::PopupBoxChat::kTemplateName));
  EXPECT_FALSE(spoken);
}

// Runs without the fixture, so the display is built with no managers and no kitchen around it and
// still has to get through its first frame.
TEST(GameplayHudLog, WritesTheRemoteConfigurationLine) {
  engine::Runtime rt;
  // The capture starts before the display is built, so the line is caught whether the build or the
  // first frame writes it.
  engine::LogCapture log;
  GameObject* canvas = engine::ui::CreateUiObject("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  BuildGameplayHud(canvas, nullptr);
  rt.Step();
  EXPECT_TRUE(log.Contains("Remote Config UI Booster: "));
}

}  // namespace
