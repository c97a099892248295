#pragma once
// The records both kitchens share to describe one customer's order, what was
// handed over, how well it matched, what it earned and what a day holds. Each
// kitchen derives its own order, dish, day and delivered-dish types. These
// are built in memory for the current day and never saved.
#include <memory>
#include <string>
#include <vector>

#include "gameplay/GameplayEnums.h"

enum class ECustomer : int {
  Random = 0,
  Dog_Chef = 1,
  Cat = 2,
  Dog_Corgi = 3,
  Fox = 4,
  Seal = 5,
  Bear = 6,
  Chicken = 7,
  Crocodile = 8,
  Pig = 9,
  Rabbit = 10,
};

enum class EGender : int { Male = 0, Female = 1 };

enum class EConvensationResponse : int { None = 0, What = 1, Hint = 2, Okay = 3 };

// One line of speech with the buttons offered after it.
struct ConvensationTextConfig {
  std::string text;      // already translated
  std::string textMesh;  // always empty for lines the game builds
  EConvensationResponse responseNext = EConvensationResponse::None;
  EConvensationResponse responseAcept = EConvensationResponse::None;
};

// A customer's lines in speaking order.
class Convensation {
 public:
  std::vector<ConvensationTextConfig> lstTxtOrder;

  void AddText(const std::string& text, EConvensationResponse responseAcept, EConvensationResponse responseNext);
  void AddText(const ConvensationTextConfig& txt) { lstTxtOrder.push_back(txt); }
};

class CookingDish {
 public:
  virtual ~CookingDish() = default;
  float estimateTime = 0;
  int price = 0;
  virtual std::string ToString() const = 0;
  int GetDishPrice() const { return price; }
};

// One delivered dish; `perfectMatchDish` is the ordered dish it matches perfectly, if any.
class DeliveryDish {
 public:
  virtual ~DeliveryDish() = default;
  CookingDish* perfectMatchDish = nullptr;
};

class DeliveryOrder {
 public:
  std::vector<std::shared_ptr<DeliveryDish>> lstDeliveryDish;  // empty: nothing handed over
};

struct DishMatchResult {
  CookingDish* matchToDish = nullptr;
  float accuracy = 0;  // percent 0..100
  bool overCooked = false;
  bool perfectMatch = false;
};

class OrderAccuracy {
 public:
  virtual ~OrderAccuracy() = default;
  float totalAccuracy = 0;  // percent 0..100
  bool isOverCooked = false;
  bool isPerfect = false;
};

class DataCustomer;
struct CustomerConfig;

class CookingOrder {
 public:
  virtual ~CookingOrder() = default;

  ECustomer customer = ECustomer::Random;
  float estimateTime = 0;  // seconds the order is expected to take
  int price = 0;           // coins, added to the kitchen's counter on acceptance
  Convensation orderConvensation;
  Convensation feedbackConvensation;
  std::vector<std::string> lstFixedOrder;     // translation keys of a scripted order speech
  std::vector<std::string> lstFixedFeedback;  // translation keys of a scripted feedback speech

  // estimateTime times the customer's patience factor for the day (of the
  // order's own customer, so Random reads the Random entry).
  float GetEstimateTime(int dayId, const DataCustomer& data) const;
  // The same with the game's "DataCustomer" asset.
  float GetEstimateTime(int dayId) const;
  void SetCustomer(ECustomer c) { customer = c; }
  void SetCustomer(const CustomerConfig& customerConfig);

  virtual void GetOrderText();
  virtual void GetFeedbackText();
  virtual void SortOrder() {}
  // Never null; an empty delivery gives total 0 and both flags false.
  virtual std::shared_ptr<OrderAccuracy> GetAccuracy(const DeliveryOrder& deliveryOrder) = 0;

  // Builds a conversation from translation keys: next buttons on every line
  // but the last, the accept button on the last.
  static Convensation BuildScripted(const std::vector<std::string>& keys);
};

// The results of one order, or (the day accumulator) of one day.
class OrderCompletionData {
 public:
  OrderCompletionData() = default;
  OrderCompletionData(int dayId, int suppliesUsed, int paidPrice, int refund, int tips, int profit, int fame,
                      EEmotion emotion, float patient, EEmotion patientEmotion);
  virtual ~OrderCompletionData() = default;

  int dayId = 0;
  int suppliesUsed = 0;  // zero or negative
  float accuracy = 0;
  int paidPrice = 0;
  int refund = 0;  // zero or negative
  int tips = 0;
  int profit = 0;
  int maxProfit = 0;
  int fame = 0;
  float patient = 0;
  EEmotion patientEmotion = EEmotion::Happy;
  std::vector<EEmotion> emotions;

  EEmotion GetAverageEmotion() const;
};

class CookingDay {
 public:
  virtual ~CookingDay() = default;
  int dayId = 0;
  int totalPrice = 0;
  float totalEstimateTime = 0;
  virtual int GetToDayOrders() const = 0;
};
