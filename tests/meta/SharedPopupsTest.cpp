// The shared popups in the composed game: reward rows, banner requests,
// confirmation and warning buttons, the language controls.
#include <gtest/gtest.h>

#include "app/data/IController.h"
#include "app/player/PlayerInfoController.h"
#include "app/wallet/PackageResource.h"
#include "core/Helper.h"
#include "core/sound/SfxAudioSource.h"
#include "core/ui/UIFlyingObject.h"
#include "core/ui/UiResourceItem.h"
#include "engine/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/popups/MetaWidgets.h"
#include "meta/popups/SharedPopups.h"
#include "tests/support/meta/HomeGameSupport.h"

using namespace hometest;

namespace {

class SharedPopups : public ::testing::Test {
 protected:
  // The game is built from saved records here and brought to the home screen in SetUp, where a
  // fatal assertion is allowed.
  SharedPopups() : g({{"achievement", DayRecord(2)}, {"burger_upgrade", kFrierBought}, {"player_info", kRatingShown}}) {}
  void SetUp() override { ASSERT_TRUE(g.ArriveHome()); }

  PopupShowReward* Reward() { return g.Popup<PopupShowReward>(IPopupShowReward::kTemplateName); }
  // Collects only the visible rows, since the popup's list may also hold empty or hidden ones.
  std::vector<UiResourceItem*> ShownRows() {
    std::vector<UiResourceItem*> rows;
    for (auto& r : Reward()->lstItems)
      if (r && r->gameObject()->activeSelf()) rows.push_back(r.Get());
    return rows;
  }
  // Counts the audio sources that hold the reward clip at this moment. A source may lack its audio
  // source or its clip, so both are tested before the name is read.
  static int RewardSoundsPlaying() {
    int n = 0;
    for (SfxAudioSource* s : engine::FindObjectsOfType<SfxAudioSource>())
      if (s->audioSource && s->audioSource->clip() && s->audioSource->clip()->name() == "RewardedSfx") ++n;
    return n;
  }
  static int FlyingIcons() { return static_cast<int>(engine::FindObjectsOfType<UIFlyingObject>().size()); }

  HomeGame g;
};

std::shared_ptr<GameResource> Res(const std::string& text) { return GameResource::GetResource(text); }

TEST_F(SharedPopups, RewardRowsShowContentAndPositiveAmountsWithOneBatchOfCoins) {
  // The content resource carries no amount but still gets a row, which makes two rows together
  // with the coins.
  PackageResource pack(ResourceList{std::make_shared<ContentActiveResource>(EContentActiveResource{}),
                                    Res("CommonResource|Coin|100")});
  Popups::ShowPopupReward(pack);
  EXPECT_EQ(RewardSoundsPlaying(), 1);
  g.RunSeconds(1.0f);
  EXPECT_EQ(ShownRows().size(), 2u);
  // The expected number is what a single batch for 100 coins launches, so a second batch, or icons
  // for the content row, would break the equality.
  EXPECT_EQ(FlyingIcons(), UIManager::CommonFlyCount(ECommonResource::Coin, 100));
}

TEST_F(SharedPopups, RewardOfNothingPositiveShowsNoRowButPlaysTheSound) {
  // Amounts of 0 and -5 give no row and no flying icon, yet the popup opens and the sound is
  // heard.
  Popups::ShowPopupReward(PackageResource(ResourceList{Res("CommonResource|Coin|0"), Res("CommonResource|Gem|-5"),
                                                       Res("BoosterResource|FastCooking|0")}));
  EXPECT_TRUE(Reward()->IsOpen());
  EXPECT_EQ(RewardSoundsPlaying(), 1);
  g.RunSeconds(1.0f);
  EXPECT_TRUE(ShownRows().empty());
  EXPECT_EQ(FlyingIcons(), 0);
}

TEST_F(SharedPopups, RewardMergesEqualKindsWithoutChangingTheGivenPackage) {
  // Equal kinds are added up: 5 + 7 gives 12 gems and 2 + 1 gives 3 boosters. The rows follow the
  // order in which each kind first appears.
  PackageResource pack(ResourceList{Res("CommonResource|Gem|5"), Res("CommonResource|Gem|7"),
                                    Res("BoosterResource|FastCooking|2"), Res("BoosterResource|FastCooking|1")});
  Popups::ShowPopupReward(pack);
  g.RunSeconds(1.0f);
  auto rows = ShownRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->txtCount->text(), "12");
  EXPECT_EQ(rows[1]->txtCount->text(), "3");
  // The package holds its resources by shared pointer, so summing in place would turn this 5 into
  // 12 for the caller as well. The merge has to work on values of its own.
  EXPECT_EQ(static_cast<ItemResource*>(pack.lstResource[0].get())->resourceValue, 5);
}

