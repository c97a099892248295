/*
 * Pins down the rules that turn an order into money, mood and speech. The first tests fix each
 * lookup by itself: patience, emotion and feedback thresholds, tip interpolation, average mood and
 * speech buttons. The scoring tests then run ScoreDelivery, where accuracy is lowered by waiting
 * and the result decides refund, tip and emotion. Most tests build small tables by hand, so the
 * numbers can be checked on paper; a few read the shipped assets and need a Runtime or an Assets
 * root first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/startup/ConfigAsset.h"
#include "app/startup/DataSystem.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "gameplay/CustomerData.h"
#include "gameplay/GameplayEnums.h"
#include "gameplay/OrderModel.h"
#include "gameplay/OrderScoring.h"

namespace {

// Each number is the upper end of its emotion's range: above 0.7 up to 1.0 is Happy, above 0.4 up
// to 0.7 is Average, and so on down. The scoring tests use this table too, so changing it shifts
// their expected emotions.
DataCustomerEmotion Emotions() {
  DataCustomerEmotion e;
  e.dicEmotionTimer[EEmotion::Happy] = 1.0f;
  e.dicEmotionTimer[EEmotion::Average] = 0.7f;
  e.dicEmotionTimer[EEmotion::Angry] = 0.4f;
  e.dicEmotionTimer[EEmotion::Disapoint] = 0.15f;
  return e;
}

TEST(GameplayOrderModel, PatientMultiple) {
  struct Case {
    // The cases fit four pieces: 1 above 0.7, then 0.9 + 0.1t down to just above 0.2, then 0.6 +
    // 0.4t, and 0 once no time is left. For example 0.7 gives 0.9 + 0.07 = 0.97 and 0.2 gives 0.6
    // + 0.08 = 0.68. The pairs 0.7/0.7001 and 0.2/0.2001 check that each boundary belongs to the
    // lower piece.
    float t, expected;
  } cases[] = {{0.7f, 0.97f}, {0.7001f, 1.0f}, {0.2f, 0.68f}, {0.2001f, 0.92001f}, {0.0f, 0.0f}, {-0.5f, 0.0f},
               {1.0f, 1.0f},  {0.1f, 0.64f}};
  for (auto c : cases) EXPECT_NEAR(DataCustomerEmotion::GetPatientMultiple(c.t), c.expected, 1e-5f) << c.t;
}

TEST(GameplayOrderModel, CustomerPatienceOverDays) {
  DataCustomer d;
  d.dicCustomerConfig[ECustomer::Cat].patience = 0.9f;
  struct Case {
    int day;
    float expected;
  } cases[] = {{1, 0.9f}, {0, 0.9f}, {11, 0.75f}, {21, 0.6f}, {40, 0.6f}};
  for (auto c : cases) EXPECT_NEAR(d.GetCustomerPatient(ECustomer::Cat, c.day), c.expected, 1e-6f) << c.day;
}

TEST(GameplayOrderModel, EmotionThresholds) {
  DataCustomerEmotion e = Emotions();
  struct Case {
    float t;
    EEmotion expected;
  } cases[] = {{1.0f, EEmotion::Happy},    {0.76f, EEmotion::Happy},   {0.7f, EEmotion::Average},
               {0.5f, EEmotion::Average},  {0.4f, EEmotion::Angry},    {0.3f, EEmotion::Angry},
               {0.1f, EEmotion::Disapoint}, {-1.0f, EEmotion::Disapoint}, {1.5f, EEmotion::Happy}};
  for (auto c : cases) EXPECT_EQ(e.GetEmotion(c.t), c.expected) << c.t;
  DataCustomerEmotion low;  // the first threshold already below the input: Happy whatever its key
  low.dicEmotionTimer[EEmotion::Angry] = 0.2f;
  EXPECT_EQ(low.GetEmotion(0.5f), EEmotion::Happy);
  EXPECT_EQ(low.GetEmotion(0.2f), EEmotion::Angry);
}

TEST(GameplayOrderModel, FeedbackThresholds) {
  DataConvensation c;
  // Unlike the emotion table, these are lower bounds: the highest key at or below the accuracy
  // wins, so exactly 60 is already Good.
  c.dicFeedbackAcurry[EFeedback::Bad] = 0;
  c.dicFeedbackAcurry[EFeedback::Good] = 60;
  c.dicFeedbackAcurry[EFeedback::Great] = 90;
  EXPECT_EQ(c.GetFeedBack(95), EFeedback::Great);
  EXPECT_EQ(c.GetFeedBack(60), EFeedback::Good);
  EXPECT_EQ(c.GetFeedBack(10), EFeedback::Bad);
  DataConvensation high;
  high.dicFeedbackAcurry[EFeedback::Great] = 90;
  // No key is at or below 50 here, and the fallback is Good, not Bad.
  EXPECT_EQ(high.GetFeedBack(50), EFeedback::Good);
}

TEST(GameplayOrderModel, ScriptedSpeechButtons) {
  engine::Runtime rt;
  // The last line of a speech carries the accept button and the earlier ones carry the next
  // button, so a single line is a last line and gets accept only.
  auto one = CookingOrder::BuildScripted({"k1"});
  ASSERT_EQ(one.lstTxtOrder.size(), 1u);
  EXPECT_EQ(one.lstTxtOrder[0].responseAcept, EConvensationResponse::Okay);
  EXPECT_EQ(one.lstTxtOrder[0].responseNext, EConvensationResponse::None);
  auto three = CookingOrder::BuildScripted({"k1", "k2", "k3"});
  ASSERT_EQ(three.lstTxtOrder.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(three.lstTxtOrder[i].responseNext, EConvensationResponse::Okay);
    EXPECT_EQ(three.lstTxtOrder[i].responseAcept, EConvensationResponse::None);
  }
  EXPECT_EQ(three.lstTxtOrder[2].responseAcept, EConvensationResponse::Okay);
  EXPECT_TRUE(CookingOrder::BuildScripted({}).lstTxtOrder.empty());
  EXPECT_TRUE(three.lstTxtOrder[1].textMesh.empty());
}

TEST(GameplayOrderModel, FeedbackOfEmotion) {
  EXPECT_EQ(Helper::GetFeedBack(EEmotion::Happy), EFeedback::Great);
  EXPECT_EQ(Helper::GetFeedBack(EEmotion::Average), EFeedback::Good);
  for (auto e : {EEmotion::Angry, EEmotion::Disapoint, EEmotion::NoMoney})
    EXPECT_EQ(Helper::GetFeedBack(e), EFeedback::Bad);
}

TEST(GameplayOrderModel, AverageEmotion) {
  OrderCompletionData d;
  // With no emotions recorded the average is the worst mood, so an empty day must not divide by
  // zero or come out Happy.
  EXPECT_EQ(d.GetAverageEmotion(), EEmotion::Disapoint);
  d.emotions = {EEmotion::Happy, EEmotion::Angry};
  EXPECT_EQ(d.GetAverageEmotion(), EEmotion::Average);
  d.emotions = {EEmotion::NoMoney};
  EXPECT_EQ(d.GetAverageEmotion(), EEmotion::Disapoint);
  // Costs are passed as negative numbers, so the profit is a plain sum: 57 - 13 - 5 + 6 = 45. The
  // best profit starts out equal to it.
  OrderCompletionData full(3, -5, 57, -13, 6, 45, 2, EEmotion::Happy, 0.5f, EEmotion::Average);
  EXPECT_EQ(full.maxProfit, 45);
  ASSERT_EQ(full.emotions.size(), 1u);
  EXPECT_EQ(full.accuracy, 0.0f);
}

TEST(GameplayOrderModel, TipMultipleInterpolates) {
  TipConfig t;
  t.dicTipsMultiple[0] = 0.0f;
  t.dicTipsMultiple[80] = 0.1f;
  t.dicTipsMultiple[100] = 0.2f;
  // 90 lies halfway between the keys 80 and 100, so the result is halfway between 0.1 and 0.2.
  EXPECT_NEAR(t.GetTipMultiple(90), 0.15f, 1e-6f);
  EXPECT_NEAR(t.GetTipMultiple(40), 0.05f, 1e-6f);
}

// One row of the economy table: t is the share of waiting time still left, and finalAccuracy is
// the delivered accuracy after the patience multiple.
struct ScoreCase {
  int price;
  float accuracy;
  float t;
  float bonus;
  int refund, tip;
  float finalAccuracy;
};

TEST(GameplayScoring, EconomyTable) {
  DataCustomerEmotion e = Emotions();
  const ScoreCase cases[] = {
      {57, 80, 0.5f, 1.0f, 13, 6, 76.0f},      {100, 100, 1.0f, 1.0f, 0, 20, 100.0f},
      {50, 90, 0.1f, 1.2f, 21, 4, 57.6f},      {10, 90, 1.0f, 1.0f, 1, 1, 90.0f},
      // (1 - 0.6f) * 5 is 1.9999999 in single precision: the refund truncates to 1.
      {5, 60, 1.0f, 1.0f, 1, 0, 60.0f},        {150, 83.2f, 1.0f, 1.25f, 25, 26, 83.2f},
      {80, 100, 0.7f, 1.0f, 2, 15, 97.0f},     {80, 100, 0.2f, 1.0f, 25, 7, 68.0f},
      {80, 100, 0.0f, 1.0f, 80, 0, 0.0f},
  };
  for (const auto& c : cases) {
    OrderAccuracy acc;
    acc.totalAccuracy = c.accuracy;
    const float maxWait = 100.0f;
    // ScoreDelivery takes the time already waited, so the share left is turned round: t = 0.2
    // becomes 80 of 100 waited.
    DeliveryScore s = ScoreDelivery(c.price, acc, ECustomer::Cat, maxWait, maxWait - c.t * maxWait, c.bonus, e);
    EXPECT_EQ(s.refund, c.refund) << c.price << " at " << c.accuracy;
    EXPECT_EQ(s.tip, c.tip) << c.price << " at " << c.accuracy;
    EXPECT_NEAR(s.accuracy, c.finalAccuracy, 1e-4f);
    // Refund and payment must add up to the price, so the fraction cut from the refund stays with
    // the player.
    EXPECT_EQ(s.paid, c.price - c.refund);
  }
}

TEST(GameplayScoring, FirstCaseInFullAndSpecialCustomers) {
  DataCustomerEmotion e = Emotions();
  OrderAccuracy acc;
  acc.totalAccuracy = 80;
  DeliveryScore s = ScoreDelivery(57, acc, ECustomer::Cat, 40.0f, 20.0f, 1.0f, e);
  EXPECT_NEAR(s.m, 0.95f, 1e-6f);
  // The local coins change by the tip less the refund, 6 - 13 = -7; the price itself is not part
  // of this sum.
  EXPECT_EQ(s.LocalCoinChange(), -7);
  // Profit adds the supplies, passed as a negative number, to what was paid and the tip: 57 - 13 =
  // 44, then 44 - 3 + 6 = 47.
  EXPECT_EQ(s.Profit(-3), 44 - 3 + 6);
  // The mood comes from the final accuracy as a fraction: 0.76 is above the 0.7 threshold, hence
  // Happy.
  EXPECT_EQ(s.emotion, EEmotion::Happy);
  EXPECT_EQ(s.fame, 2);

  OrderAccuracy nothing;  // patience over, nothing delivered
  DeliveryScore late = ScoreDelivery(30, nothing, ECustomer::Fox, 40.0f, 40.0f, 1.0f, e);
  EXPECT_EQ(late.refund, 30);
  EXPECT_EQ(late.tip, 0);
  EXPECT_EQ(late.m, 0.0f);
  // Same empty, late delivery as above, but Dog_Chef asks for no refund and still tips 6, a fifth
  // of the price, so this customer must bypass the usual accuracy rules.
  DeliveryScore chef = ScoreDelivery(30, nothing, ECustomer::Dog_Chef, 40.0f, 40.0f, 1.0f, e);
  EXPECT_EQ(chef.refund, 0);
  EXPECT_EQ(chef.tip, 6);

  OrderAccuracy perfect;
  perfect.totalAccuracy = 20;
  perfect.isPerfect = true;
  DeliveryScore p = ScoreDelivery(30, perfect, ECustomer::Fox, 40.0f, 0.0f, 1.0f, e);
  // No time was waited, so accuracy stays at 20 and 0.2 falls in the Angry range. The expected
  // fame is nevertheless 4, above the 2 of the Happy first order: a perfect dish earns fame
  // whatever the mood.
  EXPECT_EQ(p.emotion, EEmotion::Angry);
  EXPECT_EQ(p.fame, 4);
  EXPECT_EQ(FeedbackFor(EEmotion::Average), EFeedback::Good);
  EXPECT_EQ(FeedbackFor(EEmotion::NoMoney), EFeedback::Bad);
}

TEST(GameplayCustomerAssets, ShippedAssetsLoadAndValidate) {
  engine::Assets assets(engine::Assets::ResolveRoot());
  auto c = assets.LoadAsset<DataCustomer>("DataCustomer");
  // ASSERT rather than EXPECT, since Value is read further down and needs a successful load.
  ASSERT_TRUE(c.Ok()) << c.Error();
  auto e = assets.LoadAsset<DataCustomerEmotion>("DataCustomerEmotion");
  ASSERT_TRUE(e.Ok()) << e.Error();
  auto v = assets.LoadAsset<DataConvensation>("DataConvensation");
  ASSERT_TRUE(v.Ok()) << v.Error();
  EXPECT_EQ(c.Value().dicCustomerConfig.size(), 11u);
}

TEST(GameplayCustomerAssets, ValidationRejectsBreakingValues) {
  DataCustomer onlyRandom;
  onlyRandom.dicCustomerConfig[ECustomer::Random] = {};
  // Validate returns an error when something is wrong, so a true result means the data was
  // rejected; a table holding just Random is not enough.
  EXPECT_TRUE(DataCustomer::Validate(onlyRandom));
  DataCustomer lowPatience = onlyRandom;
  lowPatience.dicCustomerConfig[ECustomer::Cat].patience = 0.3f;
  // Cat also gets a spine entry, so that the error can be about the patience value, which must be
  // named by customer and field.
  lowPatience.dicSpineCustomer[ECustomer::Cat] = "cat";
  auto err = DataCustomer::Validate(lowPatience);
  ASSERT_TRUE(err);
  EXPECT_NE(err->find("Cat.patience"), std::string::npos);
}


// A minimal order for tests that use the base class's time and text functions and do not care
// about accuracy.
class PlainOrder : public CookingOrder {
 public:
  std::shared_ptr<OrderAccuracy> GetAccuracy(const DeliveryOrder&) override { return std::make_shared<OrderAccuracy>(); }
};

class PlainDish : public CookingDish {
 public:
  std::string ToString() const override { return "dish"; }
};

TEST(GameplayOrderModel, EstimateTimeReadsTheGameAssetForTheOrdersOwnCustomer) {
  engine::Runtime rt;
  engine::GameObject::Create("DataSystem")->AddComponent<DataSystem>();
  PlainOrder order;
  order.estimateTime = 20.0f;
  CustomerConfig cat;
  cat.customer = ECustomer::Cat;
  order.SetCustomer(cat);
  EXPECT_EQ(order.customer, ECustomer::Cat);
  struct Case {
    ECustomer customer;
    int day;
    // The estimate is 20 s times the customer's patience for that day: Cat has 0.9 on day 1, 0.75
    // on day 11 and 0.6 on day 30, giving 18, 15 and 12. Random leaves the time unscaled, and
    // Dog_Chef stretches it by 1.2 to 24.
    float expected;
  } cases[] = {{ECustomer::Cat, 1, 18.0f}, {ECustomer::Cat, 11, 15.0f}, {ECustomer::Cat, 30, 12.0f},
               {ECustomer::Random, 1, 20.0f}, {ECustomer::Dog_Chef, 0, 24.0f}};
  for (auto c : cases) {
    // Sets the field directly, so the estimate has to look up the configuration by the order's
    // current customer and not keep the one given to SetCustomer.
    order.customer = c.customer;
    EXPECT_NEAR(order.GetEstimateTime(c.day), c.expected, 1e-4f) << static_cast<int>(c.customer) << " day " << c.day;
  }
}

TEST(GameplayOrderModel, AssetGettersReadTheRegistry) {
  engine::Runtime rt;
  DataCustomerEmotion e;
  e.dicEmotionTimer[EEmotion::Happy] = 1.0f;
  e.dicEmotionTimer[EEmotion::Angry] = 0.5f;
  // Replaces the emotion table alone; the conversation data is not set, so its getter has to load
  // the shipped asset.
  ConfigAsset<DataCustomerEmotion>::Set(e);
  EXPECT_EQ(GetDataCustomerEmotion().GetEmotion(0.3f), EEmotion::Angry);
  EXPECT_EQ(GetDataConvensation().GetFeedBack(95.0f), EFeedback::Great) << "the shipped asset";
}

TEST(GameplayOrderModel, OrderTextsReplaceTheConversations) {
  engine::Runtime rt;
  PlainOrder order;
  order.GetOrderText();
  order.GetFeedbackText();
  EXPECT_TRUE(order.orderConvensation.lstTxtOrder.empty()) << "no scripted keys, no lines";
  EXPECT_TRUE(order.feedbackConvensation.lstTxtOrder.empty());
  order.lstFixedOrder = {"o1", "o2"};
  order.lstFixedFeedback = {"f1"};
  order.GetOrderText();
  // The second call is deliberate: building the text again must leave two lines, not four.
  order.GetOrderText();
  order.GetFeedbackText();
  ASSERT_EQ(order.orderConvensation.lstTxtOrder.size(), 2u) << "rebuilt, not appended";
  EXPECT_EQ(order.orderConvensation.lstTxtOrder[1].text, "o2");
  ASSERT_EQ(order.feedbackConvensation.lstTxtOrder.size(), 1u);
  EXPECT_EQ(order.feedbackConvensation.lstTxtOrder[0].responseAcept, EConvensationResponse::Okay);

  Convensation c;
  // The accept response comes before the next response in the argument list, and the checks below
  // would catch a swap.
  c.AddText("hello", EConvensationResponse::Okay, EConvensationResponse::What);
  ConvensationTextConfig line;
  line.text = "again";
  line.responseNext = EConvensationResponse::Hint;
  c.AddText(line);
  ASSERT_EQ(c.lstTxtOrder.size(), 2u);
  EXPECT_EQ(c.lstTxtOrder[0].responseAcept, EConvensationResponse::Okay);
  EXPECT_EQ(c.lstTxtOrder[0].responseNext, EConvensationResponse::What);
  EXPECT_TRUE(c.lstTxtOrder[0].textMesh.empty());
  EXPECT_EQ(c.lstTxtOrder[1].responseNext, EConvensationResponse::Hint);

  PlainDish dish;
  dish.price = 12;
  EXPECT_EQ(dish.GetDishPrice(), 12);
}

TEST(GameplayOrderModel, CompletionRecordKeepsEveryValue) {
  // Every number differs and so do the two emotions, so two constructor arguments stored in each
  // other's place would fail a check.
  OrderCompletionData d(4, -7, 60, -12, 5, 46, 1, EEmotion::Average, 0.25f, EEmotion::Angry);
  EXPECT_EQ(d.dayId, 4);
  EXPECT_EQ(d.suppliesUsed, -7);
  EXPECT_EQ(d.paidPrice, 60);
  EXPECT_EQ(d.refund, -12);
  EXPECT_EQ(d.tips, 5);
  EXPECT_EQ(d.profit, 46);
  EXPECT_EQ(d.maxProfit, 46);
  EXPECT_EQ(d.fame, 1);
  EXPECT_FLOAT_EQ(d.patient, 0.25f);
  EXPECT_EQ(d.patientEmotion, EEmotion::Angry);
  EXPECT_EQ(d.emotions, (std::vector<EEmotion>{EEmotion::Average}));
  struct Case {
    std::vector<EEmotion> emotions;
    EEmotion expected;
  } cases[] = {{{EEmotion::Happy, EEmotion::Happy, EEmotion::Average}, EEmotion::Happy},
               {{EEmotion::Average, EEmotion::Angry}, EEmotion::Angry},
               {{EEmotion::Angry, EEmotion::Disapoint, EEmotion::Disapoint}, EEmotion::Disapoint},
               {{EEmotion::Happy, EEmotion::NoMoney}, EEmotion::Angry}};
  for (const auto& c : cases) {
    d.emotions = c.emotions;
    EXPECT_EQ(d.GetAverageEmotion(), c.expected);
  }
}

TEST(GameplayOrderModel, TipMultipleEdges) {
  TipConfig flat;
  flat.dicTipsMultiple[0] = 0.5f;
  flat.dicTipsMultiple[100] = 0.5f;
  EXPECT_FLOAT_EQ(flat.GetTipMultiple(42), 0.5f) << "equal ends give the low value";
  TipConfig t;
  t.dicTipsMultiple[0] = 0.0f;
  t.dicTipsMultiple[80] = 0.1f;
  t.dicTipsMultiple[100] = 0.2f;
  // A key equal to the input is passed over: 80 lies between the keys 0 and 100.
  EXPECT_NEAR(t.GetTipMultiple(80), 0.16f, 1e-6f);
  // Outside the keys the end values hold: 150 stays at 0.2 and -10 at 0.0, with no extrapolation.
  EXPECT_NEAR(t.GetTipMultiple(150), 0.2f, 1e-6f);
  EXPECT_NEAR(t.GetTipMultiple(-10), 0.0f, 1e-6f);
}

TEST(GameplayOrderModel, FeedbackLinesComeFromTheirLists) {
  engine::Runtime rt;
  DataConvensation c;
  c.dicFeedBack[EFeedback::Bad] = {"bad_1", "bad_2"};
  c.lstOvertimeFeedback = {"late_1"};
  c.lstBurnedFeedback = {"burnt_1"};
  c.lstGreating = {"hi_1", "hi_2", "hi_3"};
  c.lstLongWaitFeedback = {"wait_1"};
  // Which line of a list comes back is not fixed, so the loop draws several times and checks that
  // each one belongs to the right list.
  for (int i = 0; i < 5; ++i) {
    const std::string bad = c.GetFeedbackText(EFeedback::Bad);
    EXPECT_TRUE(bad == "bad_1" || bad == "bad_2") << bad;
    const std::string hi = c.GetGreatingText();
    // rfind with position 0 can match at the very start and nowhere else, which makes it a prefix
    // test.
    EXPECT_EQ(hi.rfind("hi_", 0), 0u) << hi;
  }
  EXPECT_EQ(c.GetOvertimeFeedback(), "late_1");
  EXPECT_EQ(c.GetBurnedFeedback(), "burnt_1");
  EXPECT_EQ(c.GetWaitLongFeedback(), "wait_1");
  DataCustomerEmotion e;
  e.dicEmojiSprite[EEmotion::Angry] = "emoji_angry";
  EXPECT_EQ(e.GetEmojiSprite(EEmotion::Angry), "emoji_angry");
  EXPECT_EQ(e.GetEmojiSprite(EEmotion::Happy), "");
}

}  // namespace
