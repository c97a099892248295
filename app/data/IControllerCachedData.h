#pragma once
// The interface of every saved record that a data controller owns.

class IControllerCachedData {
 public:
  virtual ~IControllerCachedData() = default;
  // After every load, stored or fresh: the record completes itself (adds
  // entries it does not hold yet, and the like).
  virtual void InitFirstTime() = 0;
  // Only when a fresh record was made because nothing was stored.
  virtual void OnNewData() = 0;
};
