/*
 * Runs the burger kitchen on top of GameplayManager: it prepares the day, shows the station
 * variants the player has bought, keeps lists of the live kitchen objects and feeds finished
 * orders into achievements and unlocks. IEInitGame must get through its waits before DayId, the
 * day plan and the stations are set. NewOrder takes its order from that plan and fills
 * lstNeedCookIngredient, which AddBurgerCookingLayer shrinks and CheckSupportAction reads for
 * hints. Spawned layers and bases join the lists that the position lookups, the sounds and the
 * boosters walk.
 */
#include "burger/kitchen/GameplayBurger.h"

#include <algorithm>

#include "app/AppHooks.h"
#include "app/player/GameSettingController.h"
#include "app/player/PlayerInfoController.h"
#include "app/quests/AchievementController.h"
#include "app/startup/DataSystem.h"
#include "app/startup/GameManager.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "burger/BoosterController.h"
#include "burger/BurgerBonus.h"
#include "burger/BurgerIngredientController.h"
#include "burger/BurgerPopups.h"
#include "burger/BurgerTutorialController.h"
#include "burger/BurgerUpgradeController.h"
#include "burger/DataBooster.h"
#include "burger/DataBurgerConvensation.h"
#include "burger/DataBurgerDayConfig.h"
#include "burger/DataBurgerUpgrade.h"
#include "burger/UnlockItemPopup.h"
#include "burger/hud/BurgerHudQueries.h"
#include "burger/kitchen/BurgerCookingLayer.h"
#include "burger/kitchen/BurgerDrinks.h"
#include "burger/kitchen/BurgerGrid.h"
#include "burger/kitchen/BurgerIngredient.h"
#include "burger/kitchen/BurgerKitchenParts.h"
#include "burger/kitchen/BurgerMeshes.h"
#include "burger/kitchen/BurgerStack.h"
#include "core/DebugCustom.h"
#include "core/Helper.h"
#include "core/pooling/ObjectPooler.h"
#include "core/ui/UIManager.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Services.h"
#include "gameplay/tutorial/TutCircle.h"

