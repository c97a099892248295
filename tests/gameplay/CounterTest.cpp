// The customer counter: the customer's one-shot animations and their
// callbacks, choosing the customer of an order, the counter's mask, the cash
// register's coin labels and flying coins, the emoji, and the customer assets.
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/Assets.h"
#include "engine/Enum.h"
#include "engine/SkeletonData.h"
#include "engine/Sprites.h"
#include "engine/ui/Canvas.h"
#include "gameplay/CustomerData.h"
#include "gameplay/counter/Customer.h"
#include "gameplay/counter/EmojiController.h"
#include "gameplay/counter/MaskedSkeleton.h"
#include "gameplay/counter/MoneyMachine.h"
#include "gameplay/counter/OrderScene.h"
#include "tests/gameplay/CounterTestSupport.h"

namespace {

using countertest::CounterTest;
using engine::GameObject;

class GameplayCustomer : public CounterTest {
 protected:
  // Builds a customer without a counter or kitchen. The skeleton is assigned before Step, so the
  // customer has it when its first frame runs.
  Quelt::Customer* MakeCustomer(const std::string& skeleton = "customers/fox") {
    GameObject* go = GameObject::Create("Customer");
    auto* skel = go->AddComponent<MaskedSkeleton>(skeleton);
    auto* c = go->AddComponent<Quelt::Customer>();
    c->skel = engine::Ref<engine::SkeletonAnimation>(skel);
    Step();
    return c;
  }
  // Reads the duration from the loaded skeleton, so the waits follow the asset. The animation must
  // exist, as the result of FindAnimation is used unchecked.
  float Length(Quelt::Customer* c, const std::string& anim) {
    return c->skel->skeleton().data()->FindAnimation(anim)->duration;
  }
};

TEST_F(GameplayCustomer, StartsHiddenAndNotAtTheCounter) {
  Quelt::Customer* c = MakeCustomer();
  EXPECT_FALSE(c->IsActive());
  // Nothing has been played yet, so this is the pose the customer takes up by itself.
  EXPECT_EQ(c->skel->state().GetCurrent(0)->animationName, "idle_disappear");
}

TEST_F(GameplayCustomer, OneShotCallbackRunsOnlyForTheAnimationThatEnded) {
  Quelt::Customer* c = MakeCustomer();
  int appearDone = 0, orderDone = 0;
  c->PlayAppearAnim([&] { ++appearDone; });
  c->PlayOrderAnim([&] { ++orderDone; });  // replaces the walk-in before it ends
  // Running past the full length of the walk-in shows that its callback is dropped, not merely
  // late. The order animation has to outlast this wait, or orderDone would already be 1.
  StepSeconds(Length(c, "appear") + 0.1f);
  EXPECT_EQ(appearDone, 0);
  EXPECT_EQ(orderDone, 0);
  // The order animation has already run during the first wait, so one more full length surely
  // passes its end.
  StepSeconds(Length(c, "order"));
  EXPECT_EQ(orderDone, 1);
  // An empty name means that no one-shot is running; the idle loop does not count as one.
  EXPECT_TRUE(c->playingAnim.empty());
  StepSeconds(2.5f * Length(c, "idle"));  // the idle loop completes again and again
  EXPECT_EQ(orderDone, 1);
  EXPECT_EQ(appearDone, 0);
  EXPECT_EQ(c->skel->state().GetCurrent(0)->animationName, "idle");
}

TEST_F(GameplayCustomer, ACallbackThatStartsAnotherOneShotKeepsItsCallback) {
  Quelt::Customer* c = MakeCustomer();
  int happyDone = 0;
  // The second one-shot starts inside the first one's callback. An end handler that cleared its
  // name and callback after calling back would wipe the ones just set here.
  c->PlayOrderAnim([&] { c->PlayHappyAnim([&] { ++happyDone; }); });
  // The extra 0.05 s steps just past the end, and the happy animation must still be running after
  // it.
  StepSeconds(Length(c, "order") + 0.05f);
  EXPECT_EQ(c->playingAnim, "happy");
  StepSeconds(Length(c, "happy") + 0.05f);
  EXPECT_EQ(happyDone, 1);
  EXPECT_EQ(c->skel->state().GetCurrent(0)->animationName, "happy_idle");
}

TEST_F(GameplayCustomer, WalkInAndWalkOutSetWhetherTheCustomerIsAtTheCounter) {
  Quelt::Customer* c = MakeCustomer();
  bool arrived = false, left = false;
  c->ActiveCustomer([&] { arrived = true; });
  // The customer counts as present from the start of the walk-in, not from the arrival.
  EXPECT_TRUE(c->IsActive());
  EXPECT_TRUE(StepUntil([&] { return arrived; }, 120));
  c->DeactiveCustomer([&] {
    // Checked inside the callback: the flag must be off before the callback runs, so that code
    // started there sees an empty counter.
    EXPECT_FALSE(c->IsActive());
    left = true;
  });
  // While walking out the customer is still present; only the end of the animation changes that.
  EXPECT_TRUE(c->IsActive());
  EXPECT_TRUE(StepUntil([&] { return left; }, 120));
  EXPECT_EQ(c->skel->state().GetCurrent(0)->animationName, "idle_disappear");
}

TEST_F(GameplayCustomer, ReactionFollowsFeedbackAndPerfection) {
  struct Case {
    EFeedback feedback;
    bool perfect;
    const char* anim;
    const char* idle;
  };
  // Perfection outranks the feedback, so Bad with perfect set still plays "happy". Without it,
  // Great reuses the order animation and returns to the plain idle, while Good and Bad have idles
  // of their own.
  const Case cases[] = {{EFeedback::Bad, true, "happy", "happy_idle"},
                        {EFeedback::Great, false, "order", "idle"},
                        {EFeedback::Good, false, "sad", "sad_idle"},
                        {EFeedback::Bad, false, "angry", "angry_idle"}};
  Quelt::Customer* c = MakeCustomer();
  // One customer goes through all the cases, so each reaction after the first starts from the idle
  // the previous one left.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.anim);
    bool done = false;
    c->PlayAnimReceive(k.feedback, k.perfect, [&] { done = true; });
    EXPECT_EQ(c->playingAnim, k.anim);
    EXPECT_TRUE(StepUntil([&] { return done; }, 120));
    EXPECT_EQ(c->skel->state().GetCurrent(0)->animationName, k.idle);
  }
}

