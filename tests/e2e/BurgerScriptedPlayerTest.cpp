// A scripted player: from a fresh data folder it plays the burger kitchen's
// first days through the real scene flow ("Loading Scene" -> "Burger Scene" -> "Main UI"
// -> "Burger Scene") with pointer events at screen positions only. It reads
// the current order from the kitchen to decide what to build, follows the
// tutorial's hands, takes the welcome gifts, and reports each order's
// profit and each day's summary.
//
// With GAME_SCREENSHOT_DIR set, the software renderer also writes the
// tutorial, preview, order result, day summary and booster sign screenshots
// there.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "app/quests/AchievementController.h"
#include "app/services/AdsButton.h"
#include "app/services/AdsController.h"
#include "app/startup/DataSystem.h"
#include "app/startup/GameManager.h"
#include "app/startup/GameScenes.h"
#include "app/startup/SceneFlow.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "app/wallet/RewardPopup.h"
#include "burger/BoosterController.h"
#include "burger/BurgerOrder.h"
#include "burger/BurgerHelper.h"
#include "burger/BurgerTutorialController.h"
#include "burger/DataBurgerIngredient.h"
#include "burger/hud/BurgerHud.h"
#include "burger/hud/ButtonAdsBurgerBooster.h"
#include "burger/kitchen/BurgerCookingLayer.h"
#include "burger/kitchen/BurgerDrinks.h"
#include "burger/kitchen/BurgerGrid.h"
#include "burger/kitchen/BurgerIngredient.h"
#include "burger/kitchen/BurgerKitchenParts.h"
#include "burger/kitchen/BurgerStack.h"
#include "burger/kitchen/GameplayBurger.h"
#include "burger/popups/BurgerPopupClasses.h"
#include "burger/popups/PopupPreviewOrder.h"
#include "core/ui/CommonResourceBar.h"
#include "core/ui/UIManager.h"
#include "engine/Camera.h"
#include "engine/RenderWorld.h"
#include "engine/ui/Text.h"
#include "engine/Enum.h"
#include "engine/Headless.h"
#include "engine/Screen.h"
#include "engine/SqlitePrefStore.h"
#include "engine/sdl/SdlApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMetrics.h"
#include "game/GameComposition.h"
#include "gameplay/scroller/SceneSelectButton.h"
#include "gameplay/speech/PopupBoxChat.h"
#include "gameplay/touch/TouchObject.h"
#include "meta/home/HomeButtons.h"
#include "meta/home/UiHome.h"
#include "gameplay/tutorial/TutorialFocusMask.h"
#include "gameplay/tutorial/TutorialPanel.h"
#include "platform/Analytics.h"
#include "platform/Services.h"
#include "tests/e2e/BurgerPlayer.h"

namespace {

using namespace Quelt::BurgerMode;
using engine::GameObject;
using engine::Vector2;
using I = EBurgerIngredient;

// From day 3 a customer whose patience runs out gets nothing; the tray's 2 s
// ride to the counter counts against it. The player cooks everything of a dish
// at once, looks at a station just before its item is done, and runs the
// faster cooking booster when the day-1 gift has run out.
constexpr int kDays = 3;

class ScriptedPlayer : public ::testing::Test, public e2e::BurgerPlayer {
 protected:
  ScriptedPlayer() {
    UseStore(engine::OpenPrefStore(dir.path()));
    if (const char* d = std::getenv("GAME_SCREENSHOT_DIR")) shotDir = d;
    // The front end after the run's runtime: it installs its fonts and screen there.
    if (!shotDir.empty()) {
      engine::sdl::AppOptions o;
      o.width = 1080;
      o.height = 1920;
      o.offscreen = true;
      o.audio = false;
      app = std::make_unique<engine::sdl::SdlApp>();
      if (!app->Init(o)) app.reset();
    }
    CompositionOptions options;
    options.dataDir = dir.path();
    ComposeAndBoot(options);
  }
  ~ScriptedPlayer() override { app.reset(); }