namespace Quelt::BurgerMode {

namespace {

// The kitchen that woke last, in the current runtime's services.
struct CurrentKitchen {
  engine::Ref<GameplayBurger> kitchen;
};
// Handed out by reference so that IEInitGame can claim the slot and OnDestroy can clear it.
engine::Ref<GameplayBurger>& CurrentSlot() { return engine::Services::Current().Get<CurrentKitchen>().kitchen; }

BurgerTutorialController* Tutorial() { return BurgerTutorialController::_Instance(); }

// The kitchen loop's view of the burger boosters and tutorial.
class BurgerKitchenServices : public IKitchenServices {
 public:
  // Boosters cross IKitchenServices as plain ints and are cast back here without a range check, so
  // a caller must pass EBooster values.
  bool IsBoosterActive(int booster) const override {
    return IController<BoosterController>::Instance().IsBoosterActive(static_cast<EBooster>(booster));
  }
  bool IsBoosterOn(int booster) const override {
    return IController<BoosterController>::Instance().IsBoosterOn(static_cast<EBooster>(booster));
  }
  void SetBoosterOn(int booster) override {
    IController<BoosterController>::Instance().SetBoosterOn(static_cast<EBooster>(booster));
  }
  std::string GetBoosterEffectIcon(int booster) const override {
    return DataSystem::Get<DataBooster>().GetBoosterEffectIcon(static_cast<EBooster>(booster));
  }
  void ShowPopupAdsBooster(int booster) override { Popups::ShowPopupAdsBooster(static_cast<EBooster>(booster)); }
  // These two give out EBooster values in the same int form that IsBoosterActive and SetBoosterOn
  // take back.
  std::optional<int> CalmBooster() const override { return static_cast<int>(EBooster::ChillCustomer); }
  std::optional<int> TipsBooster() const override { return static_cast<int>(EBooster::ExtraTips); }
  void OnTutorialAction(engine::GameObject* actionTarget) override {
    if (BurgerTutorialController* tutorial = Tutorial()) tutorial->OnAction(actionTarget);
  }
};

// The tutorial circles' step progress: the scene's tutorial controller (none
// yet: no step is complete).
class BurgerTutorialSteps : public ITutorialSteps {
 public:
  bool GetTutComplete(int step) const override {
    BurgerTutorialController* tutorial = Tutorial();
    return tutorial && tutorial->GetTutComplete(static_cast<EBurgerTutorial>(step));
  }
  void SetTutComplete(int step) override {
    if (BurgerTutorialController* tutorial = Tutorial()) tutorial->SetTutComplete(static_cast<EBurgerTutorial>(step));
  }
};
AchievementController& Achievements() { return IController<AchievementController>::Instance(); }
PlayerInfoController& PlayerInfo() { return IController<PlayerInfoController>::Instance(); }
BurgerIngredientController& IngredientUnlocks() { return IController<BurgerIngredientController>::Instance(); }
const DataBurgerIngredient& Ingredients() { return DataSystem::Get<DataBurgerIngredient>(); }

// Without a tutorial controller the saved day count decides for every step alike: with 1 completed
// day a step counts as open, with 2 it counts as complete.
bool StepComplete(EBurgerTutorial step) {
  if (BurgerTutorialController* t = Tutorial()) return t->GetTutComplete(step);
  return Achievements().GetProgress(EQuestAction::DayCompleted) > 1;
}

template <typename T>
void AddOnce(std::vector<engine::Ref<T>>& list, T* item) {
  // Null is ignored and an object already listed is not added again, so a walk over the list
  // handles it once. The comparison is by object, not by Ref.
  if (!item) return;
  for (const auto& r : list)
    if (r.Get() == item) return;
  list.emplace_back(item);
}

template <typename T>
void RemoveFrom(std::vector<engine::Ref<T>>& list, T* item) {
  // Drops every entry that resolves to item. It shifts the entries behind them, so a loop over the
  // same list must not call this for its own list; OnBoosterUpdate walks a copy for that reason.
  list.erase(std::remove_if(list.begin(), list.end(), [item](const engine::Ref<T>& r) { return r.Get() == item; }),
             list.end());
}

template <typename T>
void ShowOnly(const engine::Ref<T>& chosen, std::initializer_list<const engine::Ref<T>*> all) {
  // Variants the scene does not have are skipped. If chosen is empty no live variant can equal it,
  // so all of them are hidden.
  for (const engine::Ref<T>* variant : all)
    if (T* v = variant->Get()) v->gameObject()->SetActive(v == chosen.Get());
}

UnlockItemData IngredientRow(EBurgerIngredient ingredient) {
  const std::string name = engine::EnumToString(ingredient);
  // An ingredient without a tray sprite still gets its row, with an empty icon name.
  const std::string* icon = Ingredients().dicTraySprite.TryGet(ingredient);
  return {icon ? *icon : std::string(), Helper::GetI2Translation(name + "_burger_name"),
          Helper::GetI2Translation(name + "_burger_desc")};
}

}  // namespace

// Turns the day and the purchases into slot counts without touching the scene; CalculateSlot
// applies the result. Before day 2 purchases are not looked at and the layout keeps its defaults
// apart from the sorting grid on the cooking table. For example, day 3 with ExtraGrillSlot1 and
// ExtraFrier bought gives 6 grill slots, 4 sorting slots and 2 friers.
BurgerStationLayout ChooseStationLayout(int dayId, const std::function<bool(int)>& purchased) {
  BurgerStationLayout layout;
  if (dayId < 2) {
    layout.sortingOnCookingTable = true;
    return layout;
  }
  // An empty purchased function counts as nothing bought, which gives 4, 4 and 1.
  auto has = [&purchased](EBurgerUpgrade u) { return purchased && purchased(static_cast<int>(u)); };
  // The bigger upgrade is tested first and is enough by itself: ExtraGrillSlot2 gives 9 slots even
  // if ExtraGrillSlot1 was not bought.
  layout.grillSlots = has(EBurgerUpgrade::ExtraGrillSlot2) ? 9 : has(EBurgerUpgrade::ExtraGrillSlot1) ? 6 : 4;
  layout.sortingSlots = has(EBurgerUpgrade::ExtraSortingSlot2) ? 9 : has(EBurgerUpgrade::ExtraSortingSlot1) ? 6 : 4;
  layout.frierSlots = has(EBurgerUpgrade::ExtraFrier2) ? 3 : has(EBurgerUpgrade::ExtraFrier) ? 2 : 1;
  layout.sortingTable = true;
  layout.expanded = true;
  return layout;
}

// Null until a kitchen's IEInitGame has claimed the slot, and again once that kitchen is
// destroyed, so callers have to check.
GameplayBurger* GameplayBurger::_Instance() { return CurrentSlot().Get(); }

void GameplayBurger::OnAwake() {
  GameplayManager::OnAwake();
  // Taken back by GameplayManager::OnDestroy when the kitchen goes with its scene.
  RegisterKitchenServices(std::make_shared<BurgerKitchenServices>());
  RegisterTutorialSteps(std::make_shared<BurgerTutorialSteps>());
}

void GameplayBurger::OnDestroy() {
  // Another kitchen may have claimed the slot before this one is destroyed. Clearing it without
  // the test would then wipe out the newer one.
  if (CurrentSlot().Get() == this) CurrentSlot().Reset();
  GameplayManager::OnDestroy();
}

// ---- start-up

engine::Routine GameplayBurger::IEWaitFor(std::function<bool()> found, std::string what, std::shared_ptr<bool> ok) {
  // Polls once a frame and reports through `ok`, which the awaiting routine shares. Unscaled time
  // keeps the timeout running even when game time is slowed or paused. The condition is tested
  // before the clock, so one that already holds finishes without waiting a frame.
  const float start = engine::Time::unscaledTime();
  while (!found()) {
    if (engine::Time::unscaledTime() - start >= initTimeout) {
      *ok = false;
      InitFailed(what);
      co_return;
    }
    co_await engine::NextFrame();
  }
  *ok = true;
}

void GameplayBurger::InitFailed(const std::string& what) {
  engine::Log::Error("GameplayBurger: the burger scene has no " + what + " after " +
                     std::to_string(static_cast<int>(initTimeout)) + " s; going back to the home screen");
  // Without a GameManager only the error is logged, and IEInitGame stays parked in its endless
  // wait.
  if (GameManager* game = GameManager::Instance()) game->GoSceneHome();
}

engine::Routine GameplayBurger::IEInitGame() {
  // Claimed before the first wait, so _Instance() already returns this kitchen while DayId, the
  // day plan and the stations are still unset.
  CurrentSlot() = engine::Ref<GameplayBurger>(this);
  auto ok = std::make_shared<bool>(false);
  co_await IEWaitFor([] { return BurgerTutorialController::_Instance() != nullptr; }, "tutorial controller", ok);
  // Skipped if the first wait failed, so one failure is logged, and the home screen requested,
  // only once.
  if (*ok) co_await IEWaitFor([] { return BurgerMeshBaker::Instance() != nullptr; }, "burger mesh baker", ok);
  if (!*ok) {
    // The scene change ends this routine.
    co_await engine::WaitUntil([] { return false; });
    co_return;
  }

  // Counts completed days, so a player with none finished starts day 1. CalculateSlot,
  // CheckSupportAction and CompleteDay all depend on this value.
  DayId = Achievements().GetProgress(EQuestAction::DayCompleted) + 1;
  // A plan from DataBurgerConvensation wins; only a day it has none for is built from
  // DataBurgerDayConfig. Either way the kitchen holds its own BurgerDay, which IEPromoteIngredient
  // may change during the day.
  std::unique_ptr<BurgerDay> scripted = DataSystem::Get<DataBurgerConvensation>().GetDayConfig(DayId);
  if (scripted) todayDayConfig = std::shared_ptr<BurgerDay>(std::move(scripted));
  else todayDayConfig = std::make_shared<BurgerDay>(DataSystem::Get<DataBurgerDayConfig>().GetDayConfig(DayId));
  DebugCustom::LogColor("Start Day: " + std::to_string(DayId), "green");
  DebugCustom::Log("Day plan: " + std::to_string(todayDayConfig->GetToDayOrders()) + " orders, price " +
                   std::to_string(todayDayConfig->totalPrice));

  if (BurgerTutorialController* tutorial = Tutorial()) tutorial->InitFirstTime();
  // One past the saved order id, so a saved id of 1 starts at order 2, one of the two numbers
  // NextOrder unlocks ingredients for.
  OrderId = Achievements().GetOrderId() + 1;

  // Read before SetPlayLevel, so that `isfirsttry` reports the count as it stood before this
  // start.
  const int tries = PlayerInfo().GetLevelTry(DayId);
  PlayerInfo().SetPlayLevel(DayId);
  AppServices::Analytics().LogEventByParameters(
      "start_level",
      {{"level", std::to_string(DayId)},
       {"isfirsttry", tries == 0},
       {"remaining_coins", IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Coin)}});

