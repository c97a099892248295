#pragma once
// The live features' popup templates: daily login, lucky wheel, mailbox,
// leaderboard, friend invites and partner referrals, with their rows.
namespace engine {
class Runtime;
}

namespace LiveTemplates {
void Register(engine::Runtime& rt);
}  // namespace LiveTemplates