  // ---- time
  bool StepUntil(const std::function<bool()>& done, float seconds = 30.0f) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
      if (done()) return true;
      HandlePopups();
      if (tending_ && !busy_) {
        // Items cooking while the player builds are seen to between the other steps.
        busy_ = true;
        TendCooking(*tending_, 1.0f / 60.0f);
        busy_ = false;
      }
      runner.Step();
    }
    return done();
  }
  void Wait(float seconds) {
    StepUntil([] { return false; }, seconds);
  }

  void DragWorld(Vector2 from, Vector2 to) {
    Trace("drag");
    BurgerPlayer::DragWorld(from, to);
  }
  void Shot(const std::string& name) {
    if (!app) return;
    app->Render();
    EXPECT_TRUE(app->SaveScreenshot(shotDir + "/" + name + ".png"));
  }

  // With CG_PLAYER_TRACE set, every step is printed with the order's clock.
  void Trace(const std::string& what) const {
    static const bool on = std::getenv("CG_PLAYER_TRACE") != nullptr;
    if (!on) return;
    GameplayBurger* k = Kitchen();
    std::cout << "[trace] " << (k ? k->CookingTimer : 0.0f) << " s: " << what << std::endl;
  }

  // ---- the game's pieces
  BurgerTutorialController* Tutorial() const { return BurgerTutorialController::_Instance(); }
  template <typename T>
  T* OpenPopup(const char* name) const {
    T* p = Popup<T>(name);
    return p && p->IsOpen() ? p : nullptr;
  }
  BurgerSodaMachine* Machine(I drink) const {
    for (const auto& m : Kitchen()->lstBurgerSodaMachines)
      if (m && m->drinkType == drink && m->gameObject()->activeInHierarchy()) return m.Get();
    return nullptr;
  }
  static EBurgerCookingType CookingType(I i) {
    const BurgerIngredientConfig* c = DataSystem::Get<DataBurgerIngredient>().GetConfig(i);
    return c ? c->cookingType : EBurgerCookingType::Fresh;
  }

  // The popups the game opens on its own: the welcome gifts are taken, the
  // premium offer is taken for free, unlock lists are closed, the rating
  // request is put off. Waits are allowed 0.5 s of opening before a tap.
  void HandlePopups() {
    if (handling_) return;
    handling_ = true;
    if (auto* booster = OpenPopup<PopupAdsBoosterBurger>("Popup Ads Booster Burger")) {
      Wait(0.6f);
      ++boostersTaken;
      TapUi(booster->btnAds->gameObject());
      Wait(0.5f);
    }
    if (auto* promote = OpenPopup<PopupPremiumIngredientPromote>("Popup Promote ingredient")) {
      Wait(0.6f);
      TapUi(promote->btnFree->activeSelf() ? promote->btnFree.Get() : promote->btnAds.Get());
      Wait(0.5f);
    }
    if (auto* unlock = OpenPopup<UIBase>("Popup Unlock Ingredient")) {
      Wait(0.6f);
      TapUi(unlock->buttonClose->gameObject());
      Wait(0.5f);
    }
    if (auto* items = OpenPopup<UIBase>("Popup Unlock Items")) {
      Wait(0.6f);
      ++unlockListsSeen;
      TapUi(items->gameObject()->Find("Panel/BtnOk"));
      Wait(0.5f);
    }
    if (auto* rating = OpenPopup<UIBase>("Popup Rating")) {
      // The rating request on the way home: "not now", then the feedback note is closed.
      Wait(0.6f);
      TapUi(rating->gameObject()->Find("Panel/BtnNot"));
      Wait(0.5f);
    }
    if (auto* reward = OpenPopup<UIBase>(IPopupShowReward::kTemplateName)) {
      Wait(0.6f);
      TapUi(reward->gameObject()->Find("Panel/BtnClaim"));
      Wait(0.5f);
    }
    if (auto* feedback = OpenPopup<UIBase>("Popup Feedback")) {
      Wait(0.6f);
      TapUi(feedback->gameObject()->Find("Panel/BtnOk"));
      Wait(0.5f);
    }
    handling_ = false;
  }

  bool IsOpenNamed(const char* name) const { return OpenPopup<UIBase>(name) != nullptr; }

  std::string OpenNames() const {
    std::string out;
    if (UIManager* m = UIManager::Instance())
      for (UIBase* p : m->OpenPopups()) out += p->gameObject()->name() + "; ";
    return out;
  }

  // ---- one order
  void AcceptOrder() {
    auto box = [] {
      UIManager* m = UIManager::Instance();
      return m ? dynamic_cast<Quelt::PopupBoxChat*>(m->GetUI(Quelt::PopupBoxChat::kTemplateName)) : nullptr;
    };
    ASSERT_TRUE(StepUntil([&] { return box() && box()->IsOpen(); }, 30.0f)) << "no customer spoke; open: " << OpenNames();
    for (int line = 0; line < 6 && Kitchen()->CurrentState() == EGameplayState::Ordering; ++line) {
      ASSERT_TRUE(StepUntil([&] { return !box()->IsOpen() || !box()->IsTyping(); }));
      if (!box()->IsOpen()) break;
      GameObject* button = box()->btnAccept->gameObject()->activeSelf() ? box()->btnAccept->gameObject()
                                                                        : box()->btnNext->gameObject();
      ASSERT_TRUE(StepUntil([&] { return button->activeInHierarchy(); }, 5.0f));
      TapUi(button);
      Wait(0.2f);
    }
    ASSERT_TRUE(StepUntil([&] { return Kitchen()->CurrentState() == EGameplayState::Cooking; }));
  }

  // The preview opens as the kitchen slides in; its tutorial hand points at
  // the second dish. Looked at and closed.
  void LookAtPreview() {
    PopupPreviewOrder* preview = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (preview = OpenPopup<PopupPreviewOrder>("Popup Preview Order")) != nullptr; }, 10.0f))
        << "the order preview did not open with the kitchen";
    Wait(0.6f);
    if (Kitchen()->GetBurgerOrder()->lstDishes.size() > 1) {
      if (!previewShot_) {
        Shot("burger-order-preview");
        previewShot_ = true;
      }
      ExpectBannerOver(preview);
      TapUi(preview->lstToggleButtons[1]->interactionButton->gameObject());
      Wait(0.2f);
    }
    TapUi(preview->buttonClose->gameObject());
    ASSERT_TRUE(StepUntil([&] { return !preview->gameObject()->activeSelf(); }, 2.0f));
    ASSERT_TRUE(StepUntil([&] { return Kitchen()->canCountTimer; }, 3.0f)) << "the order timer did not start";
  }

  // The tutorial step's text, when one shows, is drawn over the popup.
  void ExpectBannerOver(UIBase* popup) {
    BurgerTutorialBanner* banner = runner.runtime().FindObjectOfType<BurgerTutorialBanner>();
    if (!banner || banner->ShownKey().empty()) return;
    const engine::DrawList list = engine::BuildDrawList();
    auto at = [&](const std::string& text) {
      for (size_t i = 0; i < list.ui.size(); ++i)
        if (!text.empty() && list.ui[i].text == text) return static_cast<long>(i);
      return -1L;
    };
    const long bannerAt = at(banner->txtTut->text());
    ASSERT_GE(bannerAt, 0) << "the step's text is not drawn";
    for (engine::ui::Text* t : popup->gameObject()->GetComponentsInChildren<engine::ui::Text>())
      EXPECT_GT(bannerAt, at(t->text())) << "the step's text is under \"" << t->text() << "\"";
  }

  // The table an object stands on (None when on no table).
  EBurgerTable TableOf(engine::Component* c) const {
    GameplayBurger* k = Kitchen();
    for (engine::Transform* t = c ? &c->transform() : nullptr; t; t = t->parent())
      for (BurgerTable* table : {k->burgerCookingTable.Get(), k->burgerSortingTable.Get(), k->burgerDeleveryTable.Get()})
        if (table && &table->transform() == t) return table->table;
    return EBurgerTable::None;
  }
  // Scrolls with the table buttons, as the player does.
  void GoToTable(EBurgerTable table) {
    const bool wasBusy = busy_;
    busy_ = true;
    struct Restore {
      bool& flag;
      bool value;
      ~Restore() { flag = value; }
    } restore{busy_, wasBusy};
    BurgerCookingScene* scene = Kitchen()->burgerCookingScene.Get();
    const int target = scene->ActiveIndex(table);
    ASSERT_GE(target, 0) << "no table " << engine::EnumToString(table);
    if (scene->currentTable != target) Trace("to table " + engine::EnumToString(table));
    for (int i = 0; i < 4 && scene->currentTable != target; ++i) {
      SceneSelectButton* button =
          scene->currentTable < target ? scene->nextSelectedButton.Get() : scene->previousSelectedButton.Get();
      TapUi(button->gameObject());
      // The slide to a neighbouring table takes 0.3 s.
      Wait(0.35f);
    }
    ASSERT_EQ(scene->currentTable, target);
  }
  void ShowTableOf(engine::Component* c) {
    const EBurgerTable t = TableOf(c);
    if (t != EBurgerTable::None) GoToTable(t);
  }
  // A source in the back row of the sorting table's two rows: a tap on the
  // row brings it to the front, where its sources can be dragged.
  void BringToFront(BurgerIngredient* source) {
    ASSERT_NE(source, nullptr);
    if (source->activeInteraction) return;
    ShowTableOf(source);
    Trace("row forward " + engine::EnumToString(source->ingredientType));
    TapWorld(source->GetInteractionCenter());
    ASSERT_TRUE(StepUntil([&] { return source->activeInteraction; }, 2.0f))
        << engine::EnumToString(source->ingredientType) << "'s row did not come to the front";
    Wait(0.05f);
  }

  // Puts every grill and frier item of the dish on its station, turns the
  // grill items over as each side is done, and sends each cooked item to the
  // sorting grid as soon as it is ready (before it can burn).
  struct Pending {
    std::vector<engine::Ref<BurgerCookingLayer>> items;  // on their stations
    std::vector<I> waiting;                              // sources waiting for a free cell
    bool empty() const { return items.empty() && waiting.empty(); }
  };
  void CookItems(const BurgerDish& dish) {
    Pending pending;
    StartCooking(dish, pending);
    if (HasFailure()) return;
    FinishCooking(pending);
  }
  BurgerGridObject* StationOf(I source) const {
    if (CookingType(source) == EBurgerCookingType::Grill) return Kitchen()->burgerGrill.Get();
    return Kitchen()->burgerFrier.Get();
  }
  bool StationHasRoom(I source) const {
    BurgerGridObject* station = StationOf(source);
    return station && station->FreeCount() >= (source == I::BurgerBun ? 2 : 1);
  }
  void StartCooking(const BurgerDish& dish, Pending& pending) {
    bool bun = false;
    for (I i : dish.lstIngredient) {
      const EBurgerCookingType type = CookingType(i);
      if (type != EBurgerCookingType::Grill && type != EBurgerCookingType::Fried) continue;
      I source = i;
      if (i == I::BurgerBunBottom || i == I::BurgerBunTop) {
        if (bun) continue;
        bun = true;
        source = I::BurgerBun;
      }
      ASSERT_NE(StationOf(source), nullptr) << "no station for " << engine::EnumToString(source);
      if (!pending.waiting.empty() || !StationHasRoom(source)) {
        // The station is full: this one goes on when a cell is free.
        pending.waiting.push_back(source);
        continue;
      }
      StartOne(source, pending);
      if (HasFailure()) return;
    }
  }
  // A tap on the source puts its item (a bun: both halves) on its station.
  void StartOne(I source, Pending& pending) {
    ASSERT_NE(Source(source), nullptr) << engine::EnumToString(source);
    ShowTableOf(Source(source));
    std::vector<const BurgerCookingLayer*> before;
    for (const auto& r : Kitchen()->lstBurgerCookingLayer) before.push_back(r.Get());
    auto fresh = [&] {
      std::vector<engine::Ref<BurgerCookingLayer>> out;
      for (const auto& r : Kitchen()->lstBurgerCookingLayer)
        if (r && std::find(before.begin(), before.end(), r.Get()) == before.end()) out.push_back(r);
      return out;
    };
    const size_t want = source == I::BurgerBun ? 2 : 1;
    Trace("tap source " + engine::EnumToString(source));
    if (!Source(source)->activeInteraction) {
      // A source in the back row: a tap brings its row to the front.
      TapWorld(Source(source)->GetInteractionCenter());
      ASSERT_TRUE(StepUntil([&] { return Source(source)->activeInteraction; }, 2.0f))
          << engine::EnumToString(source) << "'s row did not come to the front";
      Wait(0.1f);
    }
    TapWorld(Source(source)->GetInteractionCenter());
    ASSERT_TRUE(StepUntil([&] { return fresh().size() >= want; }, 2.0f))
        << engine::EnumToString(source) << " did not go on its station (kitchen coins " << Kitchen()->LocalCoin
        << ", cost " << Source(source)->config.costPerApply << ", free cells " << StationOf(source)->FreeCount() << ")";
    for (auto& r : fresh()) pending.items.push_back(r);
  }
  // Turns the items over and sends them on as they are done; at most
  // `seconds`, or until all are sent when `seconds` is 0.
  void TendCooking(Pending& pending, float seconds = 0.0f) {
    const int frames = seconds > 0.0f ? std::max(1, static_cast<int>(std::lround(seconds * 60.0f))) : 60 * 90;
    for (int frame = 0; !pending.empty() && frame < frames; ++frame) {
      HandlePopups();
      if (!pending.waiting.empty() && StationHasRoom(pending.waiting.front())) {
        const I next = pending.waiting.front();
        pending.waiting.erase(pending.waiting.begin());
        StartOne(next, pending);
        if (HasFailure()) return;
      }
      // An item about to be done: the player looks at its table in time.
      for (const auto& r : pending.items)
        if (BurgerCookingLayer* l = r.Get(); l && l->cooking && l->IsActive() &&
                                             l->IngredientState() == EBurgerIngredientState::Raw &&
                                             (1.0f - l->cookingPercent) * Kitchen()->GetCookingTime(l->Ingredient()) < 0.35f) {
          ShowTableOf(l);
          break;
        }
      for (auto it = pending.items.begin(); it != pending.items.end();) {
        BurgerCookingLayer* l = it->Get();
        ASSERT_NE(l, nullptr);
        ASSERT_NE(l->IngredientState(), EBurgerIngredientState::Burned) << engine::EnumToString(l->Ingredient()) << " burned";
        const bool flip = l->CheckActionFlip() && l->IsActive();
        const bool done = l->IngredientState() == EBurgerIngredientState::Cooked && !l->fliped && l->IsActive();
        if (!flip && !done) {
          ++it;
          continue;
        }
        ShowTableOf(l);
        const I ingredient = l->Ingredient();
        Trace(std::string(done ? "send " : "flip ") + engine::EnumToString(ingredient));
        TapWorld(l->GetInteractionCenter());
        if (done) {
          ASSERT_TRUE(StepUntil([&] { return Kitchen()->GetBurgerBase(ingredient) != nullptr; }, 3.0f))
              << engine::EnumToString(ingredient) << " did not go to the sorting grid";
          it = pending.items.erase(it);
        } else {
          ++it;
        }
      }
      runner.Step();
    }
  }
  void FinishCooking(Pending& pending) {
    TendCooking(pending);
    if (HasFailure()) return;
    ASSERT_TRUE(pending.empty()) << "items still cooking";
    // The last piece flies to the sorting grid in 0.5 s: the player looks there meanwhile.
    const int before = Kitchen()->burgerCookingScene->currentTable;
    ShowTableOf(Kitchen()->burgerSortingGrid.Get());
    Wait(Kitchen()->burgerCookingScene->currentTable == before ? 0.6f : 0.3f);
  }

  // An empty box where dishes are built: on the cooking table on day 1, on the sorting table later.
  BurgerEmptyBox* EmptyBox() const {
    for (BurgerTable* t : {Kitchen()->burgerSortingTable.Get(), Kitchen()->burgerCookingTable.Get()})
      if (t && t->gameObject()->activeInHierarchy())
        if (BurgerEmptyBox* box = t->GetEmptyBox(); box && !box->intray && !box->GetBurgerBase()) return box;
    return nullptr;
  }

  // Boxes a built dish and sends the box to the tray.
  void BoxAndSend(BurgerBase* dish) {
    BurgerEmptyBox* box = nullptr;
    Trace("box");
    ASSERT_TRUE(StepUntil([&] { return (box = EmptyBox()) != nullptr; }, 3.0f)) << "no empty box";
    ShowTableOf(box);
    Wait(0.05f);
    DragWorld(dish->GetInteractionCenter(), box->GetInteractionCenter());
    ASSERT_NE(box->GetBurgerBase(), nullptr) << "the dish did not go into the box";
    Wait(0.3f);
    Quelt::TutorialFocusMask* mask = Kitchen()->tutorialFocusMask.Get();
    const bool tapToBox = Tutorial()->IsActiveTutHand(EBurgerTutorial::TapToBox);
    if (tapToBox) {
      // The hand taps the box inside the focus window, which closes in on it.
      Wait(0.4f);
      ASSERT_TRUE(mask && mask->IsActive()) << "no focus window around the box";
      const engine::Vector3 window = mask->window->transform().position();
      EXPECT_LT((Vector2{window.x, window.y} - box->GetInteractionCenter()).Magnitude(), 0.5f);
      if (!cookShot_) {
        Shot("burger-tutorial-cooking");
        cookShot_ = true;
      }
    }
    TapWorld(box->GetInteractionCenter());
    ASSERT_TRUE(StepUntil([&] { return box->intray; }, 1.0f)) << "the box did not go onto the tray";
    if (tapToBox) {
      EXPECT_FALSE(mask->IsActive()) << "the focus window stays after the box went onto the tray";
    }
    Wait(0.1f);
  }

  static bool Cooked(I i) {
    const EBurgerCookingType type = CookingType(i);
    return type == EBurgerCookingType::Grill || type == EBurgerCookingType::Fried;
  }

  // Puts layer `i` on the dish: a cooked item from the sorting grid, the rest
  // from its source.
  void AddLayer(BurgerBase* burger, I i) {
    const int before = burger->LayerCount();
    Trace("add " + engine::EnumToString(i));
    if (Cooked(i)) {
      // A cooked piece waiting alone on the sorting grid (not the dish itself).
      BurgerBase* piece = nullptr;
      for (const auto& r : Kitchen()->lstBurgerBases)
        if (BurgerBase* b = r.Get(); b && b != burger && b->LayerCount() == 1 && b->lstIngredient->front().ingredient == i)
          piece = b;
      ASSERT_NE(piece, nullptr) << engine::EnumToString(i);
      ShowTableOf(burger);
      DragWorld(piece->GetInteractionCenter(), burger->GetInteractionCenter());
    } else {
      ASSERT_NE(Source(i), nullptr) << engine::EnumToString(i);
      BringToFront(Source(i));
      ShowTableOf(burger);
      // A source just used flies back to its tray in 0.5 s first.
      BurgerIngredient* src = Source(i);
      StepUntil([&] {
        const engine::Vector3 p = src->transform().localPosition();
        return (engine::Vector2{p.x, p.y} - src->startPos).SqrMagnitude() < 1e-4f;
      }, 1.0f);
      DragWorld(Source(i)->GetInteractionCenter(), burger->GetNextIngredientPosition());
    }
    ASSERT_EQ(burger->LayerCount(), before + 1)
        << "could not put " << engine::EnumToString(i) << " (accepts " << burger->CanPlaceIngredient(i) << ", burger on table " << static_cast<int>(TableOf(burger))
        << ", shown table " << Kitchen()->burgerCookingScene->currentTable << ", waited " << Kitchen()->CookingTimer
        << " s of " << Kitchen()->GetMaxCustomerWaitTime() << ")";
    Wait(0.15f);
  }

  // Builds the dish on its bottom layer (a burger on its bottom bun, a side on
  // its fried item or, for a salad, on its first fresh layer dragged to a free
  // cell of the sorting grid), boxes it and sends the box to the tray. A
  // salad's fresh layers go on while its grill and frier items cook.
  void BuildBurger(const BurgerDish& dish) {
    ASSERT_FALSE(dish.lstIngredient.empty());
    const I first = dish.lstIngredient[0];
    std::string names;
    for (I i : dish.lstIngredient) names += engine::EnumToString(i) + " ";
    Trace("build " + names);
    Pending pending;
    StartCooking(dish, pending);
    if (HasFailure()) return;
    BurgerBase* burger = nullptr;
    size_t n = 1;
    if (!Cooked(first)) {
      BurgerSortingGrid* grid = Kitchen()->burgerSortingGrid.Get();
      ASSERT_NE(grid, nullptr);
      ASSERT_GT(grid->FreeCount(), 0) << "no free cell to start a side";
      ASSERT_NE(Source(first), nullptr) << engine::EnumToString(first);
      BringToFront(Source(first));
      ShowTableOf(grid);
      DragWorld(Source(first)->GetInteractionCenter(), grid->GetWorldPos(grid->GetValidPos()));
      burger = Kitchen()->GetBurgerBase(first);
      ASSERT_NE(burger, nullptr) << engine::EnumToString(first) << " did not start a dish on the sorting grid";
      Wait(0.15f);
      tending_ = &pending;
      for (; n < dish.lstIngredient.size() && !Cooked(dish.lstIngredient[n]); ++n) {
        AddLayer(burger, dish.lstIngredient[n]);
        if (HasFailure()) break;
      }
      tending_ = nullptr;
      if (HasFailure()) return;
    }
    FinishCooking(pending);
    if (HasFailure()) return;
    if (!burger) burger = Kitchen()->GetBurgerBase(first);
    ASSERT_NE(burger, nullptr) << "no " << engine::EnumToString(first) << " to build on";
    ShowTableOf(burger);
    for (; n < dish.lstIngredient.size(); ++n) {
      AddLayer(burger, dish.lstIngredient[n]);
      if (HasFailure()) return;
    }
    BoxAndSend(burger);
  }

  struct OrderReport {
    float accuracy = 0;
    int profit = 0;
  };
  struct DayReport {
    int day = 0;
    std::vector<OrderReport> orders;
    int dayProfit = 0;
    int extras = 0;
  };

  ButtonAdsBurgerBooster* KitchenSign(EBooster booster) {
    for (ButtonAdsBurgerBooster* sign : runner.runtime().FindObjectsOfType<ButtonAdsBurgerBooster>())
      if (sign->boosterType == booster) return sign;
    return nullptr;
  }
  // The kitchen's booster signs are offered from the third day while their
  // booster is not running. With `use`, the player taps one by its screen
  // position and watches the rewarded ad its offer shows; the booster runs and
  // the sign is off. From the third day the patience runs out: the faster
  // cooking one is used as soon as the order's timer runs, the other two by the
  // bell.
  void UseSign(EBooster booster, const std::string& placement, bool use) {
    auto& boosters = IController<BoosterController>::Instance();
    ButtonAdsBurgerBooster* sign = KitchenSign(booster);
    ASSERT_NE(sign, nullptr) << "no " << engine::EnumToString(booster) << " sign in the kitchen";
    const bool running = boosters.IsBoosterActive(booster);
    EXPECT_EQ(sign->Usable(), Tutorial()->ActiveBooster() && !running)
        << "the " << engine::EnumToString(booster) << " sign is offered from the third day while its booster is off";
    EXPECT_EQ(sign->spriteRenderer->enabled(), sign->Usable());
    if (!use || !sign->Usable()) return;
    const int before = boostersTaken;
    const size_t rewards = AdsShown(placement);
    // A booster's first offer is its welcome gift, given without an ad.
    const bool gift = IController<AdsController>::Instance().CanFreeAds(Helper::GetAdsRewardPlacement(booster));
    Trace("booster sign " + engine::EnumToString(booster) + (gift ? " (welcome gift)" : ""));
    ShowTableOf(sign);
    TapWorld(sign->GetInteractionCenter());
    ASSERT_TRUE(StepUntil([&] { return boostersTaken > before && boosters.IsBoosterActive(booster); }, 10.0f))
        << "the " << engine::EnumToString(booster) << " offer did not run the booster; open: " << OpenNames();
    EXPECT_EQ(AdsShown(placement), rewards + (gift ? 0 : 1)) << "the booster came through a rewarded ad";
    EXPECT_FALSE(sign->Usable()) << "the sign stays on while its booster runs";
    EXPECT_FALSE(sign->spriteRenderer->enabled());
    ++boostersBought;
    if (!gift) ++signsUsedByAd[booster];
  }
  // No station, bin or source on its table shares a touch with a sign:
  // neither's touch area holds the other's centre, nor any point of the
  // sign's edge.
  void CheckSignsClearOfStations() {
    for (ButtonAdsBurgerBooster* sign : runner.runtime().FindObjectsOfType<ButtonAdsBurgerBooster>()) {
      const Vector2 c = sign->GetInteractionCenter();
      std::vector<Vector2> edge{c};
      for (int i = 0; i < 12; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 12.0f;
        edge.push_back(c + Vector2{std::cos(a), std::sin(a)} * (sign->rangeCheckTouch * 0.99f));
      }
      for (Quelt::TouchObject* other : runner.runtime().FindObjectsOfType<Quelt::TouchObject>()) {
        if (other == sign || !other->gameObject()->activeInHierarchy() || TableOf(other) != TableOf(sign)) continue;
        const std::string what = engine::EnumToString(sign->boosterType) + " sign and " + other->gameObject()->name();
        EXPECT_FALSE(sign->ValidPosition(other->GetInteractionCenter())) << what;
        for (Vector2 p : edge) EXPECT_FALSE(other->ValidPosition(p)) << what << " at " << p.x << ", " << p.y;
      }
    }
  }
  // Rewarded ads watched to the end for that placement so far.
  size_t AdsShown(const std::string& placement) const {
    auto& analytics = dynamic_cast<platform::LocalAnalytics&>(platform::Services::Analytics());
    size_t n = 0;
    for (const auto& e : analytics.EventsNamed("ads_reward_complete"))
      for (const auto& p : e.parameters)
        if (p.name == "button_name" && std::get<std::string>(p.value) == placement) ++n;
    return n;
  }

  // Plays one order from the greeting to the order result.
  void PlayOrder(DayReport& report) {
    AcceptOrder();
    GameplayBurger* kitchen = Kitchen();
    BurgerOrder* order = kitchen->GetBurgerOrder();
    ASSERT_NE(order, nullptr);
    BurgerCookingScene* scene = kitchen->burgerCookingScene.Get();
    ASSERT_TRUE(StepUntil([&] { return !kitchen->burgerOrderScene->IsActive && !scene->changingScene; }));
    LookAtPreview();
    if (HasFailure()) return;
    UseSign(EBooster::FastCooking, "BoosterFasterCooking", true);
    UseSign(EBooster::ExtraTips, "BoosterTips", false);
    UseSign(EBooster::ChillCustomer, "BoosterCustomer", false);
    if (HasFailure()) return;
    if (signsCheckedDay_ != kitchen->DayId) {
      CheckSignsClearOfStations();
      signsCheckedDay_ = kitchen->DayId;
    }
    Trace("timer starts, patience " + std::to_string(kitchen->GetMaxCustomerWaitTime()) + " s");
    std::vector<I> drinks;
    for (const auto& dish : order->lstDishes)
      if (dish->dishType == EBurgerDish::Drink && !dish->lstIngredient.empty()) drinks.push_back(dish->lstIngredient[0]);
    BurgerOrderPreview* strip = UIGameplayBurger::CurrentBurger()->burgerOrderPreview.Get();
    if (!drinks.empty()) {
      // The strip to the drink, the next table, a glass into its machine, and back.
      TapUi(strip->btnInteract->gameObject());
      Wait(0.7f);
      GoToTable(EBurgerTable::Serving);
      Wait(0.3f);
      for (I drink : drinks) {
        BurgerSodaMachine* machine = Machine(drink);
        ASSERT_NE(machine, nullptr) << engine::EnumToString(drink);
        DragWorld(kitchen->burgerEmptyGlassDrag->GetInteractionCenter(), machine->GetInteractionCenter());
        ASSERT_TRUE(StepUntil([&] { return machine->Filling(); }, 1.0f)) << "the glass did not start filling";
        Wait(0.3f);
      }
      while (strip->currentId != 0) {
        TapUi(strip->btnInteract->gameObject());
        Wait(0.7f);
      }
      GoToTable(EBurgerTable::Cooking);
      Wait(0.3f);
    }
    for (const auto& dish : order->lstDishes) {
      if (dish->dishType != EBurgerDish::Drink) BuildBurger(*dish);
      if (HasFailure()) return;
    }
    if (!drinks.empty()) {
      Wait(0.8f);
      GoToTable(EBurgerTable::Serving);
      Wait(0.3f);
      for (I drink : drinks) {
        BurgerSodaMachine* machine = Machine(drink);
        ASSERT_TRUE(StepUntil([&] { return !machine->Filling() && machine->drinkState == EBurgerIngredientState::Cooked; }, 30.0f))
            << "the glass did not fill";
        const int before = kitchen->burgerFinishTray->Count();
        DragWorld(machine->GetInteractionCenter(), kitchen->burgerFinishTray->GetInteractionCenter());
        ASSERT_TRUE(StepUntil([&] { return kitchen->burgerFinishTray->Count() == before + 1; }, 2.0f))
            << "the glass did not land on the tray";
      }
    }
    ASSERT_TRUE(StepUntil([&] { return scene->currentTable == scene->ActiveIndex(EBurgerTable::Serving); }, 3.0f));
    Wait(0.3f);
    ButtonAdsBurgerBooster* tips = KitchenSign(EBooster::ExtraTips);
    ButtonAdsBurgerBooster* calm = KitchenSign(EBooster::ChillCustomer);
    if (!signsShot_ && tips && tips->Usable() && calm && calm->Usable()) {
      Shot("burger-kitchen-booster-signs");
      signsShot_ = true;
    }
    UseSign(EBooster::ExtraTips, "BoosterTips", true);
    UseSign(EBooster::ChillCustomer, "BoosterCustomer", true);
    if (HasFailure()) return;
    BurgerFinishTray* tray = kitchen->burgerFinishTray.Get();
    Trace("bell");
    TapWorld(kitchen->deleveryBell->GetInteractionCenter());
    ASSERT_TRUE(StepUntil([&] { return kitchen->CurrentState() == EGameplayState::Delivering; }, 5.0f));
    ASSERT_TRUE(StepUntil([&] { return kitchen->burgerOrderScene->IsActive; }, 5.0f));
    Wait(0.5f);
    DragWorld(tray->GetInteractionCenter(), tray->deliveryZone->GetInteractionCenter());
    ASSERT_TRUE(tray->IsEmpty()) << "the tray was not handed over";
    const int served = kitchen->todayCustomerServed;
    auto box = [] {
      return dynamic_cast<Quelt::PopupBoxChat*>(UIManager::Instance()->GetUI(Quelt::PopupBoxChat::kTemplateName));
    };
    // The customer's answer, line by line.
    ASSERT_TRUE(StepUntil([&] { return box()->IsOpen(); }, 10.0f)) << "the customer did not answer";
    for (int line = 0; line < 6 && box()->IsOpen(); ++line) {
      ASSERT_TRUE(StepUntil([&] { return !box()->IsOpen() || !box()->IsTyping(); }));
      if (!box()->IsOpen()) break;
      GameObject* button = box()->btnAccept->gameObject()->activeSelf() ? box()->btnAccept->gameObject()
                                                                        : box()->btnNext->gameObject();
      ASSERT_TRUE(StepUntil([&] { return button->activeInHierarchy() || !box()->IsOpen(); }, 8.0f))
          << "no button on the answer";
      if (!box()->IsOpen()) break;
      TapUi(button);
      Wait(0.2f);
    }
    Quelt::PopupOrderProfit* result = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (result = OpenPopup<Quelt::PopupOrderProfit>("Popup Order Profit")) != nullptr; }, 15.0f))
        << "no order result";
    EXPECT_EQ(kitchen->todayCustomerServed, served + 1);
    Wait(0.6f);
    OrderReport o;
    o.profit = std::stoi(result->txtProfit->txtValue->text());
    // The accuracy the kitchen scored, as its "complete_order" event reports it.
    auto& analytics = dynamic_cast<platform::LocalAnalytics&>(platform::Services::Analytics());
    const auto completed = analytics.EventsNamed("complete_order");
    ASSERT_EQ(completed.size(), ++ordersCompleted_) << "one \"complete_order\" per order";
    for (const platform::AnalyticsParameter& p : completed.back().parameters) {
      if (p.name == "accuracy") {
        o.accuracy = static_cast<float>(std::get<double>(p.value));
      } else if (p.name == "profit") {
        EXPECT_EQ(std::get<std::string>(p.value), std::to_string(o.profit));
      }
    }
    EXPECT_GT(o.accuracy, 0.0f) << "the customer's patience ran out";
    report.orders.push_back(o);
    std::cout << "[player] day " << report.day << " order " << report.orders.size() << ": accuracy " << o.accuracy
              << ", profit " << o.profit << " (waited " << kitchen->CookingTimer << " s of "
              << kitchen->GetMaxCustomerWaitTime() << ")" << std::endl;
    if (!resultShot_) {
      Shot("burger-order-profit");
      resultShot_ = true;
    }
    TapUi(result->gameObject()->Find("Panel/BtnNext"));
    ASSERT_TRUE(StepUntil([&] { return !result->gameObject()->activeSelf(); }, 2.0f));
  }

  e2e::TempDataDir dir{"cg-player-"};
  std::unique_ptr<engine::sdl::SdlApp> app;
  std::string shotDir;
  int boostersTaken = 0;
  int boostersBought = 0;
  size_t ordersCompleted_ = 0;  // through the kitchen's offers, from day 3
  int unlockListsSeen = 0;
  bool handling_ = false;
  Pending* tending_ = nullptr;  // cooking items seen to while waiting
  bool busy_ = false;
  bool previewShot_ = false, cookShot_ = false, resultShot_ = false, signsShot_ = false;
  int signsCheckedDay_ = 0;  // the day the signs' places were last checked
  std::map<EBooster, int> signsUsedByAd;
};

