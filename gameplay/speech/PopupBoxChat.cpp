/*
 * Plays a conversation as a chain of routines: StartLine runs IETyping, which ends in
 * LineComplete, and that either leaves the reply buttons up or starts one of two timers.
 * IEWaitNext leads to the following line through OnClickNext, and IEWaitHide closes the box. The
 * three routine handles double as the state, since OnClickBoxChat decides what a tap does by which
 * one is running. Every way of closing goes through Hide, which runs the close action.
 */
#include "gameplay/speech/PopupBoxChat.h"

#include "core/Helper.h"
#include "core/Utf8.h"
#include "core/sound/AudioManager.h"
#include "core/ui/UIManager.h"
#include "engine/Enum.h"
#include "gameplay/GameplayManager.h"
#include "engine/Services.h"

void Popups::ShowBoxChat(const Convensation& orderText, UiAction actionClose) {
  UIManager* m = UIManager::Instance();
  if (auto* p = m ? m->Open<IPopupBoxChat>(Quelt::PopupBoxChat::kTemplateName) : nullptr)
    p->ShowBoxChat(orderText, std::move(actionClose));
}

void Popups::HideBoxChat() {
  if (UIManager* m = UIManager::Instance()) m->HideUI(Quelt::PopupBoxChat::kTemplateName);
}

