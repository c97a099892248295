#pragma once
// Enumerations of the cooking gameplay core: a customer's mood after an order,
// the kind of line said about it, and where a hint's text box sits on the
// tutorial panel and the banner.

// A customer's mood after an order.
enum class EEmotion : int {
  Happy = 0,
  Average = 1,
  Angry = 2,
  Disapoint = 3,
  NoMoney = 4,
};

// The kind of line a customer says about a served order.
enum class EFeedback : int {
  Great = 0,
  Good = 1,
  Bad = 2,
};

// Where a hint's or a banner's box sits.
enum class EBanerPosition : int {
  Top = 0,
  Middle = 1,
  Bottom = 2,
};

namespace Helper {
// Happy gives Great, Average gives Good, every other mood Bad.
EFeedback GetFeedBack(EEmotion emotion);
}  // namespace Helper
