/*
 * Scores a delivery in a fixed chain: patience scales accuracy, accuracy sets the refund, and the
 * refund lowers the paid amount on which the tip is based.
 */
#include "gameplay/OrderScoring.h"

// The perfect check comes first, so it outranks any emotion.
int FameFor(EEmotion emotion, bool isPerfect) {
  if (isPerfect) return 4;
  if (emotion == EEmotion::Happy) return 2;
  if (emotion == EEmotion::Average) return 1;
  return 0;
}

EFeedback FeedbackFor(EEmotion emotion) {
  if (emotion == EEmotion::Happy) return EFeedback::Great;
  if (emotion == EEmotion::Average) return EFeedback::Good;
  return EFeedback::Bad;
}

// With price 50, final accuracy 75 and tipsBonus 1, the refund is 12.5 cut to 12, paid is 38, and
// the tip is 75% of 7.6, or 5.7 cut to 5.
DeliveryScore ScoreDelivery(int price, const OrderAccuracy& result, ECustomer customer, float maxWait,
                            float cookingTimer, float tipsBonus, const DataCustomerEmotion& emotions) {
  DeliveryScore s;
  s.t = (maxWait - cookingTimer) / maxWait;
  s.patientEmotion = emotions.GetEmotion(s.t);
  s.m = DataCustomerEmotion::GetPatientMultiple(s.t);
  // Dog_Chef skips both patience and match accuracy, so the refund is 0; fame can still reach 4
  // through isPerfect.
  s.accuracy = customer == ECustomer::Dog_Chef ? 100.0f : s.m * result.totalAccuracy;
  s.refund = static_cast<int>((1.0f - s.accuracy / 100.0f) * static_cast<float>(price));
  s.paid = price - s.refund;
  s.tip = static_cast<int>(((s.accuracy * (static_cast<float>(s.paid) * 0.2f)) / 100.0f) * tipsBonus);
  s.emotion = emotions.GetEmotion(s.accuracy / 100.0f);
  s.fame = FameFor(s.emotion, result.isPerfect);
  s.feedback = FeedbackFor(s.emotion);
  return s;
}
