#include "core/DeviceServices.h"

#include <cstdlib>

namespace {
class SilentHaptics : public IHaptics {
 public:
  void Vibrate() override {}
  void LightImpact() override {}
};

std::shared_ptr<IVibrationSetting>& VibrationSetting() {
  static std::shared_ptr<IVibrationSetting> setting;
  return setting;
}
std::shared_ptr<IHaptics>& CurrentHaptics() {
  static std::shared_ptr<IHaptics> haptics = std::make_shared<SilentHaptics>();
  return haptics;
}
std::optional<std::string>& CultureOverride() {
  static std::optional<std::string> name;
  return name;
}
std::optional<std::string>& SeparatorOverride() {
  static std::optional<std::string> separator;
  return separator;
}
}  // namespace

void DeviceServices::SetVibrationSetting(std::shared_ptr<IVibrationSetting> setting) {
  VibrationSetting() = std::move(setting);
}

bool DeviceServices::IsVibrationOn() {
  const auto& setting = VibrationSetting();
  return setting && setting->IsVibrationOn();
}

void DeviceServices::SetHaptics(std::shared_ptr<IHaptics> haptics) {
  CurrentHaptics() = haptics ? std::move(haptics) : std::make_shared<SilentHaptics>();
}

IHaptics& DeviceServices::Haptics() { return *CurrentHaptics(); }

std::string DeviceServices::CultureName() {
  if (CultureOverride()) return *CultureOverride();
  const char* value = nullptr;
  for (const char* var : {"LC_ALL", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) {
      value = v;
      break;
    }
  }
  if (!value) return {};
  std::string locale(value);
  // "ll_CC.codeset@modifier" -> "ll-CC"
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale == "C" || locale == "POSIX") return {};
  for (char& c : locale)
    if (c == '_') c = '-';
  return locale;
}

void DeviceServices::SetCultureName(std::optional<std::string> name) { CultureOverride() = std::move(name); }

std::string DeviceServices::DecimalSeparator() { return SeparatorOverride().value_or("."); }

void DeviceServices::SetDecimalSeparator(std::optional<std::string> separator) {
  SeparatorOverride() = std::move(separator);
}
