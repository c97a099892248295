// The speech box: lines typed at 0.05 s a character, the buttons each line
// asks for, moving on and hiding by themselves after 3 s, taps that skip
// ahead, and the close action that runs exactly once.
#include "engine/ui/Canvas.h"
#include "gameplay/GameplayTemplates.h"
#include "gameplay/speech/PopupBoxChat.h"
#include "tests/gameplay/CounterTestSupport.h"

namespace {

using countertest::CounterTest;
using engine::GameObject;

// Stands in for the counter and counts the talk animations. The customer callbacks run at once, so
// nothing waits on an animation.
class TalkCounter : public IOrderCounter {
 public:
  int talks = 0;
  ECustomer NewCustomer(const CookingOrder& o) override { return o.customer; }
  // The callback may be empty, and calling an empty std::function throws.
  void ActiveCustomer(std::function<void()> d) override { if (d) d(); }
  void DeactiveCustomer(std::function<void()> d) override { if (d) d(); }
  void PlayOrderAnim() override { ++talks; }
  void PlayAnimReceive(EFeedback, bool) override {}
  void ShowEmoji(EEmotion, float) override {}
  engine::Vector2 EmojiPosition() const override { return {}; }
  void AddMoney(int) override {}
};

class GameplaySpeechBox : public CounterTest {
 protected:
  void SetUp() override {
    GameplayServices::SetCounter(talk);
    MakeKitchen(EGameplayState::Ordering);
    // The templates must be registered before the speech box can be instantiated by its path.
    RegisterGameplayTemplates(rt());
    GameObject* canvas = engine::ui::CreateUiObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    GameObject* go = rt().Instantiate("01 Prefabs/UI/Popup Box Chat", canvas);
    box = go->GetComponent<Quelt::PopupBoxChat>();
    // Starts hidden, so a test that sees the box knows ShowBoxChat opened it.
    go->SetActive(false);
    Step();
  }
  // Each run of the close action adds one to closed, which lets tests tell one close from two.
  void Show(const Convensation& c) {
    box->ShowBoxChat(c, [this] { ++closed; });
  }
  bool Shown() const { return box->gameObject()->activeSelf(); }
  bool NextShown() const { return box->btnNext->gameObject()->activeSelf(); }
  bool AcceptShown() const { return box->btnAccept->gameObject()->activeSelf(); }
  const std::string& Text() const { return box->txtChat->text(); }
  // Steps until the shown line is typed.
  void FinishTyping() { ASSERT_TRUE(StepUntil([this] { return !box->IsTyping(); }, 1000)); }
  // The first response asks for the accept button, the second for the next button. With both None,
  // the line has no button and leaves by itself.
  static Convensation OneLine(const std::string& text, EConvensationResponse accept = EConvensationResponse::None) {
    Convensation c;
    c.AddText(text, accept, EConvensationResponse::None);
    return c;
  }

