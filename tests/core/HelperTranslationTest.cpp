// Helper: translation lookup, language choice, device country and feedback.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "core/DeviceServices.h"
#include "core/Helper.h"
#include "engine/Log.h"

namespace {

// The row "empty" has a key with blank cells, and "en_only" ends before the German column. The
// Chinese column's name is longer than the enumerator, which the lookup by ELanguage has to
// bridge.
const char* kTerms =
    "Key,English,German,Chinese (Traditional)\n"
    "hello,Hello,Hallo,你好\n"
    "empty,,,\n"
    "en_only,Only English\n";

class HelperTranslation : public ::testing::Test {
 protected:
  // Built anew from kTerms for each test, so terms and listeners are set up from the same start.
  ScopedLocalization loc_{kTerms};
};

TEST_F(HelperTranslation, MissingOrEmptyTranslationShowsTheKey) {
  EXPECT_EQ(Helper::GetI2Translation("hello"), "Hello");
  EXPECT_EQ(Helper::GetI2Translation("missing_key"), "missing_key");
  EXPECT_EQ(Helper::GetI2Translation("empty"), "empty");
  // Asserted because under English the next lookup would find "Only English".
  ASSERT_TRUE(Helper::SetI2Language("German"));
  // The lookup falls back to the key, not to the English text.
  EXPECT_EQ(Helper::GetI2Translation("en_only"), "en_only");
}

TEST_F(HelperTranslation, LanguageByMemberName) {
  EXPECT_TRUE(Helper::SetI2Language(ELanguage::Chinese));
  EXPECT_EQ(loc_->CurrentLanguage(), "Chinese (Traditional)");
  EXPECT_EQ(Helper::GetI2Translation("hello"), "你好");
  EXPECT_TRUE(Helper::SetI2Language(ELanguage::English));
  EXPECT_EQ(loc_->CurrentLanguage(), "English");
}

TEST_F(HelperTranslation, UnofferedLanguageIsRefused) {
  ASSERT_TRUE(Helper::SetI2Language(ELanguage::German));
  int changes = 0;
  // Added after German is chosen, so the counter sees only what follows.
  loc_->AddLanguageChangeListener([&] { ++changes; });
  engine::LogCapture log;
  EXPECT_FALSE(Helper::SetI2Language(ELanguage::Vietnamese));
  // Names given as text are case-sensitive, so "german" is refused although German is offered.
  EXPECT_FALSE(Helper::SetI2Language("german"));
  EXPECT_EQ(loc_->CurrentLanguage(), "German");
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
  EXPECT_TRUE(log.Lines()[0].text.ends_with("Vietnamese")) << log.Lines()[0].text;
  EXPECT_TRUE(log.Lines()[1].text.ends_with("german"));
  // A refused language neither changes the current one nor notifies listeners.
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(Helper::SetI2Language("English"));
  EXPECT_EQ(changes, 1);
}

TEST(HelperTranslationShipped, ShippedTermsHaveEnglishAndChinese) {
  ScopedLocalization loc("Key,English\n");
  // Loads the term file from the default path in place of the one-line table, so this test depends
  // on that file's contents.
  ASSERT_TRUE(loc->LoadCsvFile(engine::Localization::DefaultCsvPath()));
  EXPECT_EQ(Helper::GetI2Translation("txt_ok"), "OK");
  EXPECT_TRUE(Helper::SetI2Language(ELanguage::Chinese));
  EXPECT_EQ(Helper::GetI2Translation("txt_cancel"), "取消");
  EXPECT_TRUE(Helper::SetI2Language(ELanguage::German));
  EXPECT_TRUE(Helper::SetI2Language(ELanguage::French));
  EXPECT_TRUE(Helper::SetI2Language(ELanguage::Japanese));
}

class HelperCountry : public ::testing::Test {
 protected:
  // The country code is kept in a static member and would carry over between tests, so it is
  // cleared before and after each one.
  void SetUp() override { Helper::deviceCountryCode.clear(); }
  void TearDown() override {
    Helper::deviceCountryCode.clear();
  }
};

TEST_F(HelperCountry, RegionOfTheCulture) {
  struct Case {
    const char* culture;
    const char* code;
  };
  // The region is the last part of the culture name, in upper case: "zh-Hant-TW" gives TW. Without
  // a two-letter region, as in "en" or the numeric "es-419", the answer is US.
  for (auto c : {Case{"en-US", "US"}, Case{"de-de", "DE"}, Case{"zh-Hant-TW", "TW"}, Case{"vi-VN", "VN"},
                 Case{"en", "US"}, Case{"", "US"}, Case{"es-419", "US"}}) {
    // Without this, every round after the first would get the stored code back.
    Helper::deviceCountryCode.clear();
    DeviceServices::SetCultureName(std::string(c.culture));
    EXPECT_EQ(Helper::GetDeviceCountryCode(), c.code) << c.culture;
  }
}

TEST_F(HelperCountry, WorkedOutOnce) {
  DeviceServices::SetCultureName(std::string("fr"));
  EXPECT_EQ(Helper::GetDeviceCountryCode(), "US");
  DeviceServices::SetCultureName(std::string("fr-FR"));
  // A new lookup would give FR, so US shows that the first answer was kept.
  EXPECT_EQ(Helper::GetDeviceCountryCode(), "US");
}

// Counts the calls, so the test can tell a full vibration from a light pulse.
class CountingHaptics : public IHaptics {
 public:
  void Vibrate() override { ++vibrations; }
  void LightImpact() override { ++pulses; }
  int vibrations = 0, pulses = 0;
};

class FixedSetting : public IVibrationSetting {
 public:
  explicit FixedSetting(bool on) : on_(on) {}
  bool IsVibrationOn() const override { return on_; }
  // Public so that the test can switch it after the object has been registered.
  bool on_;
};

TEST(HelperDevice, VibrationFollowsTheSetting) {
  auto haptics = std::make_shared<CountingHaptics>();
  auto setting = std::make_shared<FixedSetting>(false);
  DeviceServices::SetHaptics(haptics);
  DeviceServices::SetVibrationSetting(setting);
  Helper::PlayVibration();
  Helper::PlayHaptic();
  EXPECT_EQ(haptics->vibrations + haptics->pulses, 0);
  // Takes effect without registering again, so the setting is asked on each call and not stored.
  setting->on_ = true;
  Helper::PlayVibration();
  Helper::PlayHaptic();
  Helper::PlayHaptic();
  EXPECT_EQ(haptics->vibrations, 1);
  EXPECT_EQ(haptics->pulses, 2);
  // Without a registered setting nothing vibrates.
  DeviceServices::SetVibrationSetting(nullptr);
  Helper::PlayVibration();
  EXPECT_EQ(haptics->vibrations, 1);
}

}  // namespace
