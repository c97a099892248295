/*
 * Interprets a tier's questType string, first as an action name and then as a registered
 * ingredient, and builds its description from translated templates. Nothing is cached, so each
 * call resolves the strings again.
 */
#include "app/quests/QuestConfig.h"

#include "app/AppHooks.h"
#include "app/wallet/GameResource.h"
#include "core/Helper.h"
#include "engine/Enum.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"

namespace {
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  // The search resumes after the inserted text, so a replacement that itself contains the
  // placeholder cannot loop forever. The placeholder must not be empty.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}
}  // namespace

std::string FormatQuestText(std::string text, const std::string& arg0, const std::string& arg1) {
  // Since {0} is filled first, a "{1}" inside arg0 is replaced too. With arg1 omitted, "{1}" is
  // erased.
  ReplaceAll(text, "{0}", arg0);
  ReplaceAll(text, "{1}", arg1);
  return text;
}

std::optional<EQuestAction> QuestConfig::Action() const { return engine::EnumFromName<EQuestAction>(questType); }

std::optional<std::string> QuestConfig::Ingredient() const {
  if (!AppHooks::AchievementIngredients().Value(questType)) return std::nullopt;
  return questType;
}

std::shared_ptr<GameResource> QuestConfig::GetQuestReward() const { return GameResource::GetResource(questReward); }

// Ingredient tiers also come back as Login; use Action() to tell them apart.
EQuestAction QuestConfig::GetQuestType() const { return Action().value_or(EQuestAction::Login); }

std::string QuestConfig::GetQuestDesc() const {
  const std::string condition = std::to_string(questCondition);
  if (Action()) {
    // The inner call builds the translation key, so "Login" gives "Login_quest_desc"; the outer
    // call puts the condition into the translated text.
    return FormatQuestText(Helper::GetI2Translation(FormatQuestText("{0}_quest_desc", questType)), condition);
  }
  if (Ingredient()) {
    std::string name = Helper::GetI2Translation(FormatQuestText("{0}_burger_name", questType));
    return FormatQuestText(Helper::GetI2Translation("ingredient_quest_desc"), condition, name);
  }
  engine::Log::Error("Quest type " + questType + " is not recognized.");
  return {};
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(QuestConfig, questType, rewardId, questCondition, questReward)
