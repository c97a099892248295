// The pizza stations' rules on small fixtures: the dough's ring of bones,
// the ball's drop zone, the paint stamp and its counting, the oven's pass,
// the baked look by pass, the tutorial cut angles, where a dropped pizza
// goes, and the topping patterns and pieces.
#include <gtest/gtest.h>

#include <cmath>

#include "app/startup/ConfigAsset.h"
#include "core/HelperGeometry.h"
#include "engine/SpritePixels.h"
#include "engine/Random.h"
#include "engine/Sprites.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/touch/TouchController.h"
#include "pizza/DataIngredient.h"
#include "pizza/GameplayPizza.h"
#include "pizza/stations/Cutting.h"
#include "pizza/stations/Dough.h"
#include "pizza/stations/DoughRing.h"
#include "pizza/stations/Oven.h"
#include "pizza/stations/Painting.h"
#include "pizza/stations/PizzaBase.h"
#include "pizza/stations/Toppings.h"
#include "tests/pizza/PizzaTestSupport.h"

namespace pizzatest {
namespace {

using engine::Color;
using engine::Texture2D;
using engine::TextureFormat;
using engine::Vector2;

// ---------------------------------------------------------------- the dough's ring

// Four bones pointing at 0, 90, 180 and 270 degrees, from radius 1 to `complete`.
DoughRing Ring(float complete = 3.0f) {
  // The directions are unit vectors, so each bone starts at distance 1 and ends at `complete`.
  // Index i stands at 90 * i degrees: bone 0 points along +x, bone 1 along +y, and bones 3 and 0
  // are neighbours across the wrap.
  DoughRing ring;
  std::vector<Vector2> start, end;
  for (int i = 0; i < 4; ++i) {
    const Vector2 dir = Helper::GetDirectionFromAngle(90.0f * static_cast<float>(i));
    start.push_back(dir);
    end.push_back(dir * complete);
  }
  ring.Measure(start, end);
  return ring;
}

TEST(PizzaDoughRing, TheNearestBoneIsTheOneJustBehindTheFingerTurningCounterClockwise) {
  const DoughRing ring = Ring();
  struct Row {
    float fingerAngle;
    int bone;
  };
  // A finger between two bones gets the one with the smaller angle, and the search wraps: 359
  // degrees belongs to bone 3, not to bone 0 one degree ahead. A finger exactly on a bone gets the
  // bone before it, so 90 gives 0 and 0 gives 3.
  for (const Row& row : {Row{45, 0}, Row{135, 1}, Row{225, 2}, Row{315, 3}, Row{1, 0}, Row{359, 3},
                         Row{0, 3},  // exactly on bone 0: it scores worst
                         Row{90, 0}, Row{180, 1}, Row{270, 2}}) {
    const Vector2 finger = Helper::GetDirectionFromAngle(row.fingerAngle) * 1.5f;
    EXPECT_EQ(ring.NearestBone(finger), row.bone) << "finger at " << row.fingerAngle << " degrees";
  }
}

TEST(PizzaDoughRing, AStepAsLongAsTheAllowanceIsTakenAndAHairLongerIsRefusedWhole) {
  // A bone may go as far as maxDistance and no further. From 1.0 a step of 0.5 lands on the limit
  // 1.5 and is taken, while 0.5001 would reach 1.5001 and leaves the bone where it was.
  DoughRing ring = Ring();
  ASSERT_FLOAT_EQ(ring.bones()[0].maxDistance, 1.5f) << "|start| + 0.5";
  EXPECT_EQ(ring.Step(0, {0.5f, 0.0f}), DoughRing::StepResult::Moved);
  EXPECT_FLOAT_EQ(ring.bones()[0].current.x, 1.5f);

  DoughRing longer = Ring();
  EXPECT_EQ(longer.Step(0, {0.5001f, 0.0f}), DoughRing::StepResult::Refused);
  EXPECT_FLOAT_EQ(longer.bones()[0].current.x, 1.0f) << "not shortened: not moved at all";

  DoughRing inward = Ring();
  // The step's part along bone 0 is -0.25 and its size is what gets added, 1.0 + 0.25 = 1.25. The
  // sideways 0.1 has no effect.
  EXPECT_EQ(inward.Step(0, {-0.25f, 0.1f}), DoughRing::StepResult::Moved) << "only the part along the bone counts";
  EXPECT_FLOAT_EQ(inward.bones()[0].current.x, 1.25f) << "moving inward pushes outward too";
}

TEST(PizzaDoughRing, TheLimitsFollowTheNearerNeighbourAndAResetRestoresThem) {
  // A bone's limit is the shorter of its two neighbours' lengths plus 0.5, so no bone can run far
  // ahead of the ring. With bone 0 at 1.5, bone 1 sees 1.5 and 1.0 and keeps the limit 1.5. Bone 0
  // sees 1.0 on both sides, so another 0.1, to 1.6, is refused until a neighbour follows.
  DoughRing ring = Ring();
  ring.Step(0, {0.5f, 0.0f});
  EXPECT_FLOAT_EQ(ring.bones()[1].maxDistance, 1.5f) << "min(1.5, 1) + 0.5";
  EXPECT_FLOAT_EQ(ring.bones()[0].maxDistance, 1.5f) << "its neighbours are still at 1";
  EXPECT_EQ(ring.Step(0, {0.1f, 0.0f}), DoughRing::StepResult::Refused);
  // Reset has to bring back the limits as well as the poses and the completed flags, or the next
  // dough would begin with allowances from the last one.
  ring.Reset();
  for (const auto& b : ring.bones()) {
    EXPECT_FLOAT_EQ(b.current.Magnitude(), 1.0f);
    EXPECT_FALSE(b.completed);
    EXPECT_FLOAT_EQ(b.maxDistance, 1.5f) << "the second dough starts with the first one's limits";
  }
}

TEST(PizzaDoughRing, AnOvershootLandsOnTheCompletePoseAndStaysComplete) {
  // The complete pose at 1.2 lies inside the limit of 1.5. The step to 1.4 is therefore allowed
  // and then cut back to 1.2, unlike a step past the limit, which is refused.
  DoughRing ring = Ring(1.2f);
  EXPECT_EQ(ring.Step(0, {0.4f, 0.0f}), DoughRing::StepResult::Moved);
  EXPECT_EQ(ring.bones()[0].current, (Vector2{1.2f, 0.0f}));
  EXPECT_TRUE(ring.bones()[0].completed);
  // The result of pushing a finished bone is left unchecked here; what matters is that neither its
  // pose nor its flag changes.
  ring.Step(0, {0.1f, 0.0f});
  EXPECT_EQ(ring.bones()[0].current, (Vector2{1.2f, 0.0f}));
  EXPECT_TRUE(ring.bones()[0].completed);
}

TEST(PizzaDoughRing, TheDoughCompletesOnTheStepThatCompletesItsLastBone) {
  DoughRing ring = Ring(1.3f);
  // Each push points outward along its own bone and is just long enough, 1.0 + 0.3 = 1.3. The
  // first three bones finish but still report Moved, since Completed is kept for the step that
  // finishes the whole ring.
  const Vector2 pushes[] = {{0.3f, 0}, {0, 0.3f}, {-0.3f, 0}, {0, -0.3f}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ring.Step(i, pushes[i]), DoughRing::StepResult::Moved) << "bone " << i;
    EXPECT_FALSE(ring.AllComplete());
  }
  // Bone 3 stops at 1.29, so the ring stays open although the other three are done; the last 0.01
  // closes it.
  EXPECT_EQ(ring.Step(3, {0.0f, -0.29f}), DoughRing::StepResult::Moved) << "short of its pose";
  EXPECT_EQ(ring.Step(3, {0.0f, -0.01f}), DoughRing::StepResult::Completed);
  EXPECT_TRUE(ring.AllComplete());
}

// ---------------------------------------------------------------- a kitchen of single stations

class PizzaStationTest : public PizzaTest {
 protected:
  // Builds what the station tests share on top of the kitchen fixture. The progress and tutorial
  // keepers are not made here: a test that needs them calls StartKitchen itself.
  PizzaStationTest() {
    auto sounds = std::make_shared<Sounds>();
    // The recorder is shared with the scene services. sounds_ keeps its concrete type so that
    // tests can count what was played.
    sounds_ = sounds;
    GameplayServices::SetScene(sounds);
    engine::GameObject::Create("Touch")->AddComponent<Quelt::TouchController>();
    kitchen_ = engine::GameObject::Create("Kitchen")->AddComponent<GameplayPizza>();
  }
  // SauceLayer replaces the ingredient config for the whole process, so it is put back here before
  // another test can read it.
  ~PizzaStationTest() override { ResetConfigAssets(); }

