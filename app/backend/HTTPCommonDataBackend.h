#pragma once
// The shared user data of the data controllers, kept on the backend through
// HTTPManager (found again at every call). CommonDataBackend::Get() answers
// with it while an HTTPManager is alive, unless a test registered a fake.
#include "app/data/ICommonDataBackend.h"

class HTTPCommonDataBackend : public ICommonDataBackend {
 public:
  void GetCommonData(const std::string& key, std::function<void(const std::string&)> onSuccess,
                     std::function<void()> onFailure) override;
  engine::Routine SetCommonData(std::string key, std::string text) override;
};
