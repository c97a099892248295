#pragma once
// Builds the burger kitchen's heads-up display under a root canvas: the top
// bar (kitchen coins, fame, settings), the day bar and the patience bar, the
// booster panel with its three status items, the order strip, the bottom
// zone (order preview, developer buttons), the table buttons wired to the
// kitchen scroller and the tutorial's text banner.
namespace engine {
class GameObject;
}
namespace Quelt {
class CookingScene;
}
class UIGameplayBurger;

UIGameplayBurger* BuildBurgerHud(engine::GameObject* canvasRoot, Quelt::CookingScene* scene);
