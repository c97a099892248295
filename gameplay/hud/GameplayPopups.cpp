#include "gameplay/hud/GameplayPopups.h"

#include "app/startup/GameManager.h"
#include "core/Helper.h"
#include "core/ui/UIManager.h"

void PopupPauseGame::Show() {
  UIBase::Show();
  if (GameManager* gm = GameManager::Instance()) gm->TryActiveHackMode();
}

void PopupPauseGame::OnClickHome() {
  UIManager* m = UIManager::Instance();
  if (!m) return;
  m->ShowPopupConfirm(
      [] {
        if (GameManager* gm = GameManager::Instance()) gm->GoSceneHome();
      },
      [] {}, Helper::GetI2Translation("txt_return_home"), Helper::GetI2Translation("txt_warning"),
      EButtonColor::Blue, Helper::GetI2Translation("txt_confirm"), EButtonColor::Green,
      Helper::GetI2Translation("txt_cancel"));
}

void PopupSetting::Show() {
  UIBase::Show();
  GameManager* gm = GameManager::Instance();
  if (gm && gm->GameState() == EGameState::Home) gm->TryActiveHackMode();
}

void PopupSetting::OnClickLanguage() {
  if (UIManager* m = UIManager::Instance()) m->ShowPopupLanguage();
}

void PopupEndgame::Show() { UIBase::Show(); }

void PopupEndgame::OnClickPlay() {
  if (GameManager* gm = GameManager::Instance()) gm->PlayGame();
}

void PopupEndgame::OnClickHome() {
  if (GameManager* gm = GameManager::Instance()) gm->GoSceneHome();
}