TEST_F(GameplayCustomer, AnAnimationTheSkeletonLacksGoesOnAtOnce) {
  Quelt::Customer* c = MakeCustomer();
  c->appearAnim = "moonwalk";
  // The capture starts before the call so that the message logged during it is caught.
  engine::LogCapture log;
  bool done = false;
  c->ActiveCustomer([&] { done = true; });
  // No step has run since the call, so the callback came from within ActiveCustomer. A missing
  // animation never completes, and waiting for it would hold up whoever waits for the arrival.
  EXPECT_TRUE(done);
  EXPECT_TRUE(log.Contains("moonwalk"));
}

TEST_F(GameplayCustomer, SetCustomerLoadsThatCustomersSkeleton) {
  Quelt::Customer* c = MakeCustomer();
  // MakeCustomer loaded the fox, so the rabbit's name below can only come from a change of
  // skeleton.
  c->SetCustomer(ECustomer::Rabbit);
  EXPECT_EQ(c->skel->skeletonDataName(), "customers/rabbit");
  EXPECT_EQ(c->CurrentLook(), ECustomer::Rabbit);
  bool done = false;
  c->PlayAppearAnim([&] { done = true; });  // the end handler is subscribed again
  EXPECT_TRUE(StepUntil([&] { return done; }, 120));
}

// ---- the counter

