/*
 * Keeps the device hooks and culture overrides in the current runtime's services, so switching
 * runtimes switches the values too. Setters write to that registry and getters read it on each
 * call, falling back to a default where nothing was set.
 */
#include "core/DeviceServices.h"

#include <cstdlib>

#include "engine/Services.h"

namespace {
class SilentHaptics : public IHaptics {
 public:
  void Vibrate() override {}
  void LightImpact() override {}
};

engine::Services& Registry() { return engine::Services::Current(); }
// The culture values set for this run.
struct CultureOverrides {
  // An unset optional means "use the default", which differs from a name set to an empty string.
  std::optional<std::string> name;
  std::optional<std::string> separator;
};
std::optional<std::string>& CultureOverride() { return Registry().Get<CultureOverrides>().name; }
std::optional<std::string>& SeparatorOverride() { return Registry().Get<CultureOverrides>().separator; }
}  // namespace

void DeviceServices::SetVibrationSetting(std::shared_ptr<IVibrationSetting> setting) {
  Registry().Set<IVibrationSetting>(std::move(setting));
}

bool DeviceServices::IsVibrationOn() {
  const IVibrationSetting* setting = Registry().Find<IVibrationSetting>();
  return setting && setting->IsVibrationOn();
}

void DeviceServices::SetHaptics(std::shared_ptr<IHaptics> haptics) { Registry().Set<IHaptics>(std::move(haptics)); }

// SilentHaptics stands in when no back end is registered, so callers need no null check.
IHaptics& DeviceServices::Haptics() { return Registry().Get<IHaptics, SilentHaptics>(); }

std::string DeviceServices::CultureName() {
  if (CultureOverride()) return *CultureOverride();
  const char* value = nullptr;
  for (const char* var : {"LC_ALL", "LANG"}) {
    const char* v = std::getenv(var);
    // An empty LC_ALL counts as unset and lets LANG decide.
    if (v && *v) {
      value = v;
      break;
    }
  }
  if (!value) return {};
  std::string locale(value);
  // "ll_CC.codeset@modifier" -> "ll-CC"
  locale = locale.substr(0, locale.find_first_of(".@"));
  // Tested after the codeset is cut off, so "C.UTF-8" also yields an empty name.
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