  std::shared_ptr<TalkCounter> talk = std::make_shared<TalkCounter>();
  Quelt::PopupBoxChat* box = nullptr;
  int closed = 0;
};

TEST_F(GameplaySpeechBox, ThreeScriptedLinesWaitForNextAndAccept) {
  Show(CookingOrder::BuildScripted({"line_one", "line_two", "line_three"}));
  EXPECT_TRUE(Shown());
  FinishTyping();
  EXPECT_EQ(Text(), "line_one");
  EXPECT_TRUE(NextShown());
  EXPECT_FALSE(AcceptShown());
  EXPECT_EQ(box->btnNext->txts[0]->text(), "Okay");  // "Okay_txt" translated
  // Well past the 3 s after which a line without buttons would move on.
  StepSeconds(10.0f);  // nothing moves on by itself
  EXPECT_EQ(box->idShow, 0);

  box->OnClickNext();
  // The talk animation plays on moving to another line, not for the opening one. Two moves over
  // three lines give 2 at the end, and accepting adds none.
  EXPECT_EQ(talk->talks, 1);
  EXPECT_FALSE(NextShown());  // hidden while typing
  FinishTyping();
  EXPECT_EQ(Text(), "line_two");
  EXPECT_TRUE(NextShown());
  EXPECT_FALSE(AcceptShown());

  box->OnClickNext();
  FinishTyping();
  EXPECT_EQ(Text(), "line_three");
  EXPECT_FALSE(NextShown());
  EXPECT_TRUE(AcceptShown());
  StepSeconds(10.0f);
  EXPECT_EQ(closed, 0);

  box->OnClickAccept();
  // The close action runs within the click, while the box itself may take up to a second to
  // disappear.
  EXPECT_EQ(closed, 1);
  StepSeconds(1.0f);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(talk->talks, 2);
}

TEST_F(GameplaySpeechBox, AFeedbackLineHidesThreeSecondsAfterTyping) {
  const std::string line = "Thank you, that was tasty!";  // 26 characters: 1.3 s
  Show(OneLine(line));
  FinishTyping();
  EXPECT_FALSE(NextShown());
  EXPECT_FALSE(AcceptShown());
  EXPECT_EQ(Text(), line);
  // 2.9 s is just short of the 3 s wait and the next 0.2 s takes it past. The last 5 s show that
  // the action does not run again.
  StepSeconds(2.9f);
  EXPECT_EQ(closed, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(closed, 1);
  StepSeconds(5.0f);
  EXPECT_EQ(closed, 1);
}

TEST_F(GameplaySpeechBox, ATapDuringTypingShowsTheWholeLineThenATapHides) {
  const std::string line = "I would like a burger with <color=#E04B3A>extra</color> cheese";
  Show(OneLine(line));
  // Half a second types about ten characters, so the line is clearly unfinished when the first tap
  // comes.
  StepSeconds(0.5f);
  ASSERT_TRUE(box->IsTyping());
  EXPECT_NE(Text(), line);
  box->OnClickBoxChat();
  EXPECT_FALSE(box->IsTyping());
  EXPECT_EQ(Text(), line);
  EXPECT_EQ(closed, 0);
  box->OnClickBoxChat();  // waiting to hide: hides now
  EXPECT_EQ(closed, 1);
}

TEST_F(GameplaySpeechBox, ATapWhileWaitingForTheNextLineMovesOnNow) {
  Convensation c;
  c.AddText("first", EConvensationResponse::None, EConvensationResponse::None);
  c.AddText("second", EConvensationResponse::None, EConvensationResponse::None);
  Show(c);
  FinishTyping();
  // The tap cuts the 3 s wait short, and the next line is current before another frame runs.
  box->OnClickBoxChat();
  EXPECT_EQ(box->idShow, 1);
  FinishTyping();
  EXPECT_EQ(Text(), "second");
}

TEST_F(GameplaySpeechBox, LinesWithoutButtonsMoveOnByThemselves) {
  Convensation c;
  c.AddText("first", EConvensationResponse::None, EConvensationResponse::None);
  c.AddText("second", EConvensationResponse::None, EConvensationResponse::None);
  Show(c);
  FinishTyping();
  // The second line has only just begun at this point, so its own typing and 3 s wait still lie
  // ahead.
  StepSeconds(3.1f);
  EXPECT_EQ(box->idShow, 1);
  EXPECT_EQ(talk->talks, 1);
  FinishTyping();
  StepSeconds(3.1f);
  EXPECT_EQ(closed, 1);
}

TEST_F(GameplaySpeechBox, AGreetingWaitsForAcceptAndIgnoresTapsOnceTyped) {
  Show(OneLine("Hello there!", EConvensationResponse::Okay));
  FinishTyping();
  EXPECT_TRUE(AcceptShown());
  // Once the line is typed, neither taps nor time may close a greeting; only the accept button
  // does.
  for (int i = 0; i < 3; ++i) box->OnClickBoxChat();
  StepSeconds(20.0f);
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(Shown());
  box->OnClickAccept();
  EXPECT_EQ(closed, 1);
}

TEST_F(GameplaySpeechBox, FortyCharactersTakeTwoSecondsToType) {
  const std::string line(40, 'a');
  Show(OneLine(line));
  Step();  // the frame before typing starts
  // 40 characters at 0.05 s take 2 s. At 1.9 s some are still missing, and the further 0.15 s
  // passes the end.
  StepSeconds(1.9f);
  EXPECT_TRUE(box->IsTyping());
  EXPECT_LT(Text().size(), 40u);
  StepSeconds(0.15f);
  EXPECT_FALSE(box->IsTyping());
  EXPECT_EQ(Text(), line);
}

TEST_F(GameplaySpeechBox, AnEmptyConversationHidesAtOnce) {
  Show(Convensation{});
  // With no line to show, the close action runs inside ShowBoxChat, before any frame. The box
  // object goes later, and that must not run the action again.
  EXPECT_EQ(closed, 1);
  StepSeconds(1.0f);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(closed, 1);
}

TEST_F(GameplaySpeechBox, ANextButtonOnTheLastLineAccepts) {
  Convensation c;
  c.AddText("only line", EConvensationResponse::None, EConvensationResponse::Okay);
  Show(c);
  FinishTyping();
  EXPECT_TRUE(NextShown());
  // With no further line, next closes the box like accept. No line follows, so no talk animation
  // plays.
  box->OnClickNext();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(talk->talks, 0);
}

TEST_F(GameplaySpeechBox, HideFromInsideTheCloseActionRunsItOnce) {
  int runs = 0;
  box->ShowBoxChat(OneLine("bye", EConvensationResponse::Okay), [&] {
    ++runs;
    // The box must let go of the action before running it, or this inner Hide would call it again
    // without end.
    box->Hide();
  });
  FinishTyping();
  box->OnClickAccept();
  EXPECT_EQ(runs, 1);
  box->Hide();
  EXPECT_EQ(runs, 1);
}

TEST_F(GameplaySpeechBox, ALaterHideWithoutANewCloseActionRunsNothing) {
  Show(OneLine("one", EConvensationResponse::Okay));
  FinishTyping();
  box->OnClickAccept();
  // A null action must replace the used one. Were the first kept, closed would reach 2.
  box->ShowBoxChat(OneLine("two", EConvensationResponse::Okay), nullptr);
  FinishTyping();
  box->OnClickAccept();
  EXPECT_EQ(closed, 1);
}

TEST_F(GameplaySpeechBox, ANewConversationStartsFromItsFirstLine) {
  Show(CookingOrder::BuildScripted({"a1", "a2"}));
  FinishTyping();
  box->OnClickNext();
  // By now the first conversation is on its second line, so idShow going back to 0 shows a real
  // reset.
  StepSeconds(0.1f);
  Show(CookingOrder::BuildScripted({"b1"}));
  EXPECT_EQ(box->idShow, 0);
  FinishTyping();
  EXPECT_EQ(Text(), "b1");
  // A single scripted line is also the last one, so it shows accept rather than next.
  EXPECT_TRUE(AcceptShown());
}

}  // namespace