class GameplayOrderScene : public CounterTest {
 protected:
  // Builds the counter under a canvas with its customer and picture. The references are set before
  // the Step at the end, so the scene's first frame finds them, and the camera exists before
  // anything is sized from it.
  void SetUp() override {
    MakeCamera();
    GameObject* canvas = engine::ui::CreateUiObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    GameObject* rect = engine::ui::CreateUiObject("Order Scene", canvas);
    auto* rt = engine::ui::RectTransform::Of(rect);
    // Anchors at opposite corners with no size delta make the rect fill its parent. The mask test
    // relies on this, since it moves only the right anchor.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    scene = rect->AddComponent<OrderScene>();
    GameObject* cust = GameObject::Create("Customer");
    auto* skel = cust->AddComponent<MaskedSkeleton>("customers/fox");
    customer = cust->AddComponent<Quelt::Customer>();
    customer->skel = engine::Ref<engine::SkeletonAnimation>(skel);
    scene->customer = engine::Ref<Quelt::Customer>(customer);
    GameObject* picture = GameObject::Create("Picture");
    scene->previewRect = engine::Ref<GameObject>(picture);
    Step();
  }
  // These pointers own nothing; after a test destroys the scene's object, scene must not be used.
  OrderScene* scene = nullptr;
  Quelt::Customer* customer = nullptr;
};

TEST_F(GameplayOrderScene, ARandomOrderNeverShowsRandom) {
  kitchen_test::TestOrder order;
  order.customer = ECustomer::Random;
  std::set<ECustomer> seen;
  // The choice is random, so it is repeated: 200 draws make it very unlikely that a stray Random
  // or a narrow choice goes unseen.
  for (int i = 0; i < 200; ++i) {
    scene->NewCustomerFor(order);
    ASSERT_NE(scene->CurrentCustomer, ECustomer::Random);
    // The chosen customer must have a skeleton in the table, or there would be nothing to show.
    ASSERT_TRUE(GetDataCustomer().dicSpineCustomer.contains(scene->CurrentCustomer));
    EXPECT_EQ(customer->CurrentLook(), scene->CurrentCustomer);
    seen.insert(scene->CurrentCustomer);
  }
  // The table holds 10 customers, so at least 6 of them must turn up.
  EXPECT_GT(seen.size(), 5u);
}

TEST_F(GameplayOrderScene, ANamedCustomerShowsExactlyThatCustomer) {
  kitchen_test::TestOrder order;
  order.customer = ECustomer::Crocodile;
  scene->NewCustomerFor(order);
  EXPECT_EQ(scene->CurrentCustomer, ECustomer::Crocodile);
  EXPECT_EQ(customer->skel->skeletonDataName(), "customers/crocodile");
}

TEST_F(GameplayOrderScene, NewCustomerReadsTheKitchensCurrentOrder) {
  kitchen_test::TestKitchen* k = MakeKitchen();
  // NewCustomer takes no order here, so the scene has to find this one through the kitchen.
  k->current = std::make_shared<kitchen_test::TestOrder>();
  k->current->customer = ECustomer::Pig;
  scene->NewCustomer();
  EXPECT_EQ(scene->CurrentCustomer, ECustomer::Pig);
}

// A kitchen's own counter choosing its customers its own way.
class ChickenCounter : public OrderScene {
 public:
  int calls = 0;
  // Sets only the choice and leaves the customer's skeleton alone, so this counter works without a
  // customer object.
  void NewCustomer() override {
    ++calls;
    CurrentCustomer = ECustomer::Chicken;
  }
};