  // The baker existed above, but its meshes may not be ready. This wait has a full timeout of its
  // own, and it fetches the instance anew on each poll, so a baker that has gone counts as not
  // ready instead of being dereferenced.
  co_await IEWaitFor(
      [] {
        BurgerMeshBaker* baker = BurgerMeshBaker::Instance();
        return baker && baker->BakeCompleted();
      },
      "burger mesh baker (baked meshes)", ok);
  if (!*ok) {
    // Parked as above: returning would let whatever awaits this routine carry on with a kitchen
    // whose stations were never chosen.
    co_await engine::WaitUntil([] { return false; });
    co_return;
  }
  // Has to come after DayId is set, because the layout depends on the day.
  CalculateSlot();
  // The loops run muted from the start; OnTick only mutes and unmutes them.
  for (engine::AudioSource* audio : {grillAudio.Get(), fryAudio.Get(), pourAudio.Get()}) {
    // A source that is already playing is left as it is, mute state included; the next tick sets
    // that.
    if (!audio || audio->isPlaying()) continue;
    audio->SetLoop(true);
    audio->SetMute(true);
    audio->Play();
  }
  if (DayId == 2) PlayerInfo().SetFirstAction(EFirstAction::secondDayStart);
}

// Applies the layout in two steps: first it points burgerGrill, burgerSortingGrid and burgerFrier
// at the chosen variants, then it shows those and hides the others. The rest of the kitchen uses
// only these three refs, so they have to be set before anything spawns a base or asks a station
// for room.
void GameplayBurger::CalculateSlot() {
  const BurgerUpgradeController& upgrades = IController<BurgerUpgradeController>::Instance();
  const BurgerStationLayout layout = ChooseStationLayout(
      DayId, [&upgrades](int u) { return upgrades.IsUpgradePurchased(static_cast<EBurgerUpgrade>(u)); });

  // Any count other than 9 or 6 ends at the 4-slot grill, so a grill is chosen for every layout.
  burgerGrill = layout.grillSlots == 9 ? burgerGrill9 : layout.grillSlots == 6 ? burgerGrill6 : burgerGrill4;
  // When sorting happens on the cooking table, sortingSlots is not consulted.
  if (layout.sortingOnCookingTable) burgerSortingGrid = burgerSortingGrid4CookingTable;
  else
    burgerSortingGrid = layout.sortingSlots == 9   ? burgerSortingGrid9
                        : layout.sortingSlots == 6 ? burgerSortingGrid6
                                                   : burgerSortingGrid4;
  // Unlike the grill, the frier has no fallback: a count outside 1 to 3 leaves burgerFrier empty,
  // and ShowOnly then hides all three. Users of burgerFrier must therefore allow for null.
  burgerFrier = layout.frierSlots == 3   ? burgerFrier3
                : layout.frierSlots == 2 ? burgerFrier2
                : layout.frierSlots == 1 ? burgerFrier1
                                         : engine::Ref<BurgerFrier>{};

  ShowOnly(burgerGrill, {&burgerGrill4, &burgerGrill6, &burgerGrill9});
  // The cooking-table grid belongs in this list too, otherwise it would stay visible next to a
  // grid of the sorting table.
  ShowOnly(burgerSortingGrid,
           {&burgerSortingGrid4, &burgerSortingGrid6, &burgerSortingGrid9, &burgerSortingGrid4CookingTable});
  ShowOnly(burgerFrier, {&burgerFrier1, &burgerFrier2, &burgerFrier3});

  if (BurgerTable* t = burgerCookingTable.Get()) t->SetActive(true);
  if (BurgerTable* t = burgerDeleveryTable.Get()) t->SetActive(true);
  // The cooking and delivery tables are on in every layout; only the sorting table depends on the
  // day. The two shadows below are opposites, so one of them at most is shown.
  if (BurgerTable* t = burgerSortingTable.Get()) t->SetActive(layout.sortingTable);
  if (shadowExpand) shadowExpand->SetActive(layout.expanded);
  if (shadowCollapse) shadowCollapse->SetActive(!layout.expanded);
  if (BurgerCookingScene* scene = burgerCookingScene.Get()) scene->SetScene(layout.expanded);
}

