/*
 * Adds the label to the draw list as one unwrapped text item, or adds nothing while it is empty or
 * fully transparent.
 */
#include "gameplay/counter/WorldText.h"

void WorldText::AppendDrawItems(engine::DrawItemSink& out) const {
  if (text.empty() || color.a <= 0.0f) return;
  engine::DrawItem item = BaseItem();
  item.kind = engine::DrawKind::Text;
  item.text = text;
  item.color = color;
  item.fontSize = fontSize;
  item.size = size;
  item.richText = richText;
  item.wrap = false;
  item.maskInteraction = static_cast<int>(maskInteraction);
  out.push_back(std::move(item));
}