TEST_F(GameplayOrderScene, TheKitchenLoopAsksTheCountersOwnNewCustomerStep) {
  // The parent is fetched first because it is reached through the scene, which the next line
  // destroys.
  GameObject* canvas = scene->gameObject()->parent();
  // The scene built in SetUp must go, so that the new counter is the one that answers the kitchen.
  engine::DestroyImmediate(scene->gameObject());
  GameObject* rect = engine::ui::CreateUiObject("Chicken Counter", canvas);
  auto* own = rect->AddComponent<ChickenCounter>();
  Step();
  kitchen_test::TestKitchen* k = MakeKitchen();
  k->current = std::make_shared<kitchen_test::TestOrder>();
  k->current->customer = ECustomer::Seal;
  // The order names Seal, so Chicken shows that the answer is the choice made by the overridden
  // step and not the order's own customer.
  EXPECT_EQ(GameplayServices::Counter().NewCustomer(*k->current), ECustomer::Chicken);
  EXPECT_EQ(own->calls, 1);
}

TEST_F(GameplayOrderScene, MaskShowsTheLeftShareOfTheScreenClamped) {
  struct Case {
    float scale, anchorX;
  };
  // 1.3 is cut to 1 and -0.2 is raised to 0, while 0.4 and 1 pass unchanged.
  for (Case c : {Case{1.3f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.4f, 0.4f}, Case{1.0f, 1.0f}}) {
    scene->UpdateMask(c.scale);
    EXPECT_FLOAT_EQ(scene->rectTransform->anchorMax().x, c.anchorX) << c.scale;
    EXPECT_FLOAT_EQ(scene->rectTransform->anchorMax().y, 1.0f);
    // With no size delta the width is exactly the anchored share, so 0.4 shows 40% of the parent.
    EXPECT_EQ(scene->rectTransform->sizeDelta(), (engine::Vector2{0, 0}));
  }
}

TEST_F(GameplayOrderScene, PictureIsScaledFromItsDesignSize) {
  // 1080 x 1920 pixels over a camera 17.78 units tall: 1777.76 world pixels high.
  const float expected = 8.8888f * 2.0f * 100.0f / 2048.0f;
  // 1777.76 / 2048 is about 0.868, and SetUp's step has already applied it.
  EXPECT_NEAR(scene->previewRect->transform().localScale().x, expected, 1e-3f);
}

TEST_F(GameplayOrderScene, ChangingScenesMovesThePatienceTimer) {
  kitchen_test::TestKitchen* k = MakeKitchen(EGameplayState::Cooking);
  // A value other than 0 is needed to see that leaving the counter resets the timer.
  k->CookingTimer = 12.0f;
  k->canCountTimer = true;
  // Leaving the counter clears the timer and lets it count; coming back stops the counting.
  scene->ChangeSceneDone(false);
  EXPECT_FALSE(scene->IsActive);
  EXPECT_EQ(k->CookingTimer, 0.0f);
  EXPECT_TRUE(k->canCountTimer);
  scene->ChangeSceneDone(true);
  EXPECT_TRUE(scene->IsActive);
  EXPECT_FALSE(k->canCountTimer);
}

TEST_F(GameplayOrderScene, TheKitchenLoopReachesTheCounterWhileItLives) {
  kitchen_test::TestKitchen* k = MakeKitchen();
  k->current = std::make_shared<kitchen_test::TestOrder>();
  k->current->customer = ECustomer::Seal;
  EXPECT_EQ(GameplayServices::Counter().NewCustomer(*k->current), ECustomer::Seal);
  bool walkedIn = false;
  GameplayServices::Counter().ActiveCustomer([&] { walkedIn = true; });
  EXPECT_TRUE(StepUntil([&] { return walkedIn; }, 120));
  // The dying scene must withdraw itself from GameplayServices, or the next call would reach a
  // destroyed object.
  engine::DestroyImmediate(scene->gameObject());
  bool done = false;
  GameplayServices::Counter().ActiveCustomer([&] { done = true; });  // the default answers at once
  EXPECT_TRUE(done);
}

// ---- the cash register