// ---- multipliers

float GameplayBurger::GetTipsBonus() { return BurgerBonus::TipsBonus(); }
float GameplayBurger::GetBonusSatifying() { return BurgerBonus::SatisfyingBonus(); }

// Scales the ingredient's progressTime by the bonus factor: a factor of 0.5 and a progressTime of
// 10 give 5. An ingredient without a config row gets 0.
float GameplayBurger::GetCookingTime(EBurgerIngredient ingredient) const {
  const BurgerIngredientConfig* row = Ingredients().GetConfig(ingredient);
  const float progressTime = row ? row->progressTime : 0.0f;
  return BurgerBonus::CookingTimeFactor() * progressTime;
}

// The NoBurnMode upgrade switches burning off for good. Without it, burning starts only once the
// ActiveBurnt tutorial step is complete. UpdateKitchenSounds uses the same answer to decide
// whether cooked food still sizzles.
bool GameplayBurger::GetActiveBurn() const {
  if (IController<BurgerUpgradeController>::Instance().IsUpgradePurchased(EBurgerUpgrade::NoBurnMode)) return false;
  return StepComplete(EBurgerTutorial::ActiveBurnt);
}

// ---- tick, timer, boosters

void GameplayBurger::OnTick() {
  // The base goes first, so the sounds follow the state this tick leaves behind.
  GameplayManager::OnTick();
  UpdateKitchenSounds();
}

// Works the three flags out from scratch on every tick, so there is no count to keep in balance as
// layers and machines come and go. Outside Cooking, or with sound switched off, the flags stay
// false and every loop is muted.
void GameplayBurger::UpdateKitchenSounds() {
  bool grill = false, fry = false, pour = false;
  const bool on = currentState == EGameplayState::Cooking &&
                  IController<GameSettingController>::Instance().GetSetting(EGameSetting::Sound);
  if (on) {
    const bool burn = GetActiveBurn();
    for (const auto& ref : lstBurgerCookingLayer) {
      BurgerCookingLayer* layer = ref.Get();
      if (!layer || !layer->IsActive()) continue;
      const EBurgerIngredientState state = layer->IngredientState();
      // Raw food always sizzles. Cooked food does so only while it can still burn; with burning
      // off it is finished and silent. Layers in other states make no sound.
      const bool stillCooking =
          state == EBurgerIngredientState::Raw || (state == EBurgerIngredientState::Cooked && burn);
      if (!stillCooking) continue;
      const BurgerIngredientConfig* row = Ingredients().GetConfig(layer->Ingredient());
      if (!row) continue;
      if (row->cookingType == EBurgerCookingType::Grill) grill = true;
      if (row->cookingType == EBurgerCookingType::Fried) fry = true;
    }
    for (const auto& ref : lstBurgerSodaMachines)
      if (BurgerSodaMachine* m = ref.Get(); m && m->IsActive() && m->Filling()) pour = true;
  }
  // The loops are muted rather than stopped, so they go on from where they are when unmuted.
  if (grillAudio) grillAudio->SetMute(!grill);
  if (fryAudio) fryAudio->SetMute(!fry);
  if (pourAudio) pourAudio->SetMute(!pour);
}

void GameplayBurger::StartTimer() {
  GameplayManager::StartTimer();
  // A second dish is the first case in which the preview has something to scroll to, so orders
  // with one dish get no hint.
  if (currentOrder && currentOrder->lstDishes.size() >= 2)
    ShowOrderPreviewHint(static_cast<int>(EBurgerTutorial::ScrollSecondDish));
}

// Does nothing once the step is complete, so callers may ask for the hint each time without
// checking. burgerTutorial must be an EBurgerTutorial value.
void GameplayBurger::ShowOrderPreviewHint(int burgerTutorial) {
  const auto step = static_cast<EBurgerTutorial>(burgerTutorial);
  BurgerTutorialController* tutorial = Tutorial();
  engine::GameObject* preview = burgerOrderPreview.Get();
  if (!tutorial || !preview || tutorial->GetTutComplete(step)) return;
  BurgerHud::ShowUiTutHand(step, preview);
}

void GameplayBurger::OnBoosterUpdate() {
  if (!IController<BoosterController>::Instance().IsBoosterActive(EBooster::FastCooking)) return;
  // Walks a copy, so a layer that joins or leaves lstBurgerCookingLayer during PlaySpeedUp cannot
  // invalidate the loop.
  for (const auto& ref : std::vector<engine::Ref<BurgerCookingLayer>>(lstBurgerCookingLayer))
    if (BurgerCookingLayer* layer = ref.Get()) layer->PlaySpeedUp();
}

// ---- premium offer

void GameplayBurger::CheckPromoteIngredient(std::function<void()> callback) {
  StartRoutine(IEPromoteIngredient(std::move(callback)));
}

