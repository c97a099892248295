#pragma once
// Opening an address in the platform's browser or store application. The
// desktop front end installs one that asks SDL; `LocalBrowser` (the default)
// only remembers the addresses it was asked to open and logs them.
#include <string>
#include <vector>

namespace platform {

class IBrowser {
 public:
  virtual ~IBrowser() = default;
  // False when the platform could not open it.
  virtual bool OpenURL(const std::string& url) = 0;
};

class LocalBrowser : public IBrowser {
 public:
  bool OpenURL(const std::string& url) override;
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace platform