class GameplayMoneyMachine : public CounterTest {
 protected:
  // The recorder is installed as the interface before the machine exists, so coin flights land in
  // its list. The label is placed and assigned before the step because the machine takes its start
  // position from it.
  void SetUp() override {
    GameplayServices::SetUi(ui);
    GameObject* go = GameObject::Create("Money Machine");
    machine = go->AddComponent<MoneyMachine>();
    GameObject* label = GameObject::Create("TxtMoney", go);
    label->transform().SetLocalPosition({0, 3, 0});
    machine->txtMoney = engine::Ref<WorldText>(label->AddComponent<WorldText>());
    Step();
  }
  WorldText& Label() { return *machine->txtMoney; }
  bool LabelShown() { return Label().gameObject()->activeSelf(); }

  // A member initializer, so the recorder exists when SetUp hands it over. Sharing it lets the
  // tests read what was recorded.
  std::shared_ptr<countertest::FlyRecorder> ui = std::make_shared<countertest::FlyRecorder>();
  MoneyMachine* machine = nullptr;
};

TEST_F(GameplayMoneyMachine, StartsWithTheLabelHidden) {
  EXPECT_FALSE(LabelShown());
  // The label's local (0, 3, 0) becomes the start position, without its z.
  EXPECT_EQ(machine->startPos, (engine::Vector2{0, 3}));
}