// Offers one premium ingredient that suits today's orders and then continues with callback. Every
// path that runs to its end calls callback once: at once when no offer is due, after 0.2 seconds
// when nothing fits or the popup cannot open, and 0.2 seconds after the popup closes otherwise.
engine::Routine GameplayBurger::IEPromoteIngredient(std::function<void()> callback) {
  if (!IngredientUnlocks().ShowAdsPromoteIngredient()) {
    if (callback) callback();
    co_return;
  }
  co_await engine::NextFrame();
  const engine::OrderedMap<EBurgerIngredient, int> counts =
      todayDayConfig ? todayDayConfig->GetDicIngredientCount() : engine::OrderedMap<EBurgerIngredient, int>{};
  EBurgerIngredient pick = EBurgerIngredient::None;
  int best = 0;
  // Picks the ingredient not yet available whose `requirement` occurs most often in today's plan.
  // With counts of 3, 5 and 5 the first of the two fives wins, because only a strictly higher
  // count replaces the choice. A requirement that today's orders never use cannot win, since best
  // starts at 0.
  if (const auto* premium = Ingredients().dicShopIngredientCategory.TryGet(EBurgerShopCategory::Premium)) {
    for (EBurgerIngredient candidate : *premium) {
      const BurgerIngredientConfig* row = Ingredients().GetConfig(candidate);
      if (!row || IngredientUnlocks().IngredientAvailable(candidate)) continue;
      const int* count = counts.TryGet(row->requirement);
      if (count && *count > best) {
        best = *count;
        pick = candidate;
      }
    }
  }
  if (pick == EBurgerIngredient::None) {
    co_await engine::WaitSeconds(0.2f);
    if (callback) callback();
    co_return;
  }
  auto closed = std::make_shared<bool>(false);
  UIManager* ui = UIManager::Instance();
  IPopupPromoteIngredient* popup = ui ? ui->Open<IPopupPromoteIngredient>(IPopupPromoteIngredient::kTemplateName) : nullptr;
  if (popup) {
    // The popup keeps these callbacks and may outlive the kitchen, so the claim goes through a Ref
    // that is checked when it fires. A claim changes today's plan only.
    engine::Ref<GameplayBurger> self(this);
    popup->Show(
        pick, [closed] { *closed = true; },
        [self](EBurgerIngredient claimed) {
          GameplayBurger* me = self.Get();
          if (me && me->todayDayConfig) me->todayDayConfig->OnPromoteIngredient(claimed);
        });
    // `closed` lives in this frame; the wait's condition holds no copy of it
    // (this compiler destroys a co_await operand's captured shared_ptr twice).
    co_await engine::WaitUntil([flag = closed.get()] { return *flag; });
  }
  co_await engine::WaitSeconds(0.2f);
  if (callback) callback();
}

// ---- orders

void GameplayBurger::NewOrder() {
  // Cleared before the checks, so a missing plan or a finished day leaves no order and nothing to
  // cook, rather than the previous customer's data.
  currentOrder = nullptr;
  lstNeedCookIngredient.clear();
  if (!todayDayConfig) return;
  // The number of customers served is the index of the next order: with 5 orders planned, 0 served
  // takes the first, and 5 served is out of range and takes none.
  const int i = todayCustomerServed;
  if (i < 0 || i >= static_cast<int>(todayDayConfig->lstOrders.size())) return;
  currentOrder = todayDayConfig->lstOrders[static_cast<size_t>(i)];
  if (currentOrder) lstNeedCookIngredient = currentOrder->GetListNeedCook();
}

void GameplayBurger::DeleveryDone() {
  GameplayManager::DeleveryDone();
  if (BurgerTutorialController* tutorial = Tutorial()) {
    // Only hands of steps still open are hidden; for a completed step no call is made.
    if (!tutorial->GetTutComplete(EBurgerTutorial::DeleveryTray)) tutorial->HideTutHand(EBurgerTutorial::DeleveryTray);
    if (!tutorial->GetTutComplete(EBurgerTutorial::ActiveBurnt)) tutorial->HideTutHand(EBurgerTutorial::ActiveBurnt);
  }
}

std::shared_ptr<OrderCompletionData> GameplayBurger::GetOrderCompletionData(int dayId, int suppliesUsed,
                                                                            int paidPrice, int refund, int tips,
                                                                            int profit, int fame, EEmotion emotion,
                                                                            float patient, EEmotion patientEmotion) {
  // Collects the delivered dishes for the completion data, which takes them as burger dishes.
  // Dishes of another type are left out, and without a delivery order the list stays empty.
  std::vector<std::shared_ptr<BurgerDeliveryDish>> dishes;
  if (deliveryOrder)
    for (const auto& dish : deliveryOrder->lstDeliveryDish)
      if (auto burger = std::dynamic_pointer_cast<BurgerDeliveryDish>(dish)) dishes.push_back(burger);
  return std::make_shared<BurgerOrderCompletetionData>(dayId, suppliesUsed, paidPrice, refund, tips, profit, fame,
                                                       emotion, patient, patientEmotion, dishes);
}

void GameplayBurger::CompleteOrder(std::shared_ptr<OrderCompletionData> data) {
  GameplayManager::CompleteOrder(data);
  // Data of another type gets only the base handling and the tray reset below, because the counts
  // exist only in the burger type.
  if (auto burger = std::dynamic_pointer_cast<BurgerOrderCompletetionData>(data)) {
    AchievementController& a = Achievements();
    a.UpdateProgress(EQuestAction::DeleveredBurger, burger->burgerCount, false);
    a.UpdateProgress(EQuestAction::DeleveredSideDish, burger->sideDishCount, false);
    a.UpdateProgress(EQuestAction::DeleveredDrink, burger->drinkCount, false);
    a.UpdateProgress(EQuestAction::DeleveredSalad, burger->saladCount, false);
    a.UpdateProgress(EQuestAction::FullBurgerOrder, burger->fullBurgerCount, false);
    a.UpdateProgress(EQuestAction::FullComboOrder, burger->fullComboCount, false);
    // Ingredients are tracked under their enum name as text, unlike the EQuestAction keys above,
    // so renaming an enumerator would start a new progress entry.
    for (const auto& [ingredient, count] : burger->dicIngredientDeleverd)
      a.UpdateProgress(engine::EnumToString(ingredient), count, false);
  }
  if (BurgerFinishTray* tray = burgerFinishTray.Get()) tray->ResetTray(false);
}

