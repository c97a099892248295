#pragma once
// The shared user data of the data controllers, kept on the backend through
// HTTPManager (found again at every call). HTTPManager registers one when it
// wakes, unless another backend (a test's fake) is registered already.
#include "app/data/ICommonDataBackend.h"

class HTTPCommonDataBackend : public ICommonDataBackend {
 public:
  void GetCommonData(const std::string& key, std::function<void(const std::string&)> onSuccess,
                     std::function<void()> onFailure) override;
  engine::Routine SetCommonData(std::string key, std::string text) override;
};