TEST_F(GameplayMoneyMachine, ZeroOrAnyChangeWhileCookingShowsNothing) {
  // No kitchen exists yet, so this call shows nothing because of its amount alone; the next two
  // are held back by the Cooking state.
  machine->AddMoney(0);
  MakeKitchen(EGameplayState::Cooking);
  machine->AddMoney(84);
  machine->AddMoney(-12);
  StepSeconds(0.5f);
  EXPECT_FALSE(LabelShown());
  // The text stays empty as well, so the change is dropped and not kept for later.
  EXPECT_TRUE(Label().text.empty());
  EXPECT_TRUE(ui->flies.empty());
  EXPECT_EQ(machine->transform().localScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(GameplayMoneyMachine, ALossShowsItsNumberInRedWithoutCoins) {
  MakeKitchen(EGameplayState::Ordering);
  machine->AddMoney(-12);
  // The minus sign comes from the number itself; only gains get a sign added.
  EXPECT_EQ(Label().text, "-12");
  EXPECT_EQ(Label().color, (engine::Color{1, 0, 0, 1}));
  EXPECT_FALSE(LabelShown());  // shown once the squash has ended
  StepSeconds(0.4f);
  EXPECT_TRUE(LabelShown());
  EXPECT_TRUE(ui->flies.empty());
}

TEST_F(GameplayMoneyMachine, AGainShowsPlusInGreenAndFliesCoins) {
  // No kitchen has been made, which does not keep the change from showing.
  machine->AddMoney(84);
  EXPECT_EQ(Label().text, "+84");
  EXPECT_EQ(Label().color, (engine::Color{0, 1, 0, 1}));
  // An assertion, because the next line reads the first element.
  ASSERT_EQ(ui->flies.size(), 1u);
  // One flight carries the whole amount, not one flight for each coin.
  EXPECT_EQ(ui->flies[0], std::make_pair(ECommonResource::Coin, 84));
  StepSeconds(0.4f);
  EXPECT_TRUE(LabelShown());
  // Now 0.9 s after the change, partway through the rise from y 3 to y 5.
  StepSeconds(0.5f);
  EXPECT_GT(Label().transform().localPosition().y, 3.5f);  // rising
  EXPECT_LT(Label().color.a, 1.0f);                        // fading
  // At 1.5 s the rise is over: the label is hidden and rests at its end height.
  StepSeconds(0.6f);
  EXPECT_FALSE(LabelShown());
  EXPECT_NEAR(Label().transform().localPosition().y, 5.0f, 1e-4f);
}

TEST_F(GameplayMoneyMachine, ASecondChangeWhileRisingRestartsFromTheStart) {
  machine->AddMoney(10);
  StepSeconds(0.9f);
  ASSERT_GT(Label().transform().localPosition().y, 3.2f);
  machine->AddMoney(-5);
  // The height is back at 3 without a step in between, so the second change resets the label
  // itself. A first rise left running would go on moving it.
  EXPECT_EQ(Label().transform().localPosition().y, 3.0f);
  EXPECT_EQ(Label().text, "-5");
  // 0.4 s covers the squash and 1.1 s the rise, counted from the second change.
  StepSeconds(0.4f + 1.1f);
  EXPECT_FALSE(LabelShown());
}

TEST_F(GameplayMoneyMachine, TheSquashEndsAtRest) {
  machine->AddMoney(7);
  StepSeconds(0.1f);
  // Caught midway, the scale differs from 1, which shows that the squash does play.
  EXPECT_NE(machine->transform().localScale(), (engine::Vector3{1, 1, 1}));
  StepSeconds(0.3f);
  // The comparison is exact, so the animation has to end on the resting scale itself; a small
  // remainder would build up over many sales.
  EXPECT_EQ(machine->transform().localScale(), (engine::Vector3{1, 1, 1}));
}

// ---- the emoji

class GameplayEmoji : public CounterTest {
 protected:
  void SetUp() override {
    GameObject* go = GameObject::Create("Emoji");
    sprite = go->AddComponent<engine::SpriteRenderer>();
    emoji = go->AddComponent<Quelt::EmojiController>();
    // The sprite renderer is assigned before the first step, and ShowEmoji changes the picture on
    // it.
    emoji->animator = engine::Ref<engine::SpriteRenderer>(sprite);
    Step();
  }
  float Scale() { return emoji->transform().localScale().x; }
  engine::SpriteRenderer* sprite = nullptr;
  Quelt::EmojiController* emoji = nullptr;
};

TEST_F(GameplayEmoji, PopsInStaysAndPopsOut) {
  // Before anything is shown the emoji is hidden by its scale of 0.
  EXPECT_EQ(Scale(), 0.0f);
  emoji->ShowEmoji({1, 2}, EEmotion::Happy, 0.5f);
  EXPECT_EQ(emoji->transform().position(), (engine::Vector3{1, 2, 0}));
  EXPECT_EQ(sprite->sprite(), "emoji/happy");
  StepSeconds(0.25f);
  // The pop-in has finished after 0.25 s.
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  StepSeconds(0.4f);
  // At 0.65 s the 0.5 s stay, which begins after the pop-in, still holds the full size.
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  StepSeconds(0.3f);
  // By 0.95 s the pop-out has brought the scale back to exactly 0.
  EXPECT_EQ(Scale(), 0.0f);
}

TEST_F(GameplayEmoji, DisappointmentPlaysTheAngryState) {
  // Disapoint has no state of its own and shares the angry one and its sprite, while NoMoney keeps
  // its own.
  emoji->ShowEmoji({0, 0}, EEmotion::Disapoint, 0.5f);
  EXPECT_EQ(emoji->CurrentState(), "Angry");
  EXPECT_EQ(sprite->sprite(), "emoji/angry");
  emoji->ShowEmoji({0, 0}, EEmotion::NoMoney, 0.5f);
  EXPECT_EQ(emoji->CurrentState(), "NoMoney");
}

TEST_F(GameplayEmoji, ASecondEmojiCancelsThePopOutAndStartsAgain) {
  emoji->ShowEmoji({0, 0}, EEmotion::Happy, 0.5f);
  StepSeconds(0.75f);  // shrinking
  emoji->ShowEmoji({3, 3}, EEmotion::Angry, 0.5f);
  // The new emoji starts from 0 at once, not from the size the shrinking had reached.
  EXPECT_EQ(Scale(), 0.0f);
  StepSeconds(0.25f);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);  // the first emoji's pop-out would have ended it
}

// ---- the customer assets

TEST(GameplayCustomerLooks, EveryCustomerHasItsPiecesAnimationsAndSprites) {
  // Declared first, so that the runtime exists before any object is created and outlives the other
  // locals.
  engine::Runtime rt;
  GameObject::Create("DataSystem")->AddComponent<DataSystem>();
  const DataCustomer& data = GetDataCustomer();
  ASSERT_EQ(data.dicSpineCustomer.size(), 10u);
  // A bare Customer on no game object, used only for the animation names it has by default. A
  // renamed default is thereby checked against all the skeletons.
  const Quelt::Customer names;
  const std::vector<std::string> anims = {names.appearAnim, names.disapearAnim, names.idleDisapear, names.orderAnim,
                                          names.idleAnim,   names.happyAnim,    names.happlyIdle,   names.angryAnim,
                                          names.angryIdle,  names.sadAnim,      names.sadIdle};
  std::set<std::string> bodySprites;
  for (const auto& [customer, skeleton] : data.dicSpineCustomer) {
    SCOPED_TRACE(engine::EnumToString(customer));
    EXPECT_NE(customer, ECustomer::Random);
    auto sk = engine::SkeletonData::Load(skeleton);
    // The assertions stop the test before a missing skeleton or animation is dereferenced below.
    ASSERT_TRUE(sk);
    for (const auto& a : anims) {
      const auto* anim = sk->FindAnimation(a);
      ASSERT_TRUE(anim) << a;
      // A duration of 0 would leave a one-shot or an idle loop with nothing to play.
      EXPECT_GT(anim->duration, 0.0f) << a;
    }
    for (const char* slot : {"body", "head", "eyes", "mouth"}) EXPECT_GE(sk->SlotIndex(slot), 0) << slot;
    // at throws for a default skin the skeleton lacks, which fails the test, where operator[]
    // would not.
    for (const auto& att : sk->skins.at(sk->defaultSkin)) {
      EXPECT_TRUE(engine::Sprites::Exists(att.sprite)) << att.sprite;
      if (att.slot == "body") bodySprites.insert(att.sprite);
    }
  }
  // The set drops repeats, so two customers sharing a body sprite would bring the count below 10.
  EXPECT_EQ(bodySprites.size(), 10u);  // every customer looks different
}

TEST(GameplayCustomerLooks, EveryEmojiSpriteExists) {
  engine::Runtime rt;
  GameObject::Create("DataSystem")->AddComponent<DataSystem>();
  // The emotions are listed by hand; a new one is covered only once it is added here.
  for (EEmotion e : {EEmotion::Happy, EEmotion::Average, EEmotion::Angry, EEmotion::Disapoint, EEmotion::NoMoney})
    EXPECT_TRUE(engine::Sprites::Exists(GetDataCustomerEmotion().GetEmojiSprite(e))) << engine::EnumToString(e);
}

TEST(GameplayCustomerLooks, ACustomerListWithOnlyRandomIsRejectedWhenItLoads) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / "counter-only-random";
  // The file has to lie in a data folder under the root given to Assets. A folder left by an
  // earlier run is no obstacle here.
  fs::create_directories(root / "data");
  {
    // The block closes the stream, so the text is fully written before the load below reads it.
    std::ofstream f(root / "data" / "DataCustomer.json");
    // Random is the only entry and the skeleton table is empty, so a random order would have no
    // one to choose.
    f << R"({"dicCustomerConfig": {"Random": {"customer": 0, "patience": 1.0}}, "dicSpineCustomer": {}})";
  }
  engine::Assets assets(root);
  auto result = assets.LoadAsset<DataCustomer>("DataCustomer");
  ASSERT_FALSE(result.Ok());
  // The message must name both the file and the reason, so whoever edits the data can find the
  // mistake.
  EXPECT_NE(result.Error().find("DataCustomer.json"), std::string::npos) << result.Error();
  EXPECT_NE(result.Error().find("no customer other than Random"), std::string::npos) << result.Error();
  fs::remove_all(root);
}

}  // namespace
