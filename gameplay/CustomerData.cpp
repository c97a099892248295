/*
 * Turns numbers into game values through the customer tables: a day into a patience, an accuracy
 * into a tip multiplier, a timer into a mood. The lookups walk ordered dictionaries from the front
 * and stop at the first entry that no longer fits, so the order of entries in the assets is part
 * of the logic. The Validate functions return the text of the first broken rule, or nullopt.
 * Speech lines are kept as translation keys; one is drawn at random and translated when asked for.
 */
#include "gameplay/CustomerData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/startup/DataSystem.h"
#include "core/Helper.h"
#include "engine/Enum.h"
#include "engine/JsonRecord.h"

namespace {
// The tolerance is a millionth of the larger magnitude: 100 and 100.00005 count as equal, since
// 0.00005 is below 0.0001. The tiny floor is there for zeros; without it 0 and 0 would fail the
// strict comparison.
bool Approximately(float a, float b) {
  return std::fabs(a - b) <
         std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8.0f);
}

// An empty list asks for the translation of an empty key, so GetRandom is not called on an empty
// list.
std::string PickTranslated(const std::vector<std::string>& keys) {
  if (keys.empty()) return Helper::GetI2Translation("");
  return Helper::GetI2Translation(Helper::GetRandom(keys));
}
}  // namespace

const DataCustomer& GetDataCustomer() { return DataSystem::Get<DataCustomer>(); }
const DataCustomerEmotion& GetDataCustomerEmotion() { return DataSystem::Get<DataCustomerEmotion>(); }
const DataConvensation& GetDataConvensation() { return DataSystem::Get<DataConvensation>(); }

// Day 5 costs 4 * 0.015 = 0.06, so a patience of 1.0 becomes 0.94. Day 1 and lower cost nothing,
// and from day 21 the penalty stays at 0.3. A customer without a config counts as 1.0.
float DataCustomer::GetCustomerPatient(ECustomer customer, int dayIndex) const {
  const CustomerConfig* c = dicCustomerConfig.TryGet(customer);
  float patience = c ? c->patience : 1.0f;
  float penalty = std::clamp(static_cast<float>(dayIndex - 1) * 0.015f, 0.0f, 0.3f);
  return patience - penalty;
}

std::optional<std::string> DataCustomer::Validate(const DataCustomer& d) {
  if (!d.dicCustomerConfig.contains(ECustomer::Random)) return "dicCustomerConfig: no entry for Random";
  bool other = false;
  for (const auto& [k, cfg] : d.dicCustomerConfig) {
    if (k != ECustomer::Random) other = true;
    // The negated comparison makes NaN fail too.
    if (!(cfg.patience > 0.3f))
      return "dicCustomerConfig." + engine::EnumToString(k) + ".patience: must be above 0.3 (the day penalty reaches 0.3), got " +
             std::to_string(cfg.patience);
  }
  if (!other) return "dicCustomerConfig: no customer other than Random";
  bool spineOther = false;
  for (const auto& [k, v] : d.dicSpineCustomer)
    if (k != ECustomer::Random) spineOther = true;
  if (!spineOther) return "dicSpineCustomer: no customer other than Random can appear";
  return std::nullopt;
}

// Interpolates between the last key below the accuracy and the first key above it; the keys must
// rise. With 50 -> 0.5 and 100 -> 1.0, an accuracy of 75 gives f = 25 / 50 = 0.5 and a result of
// 0.75.
float TipConfig::GetTipMultiple(float accury) const {
  if (dicTipsMultiple.empty()) return 0;
  float lowValue = dicTipsMultiple.begin()->second;
  float lowKey = -1, highKey = 0, highValue = 0;
  for (const auto& [k, v] : dicTipsMultiple) {
    float key = static_cast<float>(k);
    highKey = key;
    highValue = v;
    if (key < accury) {
      lowKey = key;
      lowValue = v;
    }
    if (key > accury) break;
  }
  // Also ends the search outside the table: below the first key both values are the first entry's,
  // above the last key both are the last entry's, so the curve is flat at its ends.
  if (Approximately(lowValue, highValue)) return lowValue;
  float span = highKey - lowKey;
  float f = span != 0 ? std::clamp((accury - lowKey) / span, 0.0f, 1.0f) : 0.0f;
  return lowValue + (highValue - lowValue) * f;
}

EEmotion DataCustomerEmotion::GetEmotion(float timer) const {
  EEmotion result = EEmotion::Happy;
  for (const auto& [emotion, threshold] : dicEmotionTimer) {
    if (threshold > timer || Approximately(threshold, timer)) result = emotion;
    else break;
  }
  return result;
}