namespace Quelt {

namespace {
struct LookProviderSlot {
  std::function<std::string()> provider;
};
std::function<std::string()>& LookProvider() { return engine::Services::Current().Get<LookProviderSlot>().provider; }
}  // namespace

void PopupBoxChat::SetLookProvider(std::function<std::string()> provider) { LookProvider() = std::move(provider); }

void PopupBoxChat::ShowBoxChat(const Convensation& convensation, UiAction actionClose) {
  UIBase::Show();
  // Asked at each opening, so a changed look shows the next time the box is used.
  if (imgBoxChat && LookProvider()) {
    std::string sprite = LookProvider()();
    if (!sprite.empty()) imgBoxChat->SetSprite(sprite);
  }
  // A box reopened in the middle of a conversation must drop the old typing and timers before
  // idShow returns to 0.
  StopRoutines();
  orderText = convensation;
  idShow = 0;
  if (actionClose) {
    actionOnClose = [this, actionClose = std::move(actionClose)] {
      // Cleared before the call, so an action that opens another conversation can store its own
      // close action without losing it here.
      actionOnClose = nullptr;
      actionClose();
    };
  }
  if (orderText.lstTxtOrder.empty()) {
    Hide();
    return;
  }
  TakeResponses();
  StartLine();
}

void PopupBoxChat::TakeResponses() {
  const ConvensationTextConfig& line = orderText.lstTxtOrder[static_cast<size_t>(idShow)];
  nextResponseType = line.responseNext;
  acceptResponseType = line.responseAcept;
}

void PopupBoxChat::StartLine() {
  // The box may be hidden by a parent, in which case the line is not typed.
  if (!gameObject()->activeInHierarchy()) return;
  txtCoroutine = StartRoutine(IETyping());
}

engine::Routine PopupBoxChat::IETyping() {
  ShowButton(btnNext.Get(), EConvensationResponse::None);
  ShowButton(btnAccept.Get(), EConvensationResponse::None);
  if (AudioManager* am = AudioManager::Instance()) am->PlayRandomVoice();
  if (txtChat) txtChat->SetText("");
  co_await engine::NextFrame();
  const std::string full = orderText.lstTxtOrder[static_cast<size_t>(idShow)].text;
  // Counts code points rather than bytes, so an accented letter takes no longer than a plain one;
  // 40 characters take 2 s.
  const float duration = static_cast<float>(utf8::CodePointCount(full)) * kSecondsPerCharacter;
  engine::ui::Text* text = txtChat.Get();
  if (text) {
    text->SetRichText(true);
    engine::Ref<engine::ui::Text> target(text);
    typing_ = engine::Tweens::Text(
                  [target](const std::string& s) {
                    if (target) target->SetText(s);
                  },
                  full, duration)
                  .SetEase(engine::Ease::Linear)
                  .SetTarget(text);
    engine::Tween t = typing_;
    auto typingDone = [t] { return !t.IsActive(); };
    co_await engine::WaitUntil(typingDone);
  }
  LineComplete();
}

// Reached both when typing ends and when a tap cuts it short, so it writes the full text itself.
void PopupBoxChat::LineComplete() {
  txtCoroutine.Stop();
  txtCoroutine = {};
  // Has to come before the text is set, or the tween could overwrite the full line with a partial
  // one.
  if (txtChat) engine::Tweens::Kill(txtChat.Get());
  if (orderText.lstTxtOrder.empty()) return;
  if (txtChat) txtChat->SetText(orderText.lstTxtOrder[static_cast<size_t>(idShow)].text);
  ShowButton(btnAccept.Get(), acceptResponseType);
  ShowButton(btnNext.Get(), nextResponseType);
  // With a button showing, the box waits for the player and starts no timer.
  if (acceptResponseType != EConvensationResponse::None || nextResponseType != EConvensationResponse::None) return;
  if (!gameObject()->activeInHierarchy()) return;
  // Of three lines, 0 and 1 lead on by themselves and 2 closes the box.
  if (idShow < static_cast<int>(orderText.lstTxtOrder.size()) - 1)
    nextCoroutine = StartRoutine(IEWaitNext());
  else
    autoHideCoroutine = StartRoutine(IEWaitHide());
}

void PopupBoxChat::ShowButton(PizzaButton* button, EConvensationResponse response) {
  if (!button) return;
  const bool show = response != EConvensationResponse::None;
  button->gameObject()->SetActive(show);
  if (show) button->SetText(Helper::GetI2Translation(engine::EnumToString(response) + "_txt"));
}

engine::Routine PopupBoxChat::IEWaitNext() {
  co_await engine::WaitSeconds(kWaitNextLine);
  // Dropped first, because OnClickNext stops nextCoroutine, and that would be the routine now
  // running.
  nextCoroutine = {};
  OnClickNext();
}

engine::Routine PopupBoxChat::IEWaitHide() {
  co_await engine::WaitSeconds(kWaitNextLine);
  // Cleared for the same reason: Hide stops whatever this handle refers to.
  autoHideCoroutine = {};
  Hide();
}

void PopupBoxChat::OnClickNext() {
  // A click during the wait cancels the timer, which would otherwise skip a further line.
  nextCoroutine.Stop();
  nextCoroutine = {};
  if (idShow >= static_cast<int>(orderText.lstTxtOrder.size()) - 1) {
    // No line follows: the next button accepts.
    Hide();
    return;
  }
  if (GameplayManager* gm = GameplayManager::Instance()) gm->PlayCustomerTalk();
  ++idShow;
  TakeResponses();
  StartLine();
}

void PopupBoxChat::OnClickAccept() { Hide(); }

void PopupBoxChat::OnClickBoxChat() {
  if (txtCoroutine.IsRunning()) {
    LineComplete();
  } else if (nextCoroutine.IsRunning()) {
    nextCoroutine.Stop();
    OnClickNext();
  } else if (autoHideCoroutine.IsRunning()) {
    autoHideCoroutine.Stop();
    autoHideCoroutine = {};
    Hide();
  }
}

void PopupBoxChat::StopRoutines() {
  autoHideCoroutine.Stop();
  autoHideCoroutine = {};
  txtCoroutine.Stop();
  txtCoroutine = {};
  nextCoroutine.Stop();
  nextCoroutine = {};
  if (txtChat) engine::Tweens::Kill(txtChat.Get());
}

void PopupBoxChat::Hide() {
  UIBase::Hide();
  StopRoutines();
  if (actionOnClose) {
    // Moved to a local and cleared first, so a nested Hide() finds nothing to run, and the closure
    // stays alive while it resets actionOnClose. It runs last because it may open a new
    // conversation, which StopRoutines would cut off.
    std::function<void()> action = std::move(actionOnClose);
    actionOnClose = nullptr;
    action();
  }
}

}  // namespace Quelt