// Adds the free unlocks to the step to the next order: they are granted first, then shown in a
// popup, and the base NextOrder runs when that popup reports back. Orders without an unlock go
// straight to the base.
void GameplayBurger::NextOrder() {
  BurgerIngredientController& unlocks = IngredientUnlocks();
  std::vector<UnlockItemData> rows;
  // Tomato stands for all three: once it is unlocked the whole branch is skipped, so the popup
  // does not come back on a later pass through order 2.
  if (OrderId == 2 && !unlocks.IsIngredientUnlocked(EBurgerIngredient::Tomato)) {
    for (EBurgerIngredient i : {EBurgerIngredient::Tomato, EBurgerIngredient::Lettuce, EBurgerIngredient::BaconStrip}) {
      unlocks.UnlockIngredient(i);
      rows.push_back(IngredientRow(i));
    }
  } else if (OrderId == 3 && !unlocks.IsIngredientUnlocked(EBurgerIngredient::Coca)) {
    const std::string* icon = DataSystem::Get<DataBurgerUpgrade>().dicUnlockItem.TryGet(EUnlockItem::SodaMachine);
    // The machine is not an ingredient, so its row is built by hand with its own icon table and an
    // empty description. It is listed ahead of the drink it serves.
    rows.push_back({icon ? *icon : std::string(),
                    Helper::GetI2Translation(engine::EnumToString(EUnlockItem::SodaMachine) + "_item_name"), ""});
    unlocks.UnlockIngredient(EBurgerIngredient::Coca);
    rows.push_back(IngredientRow(EBurgerIngredient::Coca));
  }
  if (rows.empty()) {
    GameplayManager::NextOrder();
    return;
  }
  UIManager* ui = UIManager::Instance();
  IPopupUnlockItems* popup = ui ? ui->Open<IPopupUnlockItems>(IPopupUnlockItems::kTemplateName) : nullptr;
  // The ingredients are already unlocked by now, so without a popup only the announcement is lost.
  // Going on directly matters, because the callback that would start the next order is never
  // registered.
  if (!popup) {
    GameplayManager::NextOrder();
    return;
  }
  engine::Ref<GameplayBurger> self(this);
  popup->Show(EUnlockItemType::Free, rows, [self] {
    // The qualified call goes straight to the base version; a plain NextOrder() would enter this
    // override again.
    if (GameplayBurger* me = self.Get()) me->GameplayManager::NextOrder();
  });
}

void GameplayBurger::CompleteDay() {
  GameplayManager::CompleteDay();
  // Raises the saved count that the next IEInitGame turns into its DayId. The member DayId does
  // not change here, so the tests below still see the day just finished.
  Achievements().UpdateProgress(EQuestAction::DayCompleted, 1, false);
  if (DayId == 1) PlayerInfo().SetFirstAction(EFirstAction::firtDayComplete);
  else if (DayId == 2) PlayerInfo().SetFirstAction(EFirstAction::secondDayComplete);
}

// ---- registry

void GameplayBurger::AddEmptyBox(BurgerEmptyBox* box) {
  if (box) lstEmptyBox.emplace_back(box);
}
void GameplayBurger::RemoveEmptyBox(BurgerEmptyBox* box) { RemoveFrom(lstEmptyBox, box); }
void GameplayBurger::AddBurgerBase(BurgerBase* base) { AddOnce(lstBurgerBases, base); }
void GameplayBurger::RemoveBurgerBase(BurgerBase* base) { RemoveFrom(lstBurgerBases, base); }
void GameplayBurger::RemoveBurgerCookingLayer(BurgerCookingLayer* layer) { RemoveFrom(lstBurgerCookingLayer, layer); }

void GameplayBurger::SetActiveIngredient(BurgerIngredient* source) {
  // One source is kept per ingredient type, and a later one replaces the earlier.
  // GetIngredientPosition and CheckSupportAction find their target here.
  if (source) dicIngredient[source->ingredientType] = engine::Ref<BurgerIngredient>(source);
}