  // A scene that claims to have its managers and writes each sound down instead of playing it.
  struct Sounds : ISceneServices {
    std::vector<ESfx> played;
    bool ResolutionManagerExists() const override { return true; }
    bool ObjectPoolerExists() const override { return true; }
    void PlaySfx(ESfx sfx) override { played.push_back(sfx); }
    int Count(ESfx sfx) const { return static_cast<int>(std::count(played.begin(), played.end(), sfx)); }
  };

  template <typename T>
  T* Make(const std::string& name, Vector2 at = {}) {
    // The object is placed before the component is added, so the component finds its position
    // already set.
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().SetPosition({at.x, at.y, 0});
    return go->AddComponent<T>();
  }

  void Hold(Quelt::TouchObject* object) {
    // Makes the object the one under the finger without sending a real touch. The test then calls
    // the touch handlers directly.
    Quelt::TouchController::Instance()->interactingObject = engine::Ref<Quelt::TouchObject>(object);
  }

  GameplayPizza* kitchen_ = nullptr;
  std::shared_ptr<Sounds> sounds_;
};

TEST_F(PizzaStationTest, ABallDroppedExactlyOnTheDoughsEdgeIsNotTaken) {
  StartKitchen();
  auto* dough = Make<PizzaDough>("Dough", {1, 1});
  // The zone is a circle of radius 2 around (1, 1), so (3, 1) lies at distance exactly 2 and is
  // outside, while (2.999, 1) at 1.999 is inside.
  dough->rangeCheckTouch = 2.0f;
  auto* ball = Make<BabyDough>("Ball", {0, 5});
  ball->pizzaDough = engine::Ref<PizzaDough>(dough);
  // The kitchen states in which this ball may be dropped. The last drop hits the middle of the
  // dough and still changes nothing, because Backed is not in the list.
  ball->ePizzaStates = {EPizzaState::Empty};
  Hold(ball);
  ball->OnEndTouch({3.0f, 1.0f});
  EXPECT_EQ(kitchen_->PizzaState, EPizzaState::Empty) << "the zone's edge is outside";
  ball->OnEndTouch({2.999f, 1.0f});
  EXPECT_EQ(kitchen_->PizzaState, EPizzaState::UnRolled);
  kitchen_->PizzaState = EPizzaState::Backed;
  ball->OnEndTouch({1.0f, 1.0f});
  EXPECT_EQ(kitchen_->PizzaState, EPizzaState::Backed) << "a ball is taken only while the kitchen waits for one";
}

// ---------------------------------------------------------------- painting

std::shared_ptr<Texture2D> Picture(int w, int h, Color c) {
  // Float pixels hold fractions such as 0.953125 exactly, which lets the paint tests compare
  // alphas for equality; byte channels would round them.
  auto t = std::make_shared<Texture2D>(w, h, false, TextureFormat::RGBAFloat);
  t->Fill(c);
  return t;
}

TEST(PizzaPaint, StampsOnOneSpotCoverAsTheFormulaSaysAndStopCountingWhenSaturated) {
  const auto base = Picture(8, 8, {0.8f, 0.2f, 0.1f, 1.0f});
  const auto painted = Picture(8, 8, Color::clear());
  const auto brush = Picture(2, 2, {1, 1, 1, 0.25f});
  // The values follow old + (0.25 + old) * (1 - old), with the bracketed sum capped at 1. From
  // 0.25 that is 0.25 + 0.5 * 0.75 = 0.625, and then 0.625 + 0.875 * 0.375 = 0.953125. Paint
  // already there makes the next stamp stronger, so the spot fills in four stamps.
  const float alphas[] = {0.25f, 0.625f, 0.953125f, 1.0f};
  // The fourth stamp still adds 0.046875 to each pixel, but that is only about 5% of the paint
  // already there, below the 8% a stamp needs to count.
  const bool counted[] = {true, true, true, false};
  for (int s = 0; s < 4; ++s) {
    const StampResult r = StampBrush(*base, *painted, *brush, {0, 0});
    EXPECT_EQ(r.touched, 4);
    EXPECT_EQ(r.counted, counted[s]) << "stamp " << s + 1;
    // A 2 x 2 brush centred on an 8 x 8 picture covers columns and rows 3 and 4, hence four
    // touched pixels.
    for (int x = 3; x <= 4; ++x)
      for (int y = 3; y <= 4; ++y) {
        EXPECT_EQ(painted->GetPixel(x, y).a, alphas[s]) << "stamp " << s + 1 << " at " << x << "," << y;
        EXPECT_EQ(painted->GetPixel(x, y).r, 0.8f) << "the colour comes from the base";
      }
    EXPECT_EQ(painted->GetPixel(2, 3).a, 0.0f) << "outside the brush";
  }
}

TEST(PizzaPaint, TheCountingRatioWithNothingUnderTheBrush) {
  struct Row {
    float change, sum;
    bool counts;
  };
  // A stamp counts when change / sum is above 0.08, and exactly 0.08 is not enough. With a sum of
  // 0 there is nothing to divide by, so any gain counts and no change does not. A loss never
  // counts.
  for (const Row& row : {Row{0, 0, false}, Row{0.1f, 0, true}, Row{0.08f, 1, false}, Row{0.0801f, 1, true},
                         Row{-0.1f, 1, false}, Row{-0.1f, 0, false}})
    EXPECT_EQ(StampCounts(row.change, row.sum), row.counts) << row.change << " over " << row.sum;
}

TEST(PizzaPaint, AStampPartlyOrWhollyOffThePictureTouchesOnlyWhatLiesOnIt) {
  const auto base = Picture(8, 8, {1, 1, 1, 1});
  const auto painted = Picture(8, 8, Color::clear());
  const auto brush = Picture(4, 4, {1, 1, 1, 1});
  // The offset is in pixels from the centre. The 4 x 4 brush normally covers columns 2 to 5; moved
  // by -4 it covers -2 to 1, which leaves columns 0 and 1 with four rows each.
  EXPECT_EQ(StampBrush(*base, *painted, *brush, {-4, 0}).touched, 8) << "two columns of four on the picture";
  const StampResult off = StampBrush(*base, *painted, *brush, {100, -100});
  EXPECT_EQ(off.touched, 0);
  EXPECT_FALSE(off.counted);
  const auto small = Picture(4, 4, {1, 1, 1, 1});
  // The brush is centred on the 4 x 4 base. Moved by 2 it would cover 2 to 5 in both directions,
  // but only 2 and 3 exist in the base, so 2 * 2 = 4 pixels are touched even though the surface is
  // larger.
  EXPECT_EQ(StampBrush(*small, *painted, *brush, {2, 2}).touched, 4) << "bounded by the smaller of base and surface";
}

TEST(PizzaPaint, CoverIsTheMeanShareOfTheBasesAlpha) {
  auto base = Picture(2, 2, {1, 1, 1, 0.5f});
  // A pixel with no base alpha is left out of the mean. The other three are each 0.25 / 0.5 = 0.5
  // covered, so the result is 0.5; counting the clear pixel as uncovered would give 0.375.
  base->SetPixel(1, 1, Color::clear());  // not part of the picture
  auto painted = Picture(2, 2, {1, 1, 1, 0.25f});
  EXPECT_FLOAT_EQ(MeasureCover(*base, *painted), 0.5f);
  EXPECT_EQ(MeasureCover(*Picture(2, 2, Color::clear()), *painted), 0.0f) << "an empty base covers nothing";
}

class PizzaLayerTest : public PizzaStationTest {
 protected:
  // A sauce layer on an 8 x 8 picture (0.08 world units), brushed with `brush`.
  PizzaLayer* SauceLayer(std::shared_ptr<Texture2D> brush) {
    // Wires a paintable layer to a pizza, a hand and a held sauce box. Each call makes a new set
    // and points pizza_, hand_ and box_ at it, so a test that calls it twice checks the newer
    // objects afterwards.
    const auto base = Picture(8, 8, {0.85f, 0.26f, 0.18f, 1.0f});
    engine::Sprites::RegisterRuntime("test/sauce_base", engine::Sprite::Create(base, {0, 0, 8, 8}, {0.5f, 0.5f}));
    engine::Sprites::RegisterRuntime("test/brush", engine::Sprite::Create(brush, {0, 0, 0, 0}, {0.5f, 0.5f}));
    // A changed copy of the current config is set, so only the sauce picture differs from the
    // other settings.
    DataIngredient data = ConfigAsset<DataIngredient>::Get();
    data.dicVisualConfigs[EPizzaIngredient::TomatoSauce].onPizzaVisuals = {"test/sauce_base"};
    ConfigAsset<DataIngredient>::Set(data);
    pizza_ = Make<PizzaBase>("Pizza");
    kitchen_->pizzaBase = engine::Ref<PizzaBase>(pizza_);
    hand_ = engine::GameObject::Create("Hand");
    // The hand starts hidden, so finding it active later proves that the painting showed it.
    hand_->SetActive(false);
    pizza_->tutHandBakePizza = engine::Ref<engine::GameObject>(hand_);
    auto* layer = Make<PizzaLayer>("Sauce");
    layer->maskSprite = "test/brush";
    // Both sprites and the config entry are in place by now; ResetVisual prepares the layer from
    // them, and Ready confirms that it worked.
    layer->ResetVisual();
    EXPECT_TRUE(layer->Ready());
    box_ = Make<IngredientBox>("Sauce Box");
    kitchen_->interactinIngredient = engine::Ref<IngredientBox>(box_);
    return layer;
  }
  // How many sauce stamps have counted on the pizza, which can be fewer than the stamps made.
  int Applied() { return pizza_->CurrentStatus.GetIngredientCount(EPizzaIngredient::TomatoSauce); }

