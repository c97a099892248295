#pragma once
// The device clipboard. The desktop front end installs one over SDL's
// clipboard; `LocalClipboard` (the default) keeps the text in memory, so
// headless runs and tests can read what the game copied.
#include <string>

namespace platform {

class IClipboard {
 public:
  virtual ~IClipboard() = default;
  // False when the platform refused the text.
  virtual bool SetText(const std::string& text) = 0;
  virtual std::string GetText() const = 0;
};

class LocalClipboard : public IClipboard {
 public:
  bool SetText(const std::string& text) override {
    text_ = text;
    return true;
  }
  std::string GetText() const override { return text_; }

 private:
  std::string text_;
};

}  // namespace platform
