#pragma once
// Configuration of customers, their emotions and their lines of speech
// (assets DataCustomer, DataCustomerEmotion, DataConvensation). Dictionaries
// keep their authored order: the walks below depend on it.
#include <optional>
#include <string>
#include <vector>

#include "gameplay/GameplayEnums.h"
#include "engine/JsonFwd.h"
#include "engine/Math.h"
#include "engine/OrderedMap.h"
#include "gameplay/OrderModel.h"

struct CustomerConfig {
  ECustomer customer = ECustomer::Random;
  EGender gender = EGender::Male;
  std::vector<int> lstFavoriteIngredient;  // burger ingredient kinds, read by the burger kitchen
  std::vector<int> lstHateIngredient;
  float patience = 1.0f;  // multiplier of an order's estimated time
  int priceWeight = 1;
  JSON_RECORD_DECL(CustomerConfig)
};

struct CustomerVoiceConfig {
  std::string voiceMixer;
  float playSpeed = 1.0f;
  float playPitch = 2.0f;
  JSON_RECORD_DECL(CustomerVoiceConfig)
};

class DataCustomer {
 public:
  static constexpr const char* kAssetName = "DataCustomer";
  engine::OrderedMap<ECustomer, CustomerConfig> dicCustomerConfig;
  engine::OrderedMap<ECustomer, std::string> dicSpineCustomer;  // skeleton of each customer that can appear
  engine::OrderedMap<ECustomer, CustomerVoiceConfig> dicVoiceConfig;
  std::string dataBurgerIngredient = "DataBurgerIngredient";  // the burger kitchen's ingredient asset
  JSON_RECORD_DECL(DataCustomer)

  // The customer's patience less the day penalty clamp((day - 1) * 0.015, 0, 0.3).
  float GetCustomerPatient(ECustomer customer, int dayIndex) const;
  const CustomerConfig* GetConfig(ECustomer customer) const { return dicCustomerConfig.TryGet(customer); }

  // Rejects tables that would break the game: a missing Random entry, no
  // customer but Random, or a patience that the day penalty could bring to 0.
  static std::optional<std::string> Validate(const DataCustomer& d);
};

struct TipConfig {
  engine::OrderedMap<int, float> dicTipsMultiple;  // accuracy -> multiplier
  JSON_RECORD_DECL(TipConfig)
  float GetTipMultiple(float accury) const;
};

class DataCustomerEmotion {
 public:
  static constexpr const char* kAssetName = "DataCustomerEmotion";
  engine::OrderedMap<EEmotion, float> dicEmotionTimer;  // falling thresholds, Happy first
  engine::OrderedMap<EEmotion, std::string> dicEmojiSprite;
  engine::OrderedMap<EEmotion, engine::Color> dicEmotionColor;
  TipConfig paidConfig;
  TipConfig tipConfig;
  JSON_RECORD_DECL(DataCustomerEmotion)

  EEmotion GetEmotion(float timer) const;
  std::string GetEmojiSprite(EEmotion emotion) const;
  static float GetPatientMultiple(float t);
  static std::optional<std::string> Validate(const DataCustomerEmotion& d);
};

class DataConvensation {
 public:
  static constexpr const char* kAssetName = "DataConvensation";
  std::vector<std::string> lstGreating;
  engine::OrderedMap<EFeedback, std::vector<std::string>> dicFeedBack;
  std::vector<std::string> lstLongWaitFeedback;
  std::vector<std::string> lstOvertimeFeedback;
  std::vector<std::string> lstBurnedFeedback;
  engine::OrderedMap<EFeedback, float> dicFeedbackAcurry;
  JSON_RECORD_DECL(DataConvensation)

  EFeedback GetFeedBack(float acurry) const;
  std::string GetGreatingText() const;
  std::string GetFeedbackText(EFeedback feedback) const;
  std::string GetWaitLongFeedback() const;
  std::string GetOvertimeFeedback() const;
  std::string GetBurnedFeedback() const;
  static std::optional<std::string> Validate(const DataConvensation& d);
};

// The game's three customer assets (read once; a malformed file is logged and
// an empty record answers).
const DataCustomer& GetDataCustomer();
const DataCustomerEmotion& GetDataCustomerEmotion();
const DataConvensation& GetDataConvensation();
// Registers the kitchen core's assets for the start-up's check.
void RegisterGameplayAssets();