TEST_F(SharedPopups, TwoBannerRequestsRunBothActionsOnceInOrderAtTheHide) {
  std::vector<int> ran;
  Popups::ShowBaner("first", true, false, EBanerPosition::Top, 0, [&] { ran.push_back(1); });
  // Arrives while the first banner is still up. Its text and position replace the first ones, but
  // the first action is kept and waits for the hide.
  Popups::ShowBaner("second", false, true, EBanerPosition::Middle, 0, [&] { ran.push_back(2); });
  auto* baner = g.Popup<PopupBaner>(IPopupBaner::kTemplateName);
  EXPECT_EQ(baner->txtBaner->text(), "second");
  EXPECT_EQ(engine::ui::RectTransform::Of(baner->boxBaner->gameObject())->anchoredPosition().y, baner->middleY);
  EXPECT_TRUE(baner->bgBase->raycastTarget());
  Popups::HideBaner();
  g.RunSeconds(0.5f);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  // A banner without an action proves that the waiting actions were cleared: its hide must not run
  // 1 and 2 again.
  Popups::ShowBaner("third", false, false, EBanerPosition::Bottom, 0, {});
  Popups::HideBaner();
  g.RunSeconds(0.5f);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(SharedPopups, ASecondAutoHidingBannerRestartsTheCountdown) {
  Popups::ShowBaner("a", false, false, EBanerPosition::Bottom, 2.0f, {});
  g.RunSeconds(1.5f);
  // At 1.5 seconds the first banner has half a second left. The second request starts a full 2
  // seconds anew, moving the end from 2.0 to 3.5.
  Popups::ShowBaner("b", false, false, EBanerPosition::Bottom, 2.0f, {});
  g.RunSeconds(1.0f);
  auto* baner = g.Popup<PopupBaner>(IPopupBaner::kTemplateName);
  // 2.5 seconds in, past the first banner's end but before the second's.
  EXPECT_TRUE(baner->IsOpen());
  g.RunSeconds(1.5f);
  // At 4.0 seconds the countdown is over and the remaining half second has let the hide finish, so
  // the object itself is inactive.
  EXPECT_FALSE(baner->gameObject()->activeSelf());
}

TEST_F(SharedPopups, ConfirmWithoutNoActionHidesItsNoButtonAndOkActsThenHides) {
  bool okRan = false;
  bool openDuringOk = false;
  // Declared before the action and captured by reference, because the popup can be fetched only
  // after it is shown. It is filled in by the time the button is clicked.
  PopupConfirmAction* confirm = nullptr;
  Popups::ShowPopupConfirm(
      [&] {
        okRan = true;
        openDuringOk = confirm->IsOpen();
      },
      {}, "desc", "title", EButtonColor::Green, "Yes", EButtonColor::Gray, "No");
  confirm = g.Popup<PopupConfirmAction>(IPopupConfirmAction::kTemplateName);
  ASSERT_NE(confirm, nullptr);
  // The empty no action decides this; the label "No" passed along does not bring the button back.
  EXPECT_FALSE(confirm->btnNo->gameObject()->activeSelf());
  EXPECT_EQ(confirm->btnOk->txtVisual->text(), "Yes");
  confirm->btnOk->button->onClick.Invoke();
  EXPECT_TRUE(okRan);
  // The ok action runs while the confirmation is still open, and the popup closes within the same
  // click.
  EXPECT_TRUE(openDuringOk);
  EXPECT_FALSE(confirm->IsOpen());

  // With a no action the no button shows; the warning hides before its action.
  int noRan = 0;
  Popups::ShowPopupConfirm({}, [&] { ++noRan; }, "d", "t", EButtonColor::Green, "Yes", EButtonColor::Gray, "No");
  EXPECT_TRUE(confirm->btnNo->gameObject()->activeSelf());
  confirm->btnNo->button->onClick.Invoke();
  // A second click while the popup is hiding must not run the action again.
  confirm->btnNo->button->onClick.Invoke();
  EXPECT_EQ(noRan, 1);
  // The warning uses the same popup object, so the earlier hide is given time to end first.
  g.RunSeconds(0.5f);
  // Starts as true, so the check below also fails if the action never runs.
  bool openDuringClose = true;
  Popups::ShowPopupWarning([&] { openDuringClose = confirm->IsOpen(); }, "d", "t", EButtonColor::Yellow, "OK");
  EXPECT_FALSE(confirm->btnNo->gameObject()->activeSelf());
  confirm->btnOk->button->onClick.Invoke();
  // The reverse of the confirmation's order: the warning has already closed when its action runs.
  EXPECT_FALSE(openDuringClose);
}

TEST_F(SharedPopups, LanguageButtonsSwitchTheLanguageAndMarkTheChosenOne) {
  Popups::ShowPopupLanguage();
  UIBase* popup = g.Popup(Popups::kLanguage);
  ASSERT_TRUE(popup && popup->IsOpen());
  std::vector<ButtonLanguage*> buttons = popup->gameObject()->GetComponentsInChildren<ButtonLanguage>();
  // One button for each language value, so a language added to the enum needs its button too.
  ASSERT_EQ(buttons.size(), engine::EnumCount<ELanguage>());
  g.RunSeconds(0.1f);
  ButtonLanguage* german = nullptr;
  for (ButtonLanguage* b : buttons) {
    if (b->language == ELanguage::German) german = b;
    // French is chosen first, which makes the later German click a real change that must also take
    // the mark off another button.
    if (b->language == ELanguage::French) b->OnClick();
  }
  ASSERT_NE(german, nullptr);
  EXPECT_EQ(german->txtTitle->text(), Helper::GetI2Translation("German_language"));
  german->OnClick();
  EXPECT_EQ(IController<PlayerInfoController>::Instance().GetLanguage(), ELanguage::German);
  // Every button is checked, so exactly the German one may carry the selected sprite.
  for (ButtonLanguage* b : buttons)
    EXPECT_EQ(b->btnImage->sprite(), b == german ? b->spriteSelected : b->spriteUnselected) << engine::EnumToString(b->language);
  // The settings popup's language bar follows.
  Popups::ShowPopupSetting();
  // The settings popup opens after the switch, so its bar has to read the current language rather
  // than a default.
  g.RunSeconds(0.1f);
  LanguageBar* bar = g.Popup("Popup Setting")->gameObject()->GetComponentInChildren<LanguageBar>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->txtTitle->text(), Helper::GetI2Translation("German_language"));
}

}  // namespace
