#pragma once
// The shop's templates: the shop book "Popup Shop" with its three pages and
// their rows, the decoration preview "Popup Decor Preview", the store "Popup
// Shop Iap" and "Popup Promote Resource".
namespace engine {
class Runtime;
}

namespace ShopTemplates {
inline constexpr const char* kIngredientRow = "Meta/ShopIngredientItem";
inline constexpr const char* kUpgradeRow = "Meta/ShopUpgradeItem";
inline constexpr const char* kDecorationRow = "Meta/ShopDecorationItem";

void Register(engine::Runtime& rt);
}  // namespace ShopTemplates
