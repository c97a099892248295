#pragma once
// One of the two buttons that lead to the previous or next kitchen table: the
// table's icon and a dot when something is ready there.
#include <string>

#include "engine/Object.h"
#include "engine/ui/Image.h"

class SceneSelectButton : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::GameObject> notiObj;

  void InitButton(const std::string& sprite, bool noti);
};