// Lists the layer, crosses its ingredient off what the order still needs, and checks the first
// cooking step of the tutorial. The layer must already have its ingredient, which is why
// SpawnCookingIngredient calls SetIngredient first.
void GameplayBurger::AddBurgerCookingLayer(BurgerCookingLayer* layer) {
  if (!layer) return;
  AddOnce(lstBurgerCookingLayer, layer);
  const EBurgerIngredient ingredient = layer->Ingredient();
  DebugCustom::Log("Add Burger Cooking Layer: " + engine::EnumToString(ingredient));
  EBurgerIngredient need = ingredient;
  // Orders ask for a whole bun while the kitchen cooks its bottom half, so a BurgerBunBottom
  // crosses off one BurgerBun.
  if (ingredient == EBurgerIngredient::BurgerBunBottom) need = EBurgerIngredient::BurgerBun;
  else if (ingredient == EBurgerIngredient::BlackBurgerBunBottom) need = EBurgerIngredient::BlackBurgerBun;
  // Erases one entry only: an order that needs two patties still needs one after the first is
  // placed. Food the order does not need changes nothing.
  if (auto it = std::find(lstNeedCookIngredient.begin(), lstNeedCookIngredient.end(), need);
      it != lstNeedCookIngredient.end())
    lstNeedCookIngredient.erase(it);

  if (StepComplete(EBurgerTutorial::CookingActive)) return;
  const std::string step = engine::EnumToString(EBurgerTutorial::CookingActive);
  DebugCustom::Log("Check Tut: " + step);
  auto has = [this](EBurgerIngredient i) {
    return std::any_of(lstBurgerCookingLayer.begin(), lstBurgerCookingLayer.end(),
                       [i](const engine::Ref<BurgerCookingLayer>& r) { return r && r->Ingredient() == i; });
  };
  // The step needs a bottom bun and a patty in the list at the same time; which one was placed
  // first makes no difference.
  if (!has(EBurgerIngredient::BurgerBunBottom) || !has(EBurgerIngredient::BeefPatty)) return;
  DebugCustom::Log("Check Tut: " + step + " Done");
  engine::Ref<GameplayBurger> self(this);
  // The hand goes away after 1 second and the booster popup follows 2 seconds later, 3 in all. The
  // kitchen may be gone by either moment, so each stage resolves the Ref again.
  DoWaitAction(1.0f, [self] {
    GameplayBurger* me = self.Get();
    if (!me) return;
    if (BurgerTutorialController* tutorial = Tutorial()) tutorial->HideTutHand(EBurgerTutorial::CookingActive);
    me->DoWaitAction(2.0f, [self] {
      if (GameplayBurger* m = self.Get()) m->ShowPopupAdsBooster(static_cast<int>(EBooster::FastCooking));
    });
  });
}

BurgerEmptyBox* GameplayBurger::GetEmptyBoxForBurger(engine::Vector2 pos, BurgerBase* burgerBase) {
  // Position and acceptance are tested together, so a box under the point that cannot take this
  // burger does not hide an overlapping one that can. Among several matches the earliest in the
  // list wins.
  for (const auto& ref : lstEmptyBox)
    if (BurgerEmptyBox* box = ref.Get(); box && box->ValidPosition(pos) && box->CanPlaceBurger(burgerBase)) return box;
  return nullptr;
}

BurgerEmptyBox* GameplayBurger::GetEmptyBoxForIngredient(engine::Vector2 pos, EBurgerIngredient ingredient) {
  for (const auto& ref : lstEmptyBox)
    if (BurgerEmptyBox* box = ref.Get(); box && box->ValidPosition(pos) && box->CanPlaceIngerdient(ingredient))
      return box;
  return nullptr;
}

// Finds a base that holds this ingredient and nothing else. The LayerCount test has to stay ahead
// of front(), which is undefined on an empty list.
BurgerBase* GameplayBurger::GetBurgerBase(EBurgerIngredient ingredient) {
  for (const auto& ref : lstBurgerBases)
    if (BurgerBase* base = ref.Get();
        base && base->LayerCount() == 1 && base->lstIngredient->front().ingredient == ingredient)
      return base;
  return nullptr;
}

// A held draggable claims every point as its own, so a search made for a base being dragged must
// pass that base as ignoreBase or it could find itself.
BurgerBase* GameplayBurger::GetBurgerBase(engine::Vector2 pos, BurgerBase* ignoreBase) {
  for (const auto& ref : lstBurgerBases)
    if (BurgerBase* base = ref.Get(); base && base != ignoreBase && base->ValidPosition(pos)) return base;
  return nullptr;
}

BurgerSodaMachine* GameplayBurger::GetSodaMachine(engine::Vector2 pos) {
  for (const auto& ref : lstBurgerSodaMachines)
    if (BurgerSodaMachine* m = ref.Get(); m && m->ValidPosition(pos)) return m;
  return nullptr;
}

BurgerTrashBin* GameplayBurger::GetTrashBin(engine::Vector2 pos) {
  for (const auto& ref : lstBurgerTrashbin)
    if (BurgerTrashBin* bin = ref.Get(); bin && bin->ValidPosition(pos)) return bin;
  return nullptr;
}

// Returns a default Vector2 when no live source is registered, which a caller cannot tell from a
// real position with the same value.
engine::Vector2 GameplayBurger::GetIngredientPosition(EBurgerIngredient ingredientType) {
  const engine::Ref<BurgerIngredient>* source = dicIngredient.TryGet(ingredientType);
  return source && source->Get() ? source->Get()->GetInteractionCenter() : engine::Vector2{};
}

// ---- spawns

BurgerCookingLayer* GameplayBurger::SpawnCookingIngredient(engine::GameObject* parent, engine::Vector2 localPos,
                                                           engine::Vector2Int gridPos, EBurgerIngredient ingredient) {
  const engine::Vector3 origin = parent ? parent->transform().position() : engine::Vector3{};
  // localPos is simply added to the parent's world position: a parent at (2, 1) and a localPos of
  // (0.5, -1) give (2.5, 0). Without a parent, localPos is the world position.
  BurgerCookingLayer* layer = ObjectPooler::Spawn(burgerCookingLayerPrefab,
                                                  {origin.x + localPos.x, origin.y + localPos.y, 0.0f}, parent);
  if (!layer) return nullptr;
  layer->SetIngredient(gridPos, ingredient);
  AddBurgerCookingLayer(layer);
  return layer;
}

