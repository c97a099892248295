#pragma once
// Developer scenes of the live features' popups, with records set in memory
// (nothing is loaded or saved): "live-daily-login" opens the daily login on
// its third day, "live-lucky-wheel" opens the wheel and spins it;
// "live-mail-box", "live-leaderboard", "live-invite-friend" and
// "live-partner-referal" open those popups with sample records.
namespace engine {
class Runtime;
}

inline constexpr const char* kLiveDailyLoginScene = "live-daily-login";
inline constexpr const char* kLiveLuckyWheelScene = "live-lucky-wheel";

void RegisterLiveFeaturesScenes(engine::Runtime& rt);
