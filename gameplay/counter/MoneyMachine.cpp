/*
 * Turns a coin change into a sound, a squash of the register and a label that rises and fades.
 * AddMoney filters the change and passes it to ShowChange, which prepares the label and starts the
 * squash; the squash's completion calls ShowLabel. Each rise begins at startPos, so Start must
 * have stored it before the first change.
 */
#include "gameplay/counter/MoneyMachine.h"

#include <string>

#include "engine/Tween.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/counter/GameplaySound.h"

void MoneyMachine::Start() {
  if (!txtMoney) return;
  engine::Vector3 p = txtMoney->transform().localPosition();
  startPos = {p.x, p.y};
  txtMoney->gameObject()->SetActive(false);
}

void MoneyMachine::AddMoney(int money) {
  if (money == 0) return;
  if (GameplayManager* gm = GameplayManager::Instance(); gm && gm->CurrentState() == EGameplayState::Cooking) return;
  PlayGameplaySfx(ESfx::SoundReceiveCoin);
  ShowChange(money);
  if (money > 0) {
    engine::Vector3 from = flyingCoinParent ? flyingCoinParent->transform().position() : transform().position();
    GameplayServices::Ui().ShowCommonObjectFly(ECommonResource::Coin, money, {from.x, from.y});
  }
}

void MoneyMachine::ShowChange(int money) {
  if (txtMoney) {
    engine::Tweens::Kill(txtMoney.Get());
    engine::Tweens::Kill(txtMoney->gameObject());
    // A rise that was cut short leaves the label partway up, so it goes back to its start before
    // the next one.
    txtMoney->transform().SetLocalPosition({startPos.x, startPos.y, 0});
    // to_string brings its own minus sign: 15 reads "+15" and -5 reads "-5".
    txtMoney->text = money > 0 ? "+" + std::to_string(money) : std::to_string(money);
    txtMoney->color = money > 0 ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1};
  }
  // The squash restarts when one is still running. Depth keeps scale 1 so the
  // transform stays invertible.
  engine::Tweens::Kill(gameObject());
  engine::Tween squash = engine::Tweens::Sequence();
  squash.SetTarget(gameObject());
  squash.Append(engine::Tweens::Scale(transform(), engine::Vector3{0.9f, 1.1f, 1.0f}, 0.2f));
  squash.Append(engine::Tweens::Scale(transform(), engine::Vector3{1.05f, 0.95f, 1.0f}, 0.1f));
  squash.Append(engine::Tweens::Scale(transform(), engine::Vector3{1.0f, 1.0f, 1.0f}, 0.05f));
  // The three steps take 0.2 + 0.1 + 0.05 = 0.35 seconds, and the label starts rising only after
  // them.
  squash.OnComplete([this] { ShowLabel(); });
}

void MoneyMachine::ShowLabel() {
  if (!txtMoney) return;
  WorldText* label = txtMoney.Get();
  label->gameObject()->SetActive(true);
  label->color.a = 1.0f;
  engine::Tweens::To([label] { return label->color.a; }, [label](float a) { label->color.a = a; }, 0.0f, 1.0f)
      .SetTarget(label);
  engine::Tweens::LocalMoveY(label->transform(), startPos.y + 2.0f, 1.0f).OnComplete([label] {
    label->gameObject()->SetActive(false);
  });
}