BurgerBase* GameplayBurger::SpawnBurgerBase(engine::Vector2Int gridId, EBurgerIngredient ingredientType,
                                            EBurgerIngredientState ingredientState, BurgerCookingLayer* cookingLayer) {
  BurgerSortingGrid* grid = burgerSortingGrid.Get();
  if (!grid) return nullptr;
  const engine::Vector2 at = grid->GetWorldPos(gridId);
  BurgerBase* base = ObjectPooler::Spawn(burgerBasePrefab, {at.x, at.y, 0.0f}, grid->gameObject());
  if (!base) return nullptr;
  // Sets full size whatever scale the pooled object arrives with.
  base->transform().SetLocalScale({1, 1, 1});
  base->SetGrid(gridId);
  // Listed before the ingredient is applied and the event goes out, so code reacting to either can
  // already find the base through GetBurgerBase.
  AddBurgerBase(base);
  base->ApplyIngredient(ingredientType, ingredientState, cookingLayer);
  engine::Events::Emit("ON_BURGER_BASE_SPAWNED");
  // Only a base made from a cooking layer reports an order action, with that layer as its target;
  // cookingLayer may be null.
  if (cookingLayer) OnActionOrder(cookingLayer->gameObject());
  return base;
}

// Places a base on an empty box. It becomes a sibling of the box, not its child, so it does not
// follow the box's own transform. No ingredient is applied here, so adding one is left to the
// caller.
BurgerBase* GameplayBurger::SpawnBurgerBase(BurgerEmptyBox* emptyBox) {
  if (!emptyBox) return nullptr;
  const engine::Vector3 p = emptyBox->transform().position();
  BurgerBase* base = ObjectPooler::Spawn(burgerBasePrefab, {p.x, p.y, 0.0f}, emptyBox->gameObject()->parent());
  if (!base) return nullptr;
  base->transform().SetLocalScale({1, 1, 1});
  base->SetEmptyBox(emptyBox);
  AddBurgerBase(base);
  engine::Events::Emit("ON_BURGER_BASE_SPAWNED");
  return base;
}

void GameplayBurger::PlayDropAnim(EBurgerIngredient ingredient, EBurgerIngredientState ingredientState, bool flip,
                                  SortingOrderOverride* parentSortingOrder, int sortingOrderOffset,
                                  engine::GameObject* parent, engine::Vector2 localPos,
                                  std::function<void()> onDropDone) {
  // Without a parent the animation hangs under the cooking scene, and localPos is then measured
  // from there.
  if (!parent && burgerCookingScene) parent = burgerCookingScene->gameObject();
  const engine::Vector3 origin = parent ? parent->transform().position() : engine::Vector3{};
  BurgerDropAnim* anim =
      burgerDropAnimPrefab.empty()
          ? nullptr
          : ObjectPooler::Spawn(burgerDropAnimPrefab, {origin.x + localPos.x, origin.y + localPos.y, 0.0f}, parent);
  if (!anim) {
    // Whoever asked for the drop continues in onDropDone, so it has to run even when there is no
    // animation to play.
    if (onDropDone) onDropDone();
    return;
  }
  // The spawn position only added localPos to the parent's position. Setting it again as a local
  // position makes the parent's scale and rotation count too.
  anim->transform().SetLocalPosition({localPos.x, localPos.y, 0.0f});
  anim->SetIngredient(ingredient, ingredientState, flip, parentSortingOrder, sortingOrderOffset);
  anim->PlayAnim(std::move(onDropDone));
}

// ---- idle help

void GameplayBurger::CheckSupportAction() {
  BurgerTutorialController* tutorial = Tutorial();
  if (!tutorial || tutorial->IsShowingActionSupport() || DayId > 2) return;
  auto point = [tutorial](TouchObject* target) {
    const engine::Vector2 c = target->GetInteractionCenter();
    // The same point serves as start and end, since a tap has no travel.
    tutorial->ShowActionSupport(target->gameObject(), ETutHandAction::Tap, c, c, ESortingLayer::CookingSceneFly);
  };
  for (EBurgerIngredient ingredient : lstNeedCookIngredient) {
    const BurgerIngredientConfig* row = Ingredients().GetConfig(ingredient);
    if (!row) continue;
    BurgerGridObject* station = nullptr;
    if (row->cookingType == EBurgerCookingType::Grill) station = burgerGrill.Get();
    else if (row->cookingType == EBurgerCookingType::Fried) station = burgerFrier.Get();
    // Food whose station is missing or has no room is passed over, as is food that is neither
    // grilled nor fried. If the list holds a grilled item and then a fried one and only the grill
    // is full, the hand points at the fried item's source.
    if (!station || !station->ValidDrop(false)) continue;
    const engine::Ref<BurgerIngredient>* source = dicIngredient.TryGet(ingredient);
    if (source && source->Get()) {
      point(source->Get());
      return;
    }
  }
  BurgerSortingGrid* grid = burgerSortingGrid.Get();
  // With no free place to sort on, pointing at cooked food would ask for a move the player cannot
  // make, so no hint is shown.
  if (!grid || !grid->ValidDrop(false)) return;
  for (const auto& ref : lstBurgerCookingLayer)
    if (BurgerCookingLayer* layer = ref.Get();
        layer && layer->IsActive() && layer->IngredientState() == EBurgerIngredientState::Cooked) {
      point(layer);
      return;
    }
}

void GameplayBurger::SetNotiTable(int burgerTable) {
  // burgerTable must be an EBurgerTable value; without a cooking scene the call does nothing.
  if (BurgerCookingScene* scene = burgerCookingScene.Get()) scene->SetNotiTable(static_cast<EBurgerTable>(burgerTable));
}

}  // namespace Quelt::BurgerMode