std::string DataCustomerEmotion::GetEmojiSprite(EEmotion emotion) const {
  const std::string* s = dicEmojiSprite.TryGet(emotion);
  return s ? *s : std::string();
}

// The result drops in steps at the limits: 0.7 gives 0.97 but anything above it 1.0; 0.2 gives
// 0.68 but just above it about 0.92; just above 0 gives about 0.6, and 0 or less gives 0.
float DataCustomerEmotion::GetPatientMultiple(float t) {
  if (t > 0.7f) return 1.0f;
  if (t > 0.2f) return (t + 9.0f) / 10.0f;
  if (t > 0.0f) return (2.0f * t + 3.0f) / 5.0f;
  return 0.0f;
}

std::optional<std::string> DataCustomerEmotion::Validate(const DataCustomerEmotion& d) {
  if (d.dicEmotionTimer.empty()) return "dicEmotionTimer: empty";
  // GetEmotion answers Happy above the thresholds, so the table has to start with that mood.
  if (d.dicEmotionTimer.begin()->first != EEmotion::Happy) return "dicEmotionTimer: the first entry must be Happy";
  // Infinity lets the first threshold pass whatever it is. Equal neighbours pass as well; only a
  // rise is refused.
  float last = std::numeric_limits<float>::infinity();
  for (const auto& [k, v] : d.dicEmotionTimer) {
    if (v > last) return "dicEmotionTimer." + engine::EnumToString(k) + ": thresholds must fall";
    last = v;
  }
  return std::nullopt;
}

// Walks the other way from GetEmotion: thresholds must rise, and the last one at or below the
// accuracy wins. With Bad 0, Good 50 and Great 80, an accuracy of 60 gives Good. Good is also the
// answer when no threshold is reached.
EFeedback DataConvensation::GetFeedBack(float acurry) const {
  EFeedback result = EFeedback::Good;
  for (const auto& [k, threshold] : dicFeedbackAcurry) {
    if (threshold <= acurry) result = k;
    else break;
  }
  return result;
}

std::string DataConvensation::GetGreatingText() const { return PickTranslated(lstGreating); }
std::string DataConvensation::GetFeedbackText(EFeedback feedback) const {
  const auto* list = dicFeedBack.TryGet(feedback);
  return PickTranslated(list ? *list : std::vector<std::string>{});
}
std::string DataConvensation::GetWaitLongFeedback() const { return PickTranslated(lstLongWaitFeedback); }
std::string DataConvensation::GetOvertimeFeedback() const { return PickTranslated(lstOvertimeFeedback); }
std::string DataConvensation::GetBurnedFeedback() const { return PickTranslated(lstBurnedFeedback); }

std::optional<std::string> DataConvensation::Validate(const DataConvensation& d) {
  if (d.lstGreating.empty()) return "lstGreating: empty";
  for (EFeedback f : {EFeedback::Great, EFeedback::Good, EFeedback::Bad}) {
    const auto* l = d.dicFeedBack.TryGet(f);
    if (!l || l->empty()) return "dicFeedBack." + engine::EnumToString(f) + ": no lines";
  }
  if (d.lstOvertimeFeedback.empty()) return "lstOvertimeFeedback: empty";
  if (d.lstBurnedFeedback.empty()) return "lstBurnedFeedback: empty";
  return std::nullopt;
}

void RegisterGameplayAssets() {
  DataSystem::RegisterAsset<DataCustomer>();
  DataSystem::RegisterAsset<DataCustomerEmotion>();
  DataSystem::RegisterAsset<DataConvensation>();
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(CustomerConfig, customer, gender, lstFavoriteIngredient, lstHateIngredient, patience, priceWeight)
JSON_RECORD_DEFINE(CustomerVoiceConfig, voiceMixer, playSpeed, playPitch)
JSON_RECORD_DEFINE(DataCustomer, dicCustomerConfig, dicSpineCustomer, dicVoiceConfig, dataBurgerIngredient)
JSON_RECORD_DEFINE(TipConfig, dicTipsMultiple)
JSON_RECORD_DEFINE(DataCustomerEmotion, dicEmotionTimer, dicEmojiSprite, dicEmotionColor, paidConfig, tipConfig)
JSON_RECORD_DEFINE(DataConvensation, lstGreating, dicFeedBack, lstLongWaitFeedback, lstOvertimeFeedback,
                   lstBurnedFeedback, dicFeedbackAcurry)