TEST_F(ScriptedPlayer, PlaysTheFirstThreeDaysFromAFreshDataFolderByPointerAlone) {
  ASSERT_TRUE(StepUntil([&] { return InState(EGameState::Gameplay); })) << "the game did not reach the kitchen";
  PlayerResourceLocal& wallet = IController<PlayerResourceLocal>::Instance();
  auto& achievements = IController<AchievementController>::Instance();
  ASSERT_TRUE(StepUntil([&] { return Kitchen() && Kitchen()->Initialized(); }));
  const int64_t walletStart = wallet.GetCommonResource(ECommonResource::Coin);
  int earned = 0;
  for (int day = 1; day <= kDays; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    if (day > 1) {
      // Home: the gifts and hints are answered, then the play button.
      ASSERT_TRUE(StepUntil([&] { return InState(EGameState::Home) && UIManager::Instance()->Initialized(); }, 20.0f));
      Wait(1.5f);
      ASSERT_NE(UiHome::Current(), nullptr);
      const int64_t beforeHome = wallet.GetCommonResource(ECommonResource::Coin);
      // The hint chain leads through the shop book (its hints come a second
      // after it opens) and back to the play button.
      // The home screen goes with the scene once the play button is pressed:
      // found again at every look.
      auto hintShown = [] {
        UiHome* h = UiHome::Current();
        return h && h->tutPanel && h->tutPanel->gameObject()->activeInHierarchy();
      };
      for (int hint = 0; hint < 6 && hintShown(); ++hint) {
        TapUi(UiHome::Current()->tutPanel->btnFocus->gameObject());
        StepUntil([&] { return InState(EGameState::Gameplay) || hintShown(); }, 2.5f);
        if (InState(EGameState::Gameplay)) break;
      }
      if (!InState(EGameState::Gameplay) && UiHome::Current())
        TapUi(UiHome::Current()->homePlayButton->gameObject());
      ASSERT_TRUE(StepUntil([&] { return InState(EGameState::Gameplay); }, 20.0f)) << "the play button did not start day " << day << "; open: " << OpenNames();
      // What the hint chain bought in the shop (the first frier).
      earned -= static_cast<int>(beforeHome - wallet.GetCommonResource(ECommonResource::Coin));
      ASSERT_TRUE(StepUntil([&] { return Kitchen() && Kitchen()->Initialized(); }));
    }
    ASSERT_EQ(Kitchen()->DayId, day);
    DayReport report;
    report.day = day;
    const int orders = Kitchen()->todayTotalCustomer();
    for (int n = 0; n < orders; ++n) {
      SCOPED_TRACE("order " + std::to_string(n + 1));
      PlayOrder(report);
      if (HasFailure()) return;
      // Five minutes away after the third day's first customer: every booster
      // runs out, and the next order offers all three signs again.
      if (day == kDays && n == 0) runner.wallClock().AdvanceSeconds(301.0);
    }
    PopupEndDaySumary* summary = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (summary = OpenPopup<PopupEndDaySumary>("Popup End Day Summary")) != nullptr; }, 15.0f));
    Wait(0.6f);
    if (day == 1) Shot("burger-day-summary");
    report.dayProfit = std::stoi(summary->txtProfit->txtValue->text());
    int sum = 0;
    for (const OrderReport& o : report.orders) sum += o.profit;
    EXPECT_EQ(report.dayProfit, sum) << "the day's profit is the sum of its orders'";
    earned += sum;
    EXPECT_EQ(wallet.GetCommonResource(ECommonResource::Coin), walletStart + earned);
    if (day == kDays) {
      // The last day's extra coins, for watching an ad.
      ASSERT_TRUE(summary->btnExtraCoin->activeInHierarchy());
      report.extras = summary->extraCoin;
      EXPECT_EQ(report.extras, PopupEndDaySumary::DayExtraCoin(report.dayProfit));
      const int64_t before = wallet.GetCommonResource(ECommonResource::Coin);
      TapUi(summary->btnExtraCoin.Get());
      ASSERT_TRUE(StepUntil([&] { return wallet.GetCommonResource(ECommonResource::Coin) == before + report.extras; }, 10.0f))
          << "the extra coins did not reach the wallet";
      StepUntil([&] { return !IsOpenNamed(IPopupShowReward::kTemplateName); }, 5.0f);
      earned += report.extras;
    }
    // The fame pill at the counter has counted up to the player's fame.
    auto* famePill = UIGameplayBurger::CurrentBurger()->fameBar->GetComponent<CommonResourceBar>();
    ASSERT_NE(famePill, nullptr);
    const std::string fame = std::to_string(wallet.GetCommonResource(ECommonResource::Fame));
    EXPECT_TRUE(StepUntil([&] { return famePill->txtValue->text() == fame; }, 3.0f))
        << "the fame pill shows " << famePill->txtValue->text() << ", the wallet " << fame;
    float accuracy = 0;
    for (const OrderReport& o : report.orders) accuracy += o.accuracy;
    std::cout << "[player] day " << day << " summary: " << report.orders.size() << " orders, accuracy "
              << accuracy / static_cast<float>(std::max<size_t>(1, report.orders.size())) << " on average, profit "
              << report.dayProfit << ", extra " << report.extras << ", fame " << fame << ", wallet "
              << wallet.GetCommonResource(ECommonResource::Coin) << std::endl;
    if (day == 1) {
      // Every step the first day teaches is complete, and saved.
      std::string open;
      for (EBurgerTutorial step :
           {EBurgerTutorial::CookingActive, EBurgerTutorial::ActiveBooster, EBurgerTutorial::BoosterExtraTips,
            EBurgerTutorial::BeefOnBun, EBurgerTutorial::AddCheese, EBurgerTutorial::TopBun,
            EBurgerTutorial::BurgerToBox, EBurgerTutorial::TapToBox, EBurgerTutorial::TapToBell,
            EBurgerTutorial::DeleveryTray, EBurgerTutorial::ActiveBurnt, EBurgerTutorial::ViewSecondOrder,
            EBurgerTutorial::ScrollSecondDish, EBurgerTutorial::NextScene, EBurgerTutorial::GlassToFill,
            EBurgerTutorial::ScrollFirstDish, EBurgerTutorial::BackToCookingScene,
            EBurgerTutorial::GlassToDeleveryTray})
        if (!Tutorial()->GetTutComplete(step)) open += engine::EnumToString(step) + " ";
      EXPECT_EQ(open, "") << "tutorial steps still open after day 1";
      const std::string saved = GameManager::Instance()->GetLocalData("BurgerTutorialCachedData");
      EXPECT_NE(saved.find("\"GlassToDeleveryTray\":true"), std::string::npos) << saved;
      EXPECT_EQ(boostersTaken, 2) << "the FastCooking and ExtraTips welcome gifts";
    }
    TapUi(summary->gameObject()->Find("Panel/BtnHome"));
    ASSERT_TRUE(StepUntil([&] { return InState(EGameState::Home); }, 15.0f)) << "the summary did not lead home";
    EXPECT_EQ(achievements.GetProgress(EQuestAction::DayCompleted), day);
  }
  for (EBooster booster : {EBooster::FastCooking, EBooster::ExtraTips, EBooster::ChillCustomer})
    EXPECT_GE(signsUsedByAd[booster], 1) << "the " << engine::EnumToString(booster) << " sign never ran its booster by an ad";
  // After two days every step counts as done.
  for (int step = 0; step <= static_cast<int>(EBurgerTutorial::GlassToDeleveryTray); ++step)
    EXPECT_TRUE(Tutorial() == nullptr || Tutorial()->GetTutComplete(static_cast<EBurgerTutorial>(step)));
  EXPECT_EQ(runner.runtime().activeScene()->name(), Constant::SCENE_MAIN_UI);
}

}  // namespace
