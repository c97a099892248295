#pragma once
// The economy of one delivered order: accuracy and remaining patience become
// refund, tip, fame and emotion. Single-precision float in exactly this order
// of operations; every "truncate" converts toward zero.
#include "gameplay/GameplayEnums.h"
#include "gameplay/CustomerData.h"
#include "gameplay/OrderModel.h"

struct DeliveryScore {
  float t = 0;          // share of patience left: (maxWait - cookingTimer) / maxWait
  EEmotion patientEmotion = EEmotion::Happy;
  float m = 0;          // patience multiplier
  float accuracy = 0;   // final accuracy in percent
  int refund = 0;       // positive amount given back
  int paid = 0;         // price - refund
  int tip = 0;
  EEmotion emotion = EEmotion::Happy;
  int fame = 0;         // 0, 1, 2 or 4
  EFeedback feedback = EFeedback::Great;
  int LocalCoinChange() const { return tip - refund; }
  int Profit(int suppliesUsed) const { return paid + suppliesUsed + tip; }
};

DeliveryScore ScoreDelivery(int price, const OrderAccuracy& result, ECustomer customer, float maxWait,
                            float cookingTimer, float tipsBonus, const DataCustomerEmotion& emotions);

// Fame for an emotion: Happy 2, Average 1, else 0; a perfect order 4.
int FameFor(EEmotion emotion, bool isPerfect);
// Feedback for an emotion: Great for Happy, Good for Average, else Bad.
EFeedback FeedbackFor(EEmotion emotion);
