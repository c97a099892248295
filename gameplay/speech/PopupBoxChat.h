#pragma once
// The speech bubble in which a customer says a conversation line by line:
// each line is typed at 0.05 s a character with a talking voice, then offers
// the buttons the line asks for, or moves on by itself after 3 s; a tap on
// the bubble skips ahead. Hiding runs the opener's close action, once.
//
//   An empty conversation hides the bubble at once. A next button on the last
//   line accepts. Hide() from inside the close action is safe.
#include <functional>
#include <string>

#include "core/ui/PopupContracts.h"
#include "core/ui/UIBase.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/OrderModel.h"
#include "gameplay/speech/PizzaButton.h"

// "Popup Box Chat" as its openers see it.
class IPopupBoxChat {
 public:
  virtual ~IPopupBoxChat() = default;
  virtual void ShowBoxChat(const Convensation& orderText, UiAction actionClose) = 0;
};

namespace Popups {
// The speech box with these lines; actionClose runs once when it closes.
void ShowBoxChat(const Convensation& orderText, UiAction actionClose);
// Hides the speech box, only when it is active.
void HideBoxChat();
}  // namespace Popups

namespace Quelt {

class PopupBoxChat : public UIBase, public IPopupBoxChat {
 public:
  static constexpr const char* kTemplateName = "Popup Box Chat";
  static constexpr float kSecondsPerCharacter = 0.05f;
  static constexpr float kWaitNextLine = 3.0f;

  engine::Ref<engine::ui::Image> imgBoxChat;
  engine::Ref<engine::ui::Text> txtChat;
  engine::Ref<PizzaButton> btnNext;
  engine::Ref<PizzaButton> btnAccept;
  std::function<void()> actionOnClose;
  engine::RoutineHandle txtCoroutine;
  engine::RoutineHandle nextCoroutine;
  engine::RoutineHandle autoHideCoroutine;
  Convensation orderText;
  int idShow = 0;
  EConvensationResponse nextResponseType = EConvensationResponse::None;
  EConvensationResponse acceptResponseType = EConvensationResponse::None;

  void ShowBoxChat(const Convensation& convensation, UiAction actionClose) override;
  void OnClickNext();
  void OnClickAccept();
  void OnClickBoxChat();
  void Hide() override;

  bool IsTyping() const { return txtCoroutine.IsRunning(); }
  // The sprite of the bubble (the decoration equipped at the box-chat
  // position); empty keeps the authored one. The burger kitchen sets it.
  static void SetLookProvider(std::function<std::string()> provider);

 private:
  engine::Routine IETyping();
  engine::Routine IEWaitNext();
  engine::Routine IEWaitHide();
  void StartLine();
  void LineComplete();
  void TakeResponses();
  void StopRoutines();
  static void ShowButton(PizzaButton* button, EConvensationResponse response);
  engine::Tween typing_;
};

}  // namespace Quelt
