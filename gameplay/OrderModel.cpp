/*
 * Turns translation keys into customer speech, scales an order's expected time by its customer's
 * patience, and condenses an order's emotions into one. The order and feedback speeches go through
 * the same builder, which leaves exactly one line, the last, with an accept response. Results are
 * plain values held in memory.
 */
#include "gameplay/OrderModel.h"

#include "core/Helper.h"
#include "gameplay/CustomerData.h"

void Convensation::AddText(const std::string& text, EConvensationResponse responseAcept,
                           EConvensationResponse responseNext) {
  ConvensationTextConfig c;
  c.text = text;
  c.responseAcept = responseAcept;
  c.responseNext = responseNext;
  lstTxtOrder.push_back(std::move(c));
}

float CookingOrder::GetEstimateTime(int dayId, const DataCustomer& data) const {
  return estimateTime * data.GetCustomerPatient(customer, dayId);
}

float CookingOrder::GetEstimateTime(int dayId) const { return GetEstimateTime(dayId, GetDataCustomer()); }

void CookingOrder::SetCustomer(const CustomerConfig& customerConfig) { customer = customerConfig.customer; }

// With three keys, lines one and two get responseNext Okay and responseAcept None, and line three
// the reverse. A single key is already the last line; no keys give an empty conversation.
Convensation CookingOrder::BuildScripted(const std::vector<std::string>& keys) {
  Convensation c;
  const size_t n = keys.size();
  for (size_t i = 0; i < n; ++i) {
    bool last = i + 1 == n;
    c.AddText(Helper::GetI2Translation(keys[i]), last ? EConvensationResponse::Okay : EConvensationResponse::None,
              last ? EConvensationResponse::None : EConvensationResponse::Okay);
  }
  return c;
}

// Assigns a whole new conversation, so calling it again does not append the lines twice.
void CookingOrder::GetOrderText() { orderConvensation = BuildScripted(lstFixedOrder); }
void CookingOrder::GetFeedbackText() { feedbackConvensation = BuildScripted(lstFixedFeedback); }

// The accuracy argument does not exist here, so that field stays 0 until set separately. maxProfit
// starts equal to profit, and emotions starts with one entry.
OrderCompletionData::OrderCompletionData(int dayId_, int suppliesUsed_, int paidPrice_, int refund_, int tips_,
                                         int profit_, int fame_, EEmotion emotion, float patient_,
                                         EEmotion patientEmotion_)
    : dayId(dayId_),
      suppliesUsed(suppliesUsed_),
      paidPrice(paidPrice_),
      refund(refund_),
      tips(tips_),
      profit(profit_),
      maxProfit(profit_),
      fame(fame_),
      patient(patient_),
      patientEmotion(patientEmotion_),
      emotions{emotion} {}

// Averages the enum's numeric values, so the order of EEmotion matters. Comparisons are strict: a
// mean of exactly 0.5 is Average, not Happy.
EEmotion OrderCompletionData::GetAverageEmotion() const {
  if (emotions.empty()) return EEmotion::Disapoint;
  float sum = 0;
  for (EEmotion e : emotions) sum += static_cast<float>(static_cast<int>(e));
  float average = sum / static_cast<float>(emotions.size());
  if (average < 0.5f) return EEmotion::Happy;
  if (average < 1.5f) return EEmotion::Average;
  if (average < 2.5f) return EEmotion::Angry;
  return EEmotion::Disapoint;
}
