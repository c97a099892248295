/*
 * Checks the shared UI widgets one at a time, mostly on objects put together by hand under the
 * popup fixture's canvas. A test sets its collaborators first, such as the wallet balance, the
 * settings or a picture loader, then builds the widget, wires its references and steps the runtime
 * so that start code runs. After that it drives the widget through its public calls or through
 * events and reads back sprites, captions, sizes and active flags. Order matters, because a widget
 * that has not been stepped has not started and may not hear events yet.
 */
#include <gtest/gtest.h>

#include "core/ui/CommonButton.h"
#include "core/ui/CommonFill.h"
#include "core/ui/CommonResourceBar.h"
#include "core/ui/PurchaseButton.h"
#include "core/ui/ToggleButton.h"
#include "core/ui/UiResourceItem.h"
#include "core/ui/UiStyle.h"
#include "engine/Sprites.h"
#include "engine/Texture.h"
#include "engine/ui/Text.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/support/core/PopupTestSupport.h"

using namespace popuptest;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;

namespace {

// A button object with a skin image, a rich caption and a marker.
template <typename T>
T* MakeButton(engine::GameObject* parent) {
  // The caller gets a component that has not started yet, with its references already set. Extra
  // fields such as the sprite names or buttonType can still be filled in before the first step.
  engine::GameObject* go = engine::ui::CreateUiObject("Btn", parent);
  go->AddComponent<Image>();
  auto* b = go->AddComponent<Button>();
  auto* cb = go->AddComponent<T>();
  cb->button = engine::Ref<Button>(b);
  cb->txtVisual = engine::Ref<Text>(engine::ui::CreateUiObject("Text", go)->AddComponent<Text>());
  cb->notiObj = engine::Ref<engine::GameObject>(engine::ui::CreateUiObject("Noti", go));
  return cb;
}

struct Widgets : PopupFixture {};

// ---- purchase button ---------------------------------------------------------

struct PurchaseCase {
  // Becomes the suffix of the generated test name, so it must be unique in the list and hold only
  // letters, digits and underscores.
  const char* name;
  ECommonResource resource;
  int price;
  int64_t balance;
  const char* sprite;
  // Expected active state of notiObj after the setup. In the cases below it is false only for the
  // price that the balance does not cover.
  bool marker;
  const char* caption;
};

class PurchaseStates : public PopupFixture, public ::testing::WithParamInterface<PurchaseCase> {};

// The expectations are read straight after SetupButton, with no step between, so skin, marker and
// caption must be settled inside that call.
TEST_P(PurchaseStates, SkinMarkerAndCaptionFollowPriceAndBalance) {
  // Supplies the one text the free case needs, so "Free" comes from this table and not from the
  // game's own texts.
  ScopedLocalization loc("Key,English\ntxt_free,Free\n");
  const PurchaseCase& c = GetParam();
  wallet->balance[c.resource] = c.balance;
  auto* b = MakeButton<PurchaseButton>(canvas);
  b->sprCoin = "ui/button_yellow";
  b->sprGem = "ui/button_blue";
  b->sprGray = "ui/button_grey";
  // Start code runs before the setup, so what is checked below is the state SetupButton left
  // behind.
  rt.Step();
  int clicks = 0;
  b->SetupButton(c.resource, c.price, [&clicks] { ++clicks; });
  EXPECT_EQ(b->SkinImage()->sprite(), c.sprite);
  EXPECT_EQ(b->notiObj->activeSelf(), c.marker);
  EXPECT_EQ(b->txtVisual->text(), c.caption);
  // The grey skin is only a look. In the case with price 50 and balance 10 the press still reaches
  // the action, so the action itself has to deal with a short balance.
  b->button->Press();
  EXPECT_EQ(clicks, 1) << "clickable whatever the balance";
}

// The cases sit on the borders of the rule: 150 of 200 coins is affordable, 20 of 20 gems shows
// that an equal balance is enough, and 50 of 10 turns grey. Price 0 takes the yellow skin even
// though its resource is Gem, and its caption has no sprite tag.
INSTANTIATE_TEST_SUITE_P(
    Buttons, PurchaseStates,
    ::testing::Values(PurchaseCase{"AffordableCoins", ECommonResource::Coin, 150, 200, "ui/button_yellow", true,
                                   "150<sprite name=\"Coin\">"},
                      PurchaseCase{"ExactGems", ECommonResource::Gem, 20, 20, "ui/button_blue", true,
                                   "20<sprite name=\"Gem\">"},
                      PurchaseCase{"TooDear", ECommonResource::Gem, 50, 10, "ui/button_grey", false,
                                   "50<sprite name=\"Gem\">"},
                      PurchaseCase{"FreeGemItem", ECommonResource::Gem, 0, 0, "ui/button_yellow", true, "Free"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- common button and toggles ---------------------------------------------

class ButtonGroups : public IGameManagerState {
 public:
  // Holds only the groups a test has switched; a group with no entry counts as on. The lookup goes
  // through count and at because operator[] would insert an entry and cannot be called in a const
  // method.
  std::map<EButtonType, bool> on;
  bool HackMode() const override { return false; }
  bool GetButtonState(EButtonType t) const override { return !on.count(t) || on.at(t); }
};

TEST_F(Widgets, SetupTwiceLeavesOneSoundAndOneActionAndTheGroupSwitchActsOnTheComponent) {
  auto groups = std::make_shared<ButtonGroups>();
  // The test keeps its own pointer to the same object, so later writes to groups->on are what the
  // buttons read.
  UiHooks::SetGameManager(groups);
  auto* b = MakeButton<CommonButton>(canvas);
  b->buttonType = EButtonType::ResourceConsume;
  rt.Step();
  EXPECT_FALSE(b->notiObj->activeSelf()) << "the marker hides at start";
  int clicks = 0;
  b->SetupButton(EButtonColor::Blue, "Go", true, [&clicks] { ++clicks; });
  b->SetupButton(EButtonColor::Green, "Play", false, [&clicks] { ++clicks; });
  // Two setups still leave two listeners, one for the sound and one for the action. If the second
  // setup added to the first, one press would run both actions.
  EXPECT_EQ(b->button->onClick.listenerCount(), 2u);
  EXPECT_EQ(b->SkinImage()->sprite(), "ui/button_green");
  EXPECT_EQ(b->txtVisual->text(), "Play");
  EXPECT_FALSE(b->button->interactable());

  auto* later = MakeButton<CommonButton>(canvas);
  // Writing the map tells nobody. The buttons look at their group again when the event is emitted
  // on the next line.
  groups->on[EButtonType::ResourceConsume] = false;
  engine::Events::Emit(CommonButton::EVENT_ON_BUTTON_STATE_CHANGE);
  EXPECT_FALSE(b->button->enabled());
  EXPECT_TRUE(later->button->enabled()) << "a button that has not started does not hear the switch";
  rt.Step();
  EXPECT_TRUE(later->button->enabled()) << "a new button keeps its component on until the next change";
  // Here b's own group is on again and Common is off, yet b is expected to stay disabled, so its
  // own group being on is not enough by itself. The second button never had a type assigned and
  // follows Common too.
  groups->on[EButtonType::ResourceConsume] = true;
  groups->on[EButtonType::Common] = false;
  engine::Events::Emit(CommonButton::EVENT_ON_BUTTON_STATE_CHANGE);
  EXPECT_FALSE(b->button->enabled());
  EXPECT_FALSE(later->button->enabled());

  // These shared events change interactable, which is separate from the enabled flag that the
  // group switch uses. That is why the second button can become interactable again while its
  // component is still off.
  CommonButton::DisableAll().Invoke();
  EXPECT_FALSE(later->button->interactable());
  CommonButton::EnableAll().Invoke();
  EXPECT_TRUE(later->button->interactable());
  // The count is compared with its earlier value because other live buttons may be registered as
  // well. A destroyed button has to leave the list, or the next Invoke would reach a dead object.
  size_t count = CommonButton::EnableAll().Count();
  engine::Destroy(later->gameObject());
  rt.Step();
  EXPECT_EQ(CommonButton::EnableAll().Count(), count - 1);
}

class Toggles : public IGameSettings {
 public:
  std::map<EGameSetting, bool> value{{EGameSetting::Music, true}};
  bool GetSetting(EGameSetting s) const override { return value.count(s) ? value.at(s) : true; }
  void ToggleSetting(EGameSetting s) override {
    // Goes through GetSetting, so a setting with no entry reads as true and its first toggle
    // stores false. The value is stored before the event goes out, because listeners read it back
    // while handling the event.
    value[s] = !GetSetting(s);
    engine::Events::Emit(ButtonToggleSetting::EVENT_ON_GAME_SETTING_CHANGE);
  }
};

TEST_F(Widgets, SettingToggleSwitchesBothWaysWhileATabToggleIsOnlyClickableWhileOff) {
  auto settings = std::make_shared<Toggles>();
  UiHooks::SetSettings(settings);
  auto* music = MakeButton<ButtonToggleSetting>(canvas);
  music->gameSetting = EGameSetting::Music;
  music->bgBtn = engine::Ref<Image>(music->SkinImage());
  rt.Step();
  EXPECT_EQ(music->bgBtn->sprite(), "ui/icon_music_on");
  EXPECT_TRUE(music->button->interactable());
  // One press runs the whole path without a step: the button calls ToggleSetting, that emits the
  // change event, and the button swaps its picture on hearing it.
  music->button->Press();
  EXPECT_FALSE(settings->value[EGameSetting::Music]);
  EXPECT_EQ(music->bgBtn->sprite(), "ui/icon_music_off");
  music->button->Press();
  EXPECT_TRUE(settings->value[EGameSetting::Music]);
  EXPECT_EQ(music->bgBtn->sprite(), "ui/icon_music_on");

  auto* tab = MakeButton<ToggleButton>(canvas);
  tab->bgBtn = engine::Ref<Image>(tab->SkinImage());
  tab->sprOn = "on";
  tab->sprOff = "off";
  // No step has run since the tab was built, so SetActive must work before the tab has started. An
  // active tab cannot be pressed again, unlike the setting toggle above, which stays clickable in
  // both states.
  tab->SetActive(true);
  EXPECT_EQ(tab->bgBtn->sprite(), "on");
  EXPECT_FALSE(tab->button->interactable());
  tab->SetActive(false);
  EXPECT_TRUE(tab->button->interactable());
}

// ---- fill bar ----------------------------------------------------------------

struct FillBar : PopupFixture {
  CommonFill* bar = nullptr;
  engine::ui::RectTransform* fill = nullptr;
  FillBar() {
    auto* parent = UiStyle::MakeRect("Bar", canvas, {0, 0}, {400, 40});
    fill = UiStyle::MakeStretched("Fill", parent->gameObject());
    // The fill is stretched over its 400 by 40 parent, so offsets count from the parent's edges.
    // Insets of 4 below and 4 above leave a height of 40 - 4 - 4 = 32, the value the tests expect
    // to stay put.
    fill->SetOffsetMin({0, 4});
    fill->SetOffsetMax({0, -4});
    bar = parent->gameObject()->AddComponent<CommonFill>();
    bar->parent = engine::Ref<engine::ui::RectTransform>(parent);
    bar->fill = engine::Ref<engine::ui::RectTransform>(fill);
  }
};

// At 0.25 the right edge is pulled in by (1 - 0.25) * 400 = 300, which leaves a width of 100.
// Values outside 0 to 1 are clamped before they are stored, so 1.5 reads back as 1 and -1 as 0.
TEST_F(FillBar, SetFillClampsAndMovesOnlyTheFillingEdge) {
  bar->SetFill(1.5f);
  EXPECT_EQ(bar->fillValue, 1.0f);
  EXPECT_FLOAT_EQ(fill->size().x, 400.0f);
  bar->SetFill(0.25f);
  EXPECT_FLOAT_EQ(fill->offsetMax().x, -300.0f);
  EXPECT_FLOAT_EQ(fill->size().x, 100.0f);
  bar->SetFill(-1.0f);
  EXPECT_EQ(bar->fillValue, 0.0f);
  EXPECT_FLOAT_EQ(fill->size().x, 0.0f);
  EXPECT_FLOAT_EQ(fill->size().y, 32.0f) << "the height never changes";
  // Brings the right edge back out first, since the fill of 0 above had pulled it in. With false
  // as second argument the left edge moves instead, to (1 - 0.5) * 400 = 200.
  bar->SetFill(1.0f);
  bar->SetFill(0.5f, false);
  EXPECT_FLOAT_EQ(fill->offsetMin().x, 200.0f);
  EXPECT_FLOAT_EQ(fill->size().y, 32.0f);
}

TEST_F(FillBar, DoFillAnimatesOnRealTimeAndLandsExactly) {
  // With the time scale at 0 scaled time stands still, so any movement of the bar must come from
  // real time.
  engine::Time::SetTimeScale(0);
  bar->SetFill(0.0f);
  int done = 0;
  bar->DoFill(0.8f, [&done] { ++done; });
  StepSeconds(0.2f);
  EXPECT_GT(bar->fillValue, 0.0f);
  EXPECT_LT(bar->fillValue, 0.8f);
  StepSeconds(0.4f);
  // Compared exactly, not approximately: the last frame has to set the target itself, as a value
  // reached by adding up steps could miss 0.8 by a rounding error. The width is then 0.8 * 400 =
  // 320.
  EXPECT_EQ(bar->fillValue, 0.8f);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(fill->size().x, 320.0f);
}

// ---- resource bar ------------------------------------------------------------

struct ResourceBar : PopupFixture {
  CommonResourceBar* bar = nullptr;
  ResourceBar() {
    // Set before the component exists, so the first value the bar reads is 100.
    wallet->balance[ECommonResource::Coin] = 100;
    engine::GameObject* go = engine::ui::CreateUiObject("CoinBar", canvas);
    bar = go->AddComponent<CommonResourceBar>();
    bar->iconResource = engine::Ref<Image>(engine::ui::CreateUiObject("Icon", go)->AddComponent<Image>());
    bar->txtValue = engine::Ref<Text>(engine::ui::CreateUiObject("Value", go)->AddComponent<Text>());
    // The timings in the tests below build on these two values: an increase waits 0.5 s and then
    // counts for 1 s, so it is finished 1.5 s after the change.
    bar->timeDelay = 0.5f;
    bar->timeAnim = 1.0f;
    rt.Step();
  }
  std::string shown() { return bar->txtValue->text(); }
};

TEST_F(ResourceBar, ShowsTheBalanceAtOnceWithTheLargeIcon) {
  EXPECT_EQ(shown(), "100");
  EXPECT_EQ(bar->iconResource->sprite(), "ui/icon_coin_200");
}

// Going up, 0.4 s is still inside the wait, 1.0 s is about halfway through the count and 1.6 s is
// past its end. Going down, movement after only 0.2 s proves that the wait is skipped.
TEST_F(ResourceBar, CountsUpAfterItsWaitAndDownAtOnce) {
  engine::Time::SetTimeScale(0);  // real time drives the bar
  wallet->Set(ECommonResource::Coin, 150);
  StepSeconds(0.4f);
  EXPECT_EQ(shown(), "100") << "waiting";
  StepSeconds(0.6f);
  EXPECT_GT(bar->currentValue, 100);
  EXPECT_LT(bar->currentValue, 150);
  StepSeconds(0.6f);
  EXPECT_EQ(shown(), "150");

  wallet->Set(ECommonResource::Coin, 80);
  StepSeconds(0.2f);
  EXPECT_LT(bar->currentValue, 150) << "a decrease counts at once";
  StepSeconds(1.0f);
  EXPECT_EQ(shown(), "80");
}

TEST_F(ResourceBar, ASecondChangeDuringTheWaitRestartsIt) {
  wallet->Set(ECommonResource::Coin, 150);
  StepSeconds(0.3f);
  wallet->Set(ECommonResource::Coin, 300);
  // Now 0.7 s have passed since the first change but only 0.4 s since the second. Text still at
  // 100 shows that the 0.5 s wait began anew.
  StepSeconds(0.4f);
  EXPECT_EQ(shown(), "100");
  StepSeconds(1.5f);
  EXPECT_EQ(shown(), "300");
}

TEST_F(ResourceBar, AnInactiveBarTakesTheValueAtOnceAndReenablingShowsTheBalance) {
  bar->gameObject()->SetActive(false);
  wallet->Set(ECommonResource::Coin, 999);
  EXPECT_EQ(bar->currentValue, 999);
  // Writes the balance directly instead of through Set, so no change is announced. The bar can
  // show 5 only by reading the wallet again when it is enabled.
  wallet->balance[ECommonResource::Coin] = 5;
  bar->gameObject()->SetActive(true);
  EXPECT_EQ(shown(), "5");
}

// ---- reward cell -------------------------------------------------------------

class WidgetVisual : public IResourceVisual {
 public:
  bool visible = true;
  bool VisualReward() const override { return visible; }
  // The answer depends on the resolution, so the sprite name found on the cell tells which one it
  // asked for.
  std::string GetIcon(EUIResourceResolution r) const override {
    return r == EUIResourceResolution::x100 ? "icon100" : "icon200";
  }
  std::string GetBG(EUIResourceResolution) const override { return "bg"; }
  std::string GetBorder(EUIResourceResolution) const override { return "border"; }
  std::string GetName() const override { return "Coin"; }
  std::string GetDesc() const override { return "Shiny"; }
  std::string GetTextValue() const override { return "1.5K"; }
};

TEST_F(Widgets, RewardCellShowsAVisibleRewardAndHidesTheRest) {
  engine::GameObject* go = rt.Instantiate(UiResourceItem::kTemplatePath, canvas);
  auto* cell = go->GetComponent<UiResourceItem>();
  auto visual = std::make_shared<WidgetVisual>();
  cell->InitResouce(visual, true, false);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_EQ(cell->icon->sprite(), "icon100");
  EXPECT_EQ(cell->bg->sprite(), "bg");
  EXPECT_EQ(cell->border->sprite(), "border");
  EXPECT_EQ(cell->txtCount->text(), "1.5K");
  EXPECT_FALSE(cell->btn->interactable());
  // The cell starts at scale 0 and must be at exactly 1 after 0.3 s, so layout or effects that
  // need its full size have to wait for that.
  EXPECT_EQ(go->transform().localScale().x, 0.0f);
  StepSeconds(0.3f);
  EXPECT_EQ(go->transform().localScale().x, 1.0f);
  EXPECT_TRUE(cell->fxGlow->activeSelf());

  visual->visible = false;
  cell->InitResouce(visual);
  EXPECT_FALSE(go->activeSelf());
  // A null reward must be accepted and leave the cell hidden, just like a reward that reports
  // itself as not visible.
  cell->InitResouce(nullptr);
  EXPECT_FALSE(go->activeSelf());
}

// ---- picture download ----------------------------------------------------------

class FakeLoader : public IImageLoader {
 public:
  int requests = 0;
  // Callbacks of downloads in progress. Nothing is answered until the test calls Arrive, so it can
  // look at the state in between or drop the callbacks to play a failure.
  std::vector<std::function<void(std::shared_ptr<engine::Texture2D>)>> waiting;
  void LoadImage(const std::string&, std::function<void(std::shared_ptr<engine::Texture2D>)> done) override {
    ++requests;
    waiting.push_back(std::move(done));
  }
  void Arrive() {
    auto tex = std::make_shared<engine::Texture2D>(2, 2, false);
    // The list is moved out before the calls, because a callback may start another download and
    // push into waiting during the loop. The clear afterwards gives the moved-from vector a known
    // empty state.
    auto fns = std::move(waiting);
    waiting.clear();
    for (auto& f : fns) f(tex);
  }
};

// The cache is judged by the number of loader requests: two after a lost download and its retry,
// still two for repeated calls, three once the sprite is gone.
TEST_F(Widgets, DownloadedPicturesAreCachedWhileTheirSpriteLives) {
  auto loader = std::make_shared<FakeLoader>();
  ImageLoaders::Set(loader);
  const DataSprites& sprites = UiData::Sprites();
  std::vector<std::string> got;
  auto keep = [&got](const std::string& s) { got.push_back(s); };
  sprites.DownloadSprite("https://pics.example/a.png", keep);
  EXPECT_EQ(loader->requests, 1);
  loader->waiting.clear();  // a failed download: nothing comes back
  EXPECT_TRUE(got.empty());
  sprites.DownloadSprite("https://pics.example/a.png", keep);
  EXPECT_EQ(loader->requests, 2) << "a failure is tried again";
  loader->Arrive();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(engine::Sprites::GetRuntime(got[0]));
  // Both calls answer inside the call itself, which brings got from one entry to three without
  // another Arrive.
  sprites.DownloadSprite("https://pics.example/a.png", keep);
  sprites.DownloadSprite("https://pics.example/a.png", keep);
  EXPECT_EQ(loader->requests, 2) << "later calls come from the cache";
  EXPECT_EQ(got.size(), 3u);
  // Removes the sprite behind the cache's back. The cache must check that its sprite still exists,
  // or it would hand out a key that no longer draws.
  engine::Sprites::RemoveRuntime(got[0]);
  sprites.DownloadSprite("https://pics.example/a.png", keep);
  EXPECT_EQ(loader->requests, 3) << "a vanished sprite counts as missing";
}

}  // namespace
