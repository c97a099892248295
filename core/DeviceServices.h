#pragma once
// What the utilities need of the device and of the game's settings, behind
// small hooks: the vibration setting (the settings controller registers it),
// the haptics back end (silent unless a platform registers one) and the
// device's culture (from the environment unless set). All of it is kept in the
// current runtime's services.
#include <memory>
#include <optional>
#include <string>

// Whether the player has vibration switched on.
class IVibrationSetting {
 public:
  virtual ~IVibrationSetting() = default;
  virtual bool IsVibrationOn() const = 0;
};

// The device's vibration motor and haptic engine.
class IHaptics {
 public:
  virtual ~IHaptics() = default;
  virtual void Vibrate() = 0;
  virtual void LightImpact() = 0;
};

class DeviceServices {
 public:
  // Without a registered setting, vibration counts as off.
  static void SetVibrationSetting(std::shared_ptr<IVibrationSetting> setting);
  static bool IsVibrationOn();
  // nullptr restores the silent default.
  static void SetHaptics(std::shared_ptr<IHaptics> haptics);
  static IHaptics& Haptics();

  // The culture's name, such as "en-US": the one set, else LC_ALL or LANG
  // ("en_US.UTF-8" reads as "en-US"); empty for the C and POSIX locales.
  static std::string CultureName();
  static void SetCultureName(std::optional<std::string> name);
  // The culture's decimal separator for numbers shown to the player ("." unless set).
  static std::string DecimalSeparator();
  static void SetDecimalSeparator(std::optional<std::string> separator);
};