  PizzaBase* pizza_ = nullptr;
  IngredientBox* box_ = nullptr;
  engine::GameObject* hand_ = nullptr;
};

TEST_F(PizzaLayerTest, AShortDragPaintsNothingAndTheNextFarEnoughOneStamps) {
  StartKitchen();
  PizzaLayer* layer = SauceLayer(Picture(2, 2, {1, 1, 1, 0.25f}));
  // Taken as a starting value, because preparing the layer may already have uploaded the picture.
  const int uploads = layer->ShownPicture()->applyCount();
  layer->OnTouchDown(0.0f, 0.0f);
  EXPECT_EQ(Applied(), 1);
  EXPECT_EQ(layer->ShownPicture()->applyCount(), uploads + 1) << "one upload per stamp";
  layer->OnDrag(0.199f, 0.0f);
  EXPECT_EQ(Applied(), 1);
  EXPECT_EQ(layer->ShownPicture()->applyCount(), uploads + 1) << "nothing painted";
  EXPECT_EQ(sounds_->Count(ESfx::SoundDropLight), 1);
  // The distance is measured from the last stamp at 0, not from the last drag event at 0.199;
  // otherwise this move of 0.001 would paint nothing. The picture reaches only 0.04 from its
  // centre, so this stamp misses it, yet it is still uploaded and heard.
  layer->OnDrag(0.2f, 0.0f);
  EXPECT_EQ(layer->ShownPicture()->applyCount(), uploads + 2) << "0.2 from the last stamp";
  EXPECT_EQ(sounds_->Count(ESfx::SoundDropLight), 2);
}

TEST_F(PizzaLayerTest, AStampOffThePictureCountsNothingButIsHeard) {
  StartKitchen();
  PizzaLayer* layer = SauceLayer(Picture(2, 2, {1, 1, 1, 1}));
  layer->OnTouchDown(5.0f, 5.0f);
  EXPECT_EQ(Applied(), 0);
  EXPECT_EQ(layer->LastStamp().touched, 0);
  EXPECT_EQ(sounds_->Count(ESfx::SoundDropLight), 1);
}

TEST_F(PizzaLayerTest, CoverAbove99PercentDropsTheBoxAndShowsTheOvenHand) {
  StartKitchen();
  auto brush = Picture(8, 8, {1, 1, 1, 1});
  // One clear pixel out of 64 leaves the cover at 63 / 64, about 98.4%, just under the 99% that
  // ends the painting.
  brush->SetPixel(0, 0, Color::clear());
  PizzaLayer* layer = SauceLayer(brush);
  layer->ApplyMask(0.0f, 0.0f);
  EXPECT_FLOAT_EQ(layer->Cover(), 63.0f / 64.0f);
  EXPECT_EQ(kitchen_->interactinIngredient.Get(), box_) << "not yet";
  EXPECT_FALSE(hand_->activeSelf());
  brush->SetPixel(0, 0, {1, 1, 1, 1});
  // The brush was edited in place, so pixels cached from the first run have to be dropped before
  // the second layer reads it.
  engine::SpritePixels::ClearCache();
  PizzaLayer* full = SauceLayer(brush);
  full->ApplyMask(0.0f, 0.0f);
  EXPECT_FLOAT_EQ(full->Cover(), 1.0f);
  EXPECT_EQ(kitchen_->interactinIngredient.Get(), nullptr);
  EXPECT_TRUE(hand_->activeSelf());
}

// ---------------------------------------------------------------- the oven

TEST(PizzaOven, APassTakesTheBaseTimeOrTheFastBakeSeconds) {
  // The booster's seconds replace the base time only while it is active and they are above zero.
  EXPECT_EQ(OvenPassSeconds(15.0f, false, 8), 15.0f);
  EXPECT_EQ(OvenPassSeconds(15.0f, true, 8), 8.0f);
  EXPECT_EQ(OvenPassSeconds(15.0f, true, 0), 15.0f) << "a booster without seconds cannot stop the oven";
}

class PizzaOvenTest : public PizzaStationTest {
 protected:
  // A pizza riding from x = -3 to 3 on an oven at the origin; the frames until it is out.
  int RidePass(const std::function<void(int frame)>& everyFrame = {}) {
    auto* oven = Make<PizzaBaker>("Oven");
    oven->pizzaStart = {-3, 0};
    oven->pizzaEnd = {3, 0};
    auto* pizza = Make<PizzaBase>("Pizza", {-3, 0});
    pizza->backerRail = engine::Ref<PizzaBaker>(oven);
    kitchen_->pizzaBase = engine::Ref<PizzaBase>(pizza);
    kitchen_->ChangeState(EPizzaState::Backing);
    pizza->endBakeX = 3.0f;
    pizza->startBakeFadeX = -1.5f;
    pizza->bakingMove = true;
    int frames = 0;
    // The pizza clears bakingMove itself when it is out. The cap makes a pizza that never arrives
    // end the loop instead of hanging the run; a normal pass needs about 900 frames.
    while (pizza->bakingMove && frames < 5000) {
      // The callback runs before the frame is stepped, so a change it makes at frame n already
      // applies to that frame.
      if (everyFrame) everyFrame(frames);
      rt().Step();
      ++frames;
    }
    EXPECT_EQ(kitchen_->PizzaState, EPizzaState::Backed);
    return frames;
  }
  void FastBake() {
    Pizza().boosterCachedData.ActiveTimerBooster(EPizzaBooster::FastBake, 10, 0, engine::Clock::UtcNowSeconds());
  }
};

TEST_F(PizzaOvenTest, OnePassLasts15Seconds) {
  StartKitchen();
  // At 60 frames a second, 15 s are 900 frames; one frame either way is allowed for rounding at
  // the end.
  EXPECT_NEAR(RidePass(), 15 * 60, 1);
}

TEST_F(PizzaOvenTest, WithFastBakeAPassLastsTheBoostersSeconds) {
  StartKitchen();
  FastBake();
  ASSERT_TRUE(Pizza().IsBoosterActive(EPizzaBooster::FastBake));
  EXPECT_NEAR(RidePass(), 8 * 60, 1) << "the shipped fast bake: 8 s a pass";
}

TEST_F(PizzaOvenTest, ABoosterStartedMidPassSpeedsUpTheRestOfIt) {
  StartKitchen();
  const int frames = RidePass([this](int frame) {
    // Frame 450 is 7.5 s in, half of the 15 s way. The rest at 8 s a pass takes 4 s or 240 frames,
    // 690 in all. A speed fixed at the start of the pass would give 900.
    if (frame == 450) FastBake();  // half the way at 15 s a pass
  });
  EXPECT_NEAR(frames, 450 + 4 * 60, 1) << "the other half at 8 s a pass";
}

TEST(PizzaOven, TheDoughPictureAndTheBurnLevelByPass) {
  struct Row {
    int pass, picture, burn;
  };
  // four dough pictures, four burn levels (level 0 leaves the overlay alone)
  for (const Row& row : {Row{0, 0, 0}, Row{1, 1, 0}, Row{3, 3, 0}, Row{4, 3, 1}, Row{5, 3, 2}, Row{6, 3, 3},
                         Row{9, 3, 3}}) {
    // The picture follows the pass up to the last index, 3. Burning begins once the pictures have
    // run out: pass 4 gives 4 - 3 = 1, and from pass 6 on it stays at the last level, 3.
    const BakeLook look = GetBakeLook(row.pass, 4, 4);
    EXPECT_EQ(look.picture, row.picture) << "pass " << row.pass;
    EXPECT_EQ(look.burnLevel, row.burn) << "pass " << row.pass;
  }
  EXPECT_EQ(GetBakeLook(7, 4, 1).burnLevel, 0) << "a one-entry burn table never darkens";
  EXPECT_EQ(GetBakeLook(2, 0, 4).picture, 0) << "no pictures";
}

// ---------------------------------------------------------------- cutting and dropping

TEST(PizzaCut, TheTutorialAcceptsCutsWithinItsToleranceInEitherDirection) {
  const std::vector<float> angles = {0.0f, 90.0f};
  struct Row {
    float cut;
    int index;
  };
  // A cut is a line, so both of its ends are tried: 184.99 is 4.99 away from 0 + 180 and matches
  // index 0, and 265.5 is 4.5 away from 270 and matches index 1. Angles wrap, so 355.01 is also
  // 4.99 away from 0. A difference of exactly 5 is refused.
  for (const Row& row : {Row{5.0f, -1}, Row{4.99f, 0}, Row{355.01f, 0}, Row{355.0f, -1}, Row{184.99f, 0},
                         Row{175.0f, -1}, Row{265.5f, 1}, Row{45.0f, -1}})
    EXPECT_EQ(TutorialCutIndex(row.cut, angles, 5.0f), row.index) << "a cut at " << row.cut;
  EXPECT_EQ(TutorialCutIndex(11.0f, {10.0f, 12.0f}, 5.0f), 1) << "the later of two near angles is used up";
  // The first angle minus the second, taken the short way round: 350 - 10 = 340 becomes -20.
  EXPECT_FLOAT_EQ(AngleDelta(350.0f, 10.0f), -20.0f);
  EXPECT_FLOAT_EQ(AngleDelta(10.0f, 350.0f), 20.0f);
}

TEST(PizzaDrop, TheOvenComesBeforeTheCuttingBoardWhichComesBeforeTheBox) {
  // The arguments stand for oven, cutting board and box, in that order, and the first true one
  // wins.
  EXPECT_EQ(ChooseDrop(true, true, true), EPizzaDrop::Oven);
  EXPECT_EQ(ChooseDrop(false, true, true), EPizzaDrop::CutBoard);
  EXPECT_EQ(ChooseDrop(false, false, true), EPizzaDrop::Box);
  EXPECT_EQ(ChooseDrop(true, false, false), EPizzaDrop::Oven);
  EXPECT_EQ(ChooseDrop(false, false, false), EPizzaDrop::None);
}

// ---------------------------------------------------------------- toppings

TEST(PizzaTopping, ThePatternOfTheNextAutoPlacedTopping) {
  struct Row {
    int toppings;
    bool halfHalf;
    int patterns, index;
  };
  // The topping count picks the pattern and wraps at the number of patterns. On a half-and-half
  // pizza the count is halved first, so two toppings in a row share a pattern: 5 / 2 = 2, and 2 %
  // 2 = 0. With no patterns the index is 0 instead of a division by zero.
  for (const Row& row : {Row{0, false, 3, 0}, Row{1, false, 3, 1}, Row{3, false, 3, 0}, Row{4, false, 3, 1},
                         Row{2, true, 3, 1}, Row{3, true, 3, 1}, Row{5, true, 2, 0}, Row{2, false, 0, 0}})
    EXPECT_EQ(ToppingPatternIndex(row.toppings, row.halfHalf, row.patterns), row.index)
        << row.toppings << " toppings" << (row.halfHalf ? " on a half-and-half pizza" : "");
}

TEST(PizzaTopping, APiecesLookIsDrawnTurnSquashHeightInThatOrder) {
  engine::Random::InitState(1234);
  const int turn = engine::Random::Range(0, 360);
  const float squash = engine::Random::Range(0.15f, 0.3f);
  const float height = engine::Random::Range(0.6f, 1.0f);
  // Seeding again replays the same numbers, so the look matches only if it draws the same ranges
  // in the same order. A reordered or extra draw before the last value would shift the ones after
  // it.
  engine::Random::InitState(1234);
  const ToppingLook look = DrawToppingLook();
  EXPECT_EQ(look.rotation, turn);
  EXPECT_EQ(look.squash, squash);
  EXPECT_EQ(look.height, height);
  EXPECT_GE(look.rotation, 0);
  EXPECT_LT(look.rotation, 360);
}

}  // namespace
}  // namespace pizzatest
