/*
 * Sets the icon and the dot, skipping whichever reference is missing.
 */
#include "gameplay/scroller/SceneSelectButton.h"

void SceneSelectButton::InitButton(const std::string& sprite, bool noti) {
  if (icon) icon->SetSprite(sprite);
  if (notiObj) notiObj->SetActive(noti);
}
