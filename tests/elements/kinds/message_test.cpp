#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/kinds/message.h"
#include "elements/kinds/win_exec.h"
#include "tests/elements/kinds/element_fixture.h"

namespace {

using tk::DefaultButton;
using tk::MessageAnswer;
using tk::MessageBoxStyle;
using tk::MessageButtons;
using tk::MessageIcon;

MessageBoxStyle StyleOf(MessageButtons buttons, MessageIcon icon = MessageIcon::None,
                        DefaultButton defaultButton = DefaultButton::First) {
  MessageBoxStyle style;
  style.buttons = buttons;
  style.icon = icon;
  style.defaultButton = defaultButton;
  return style;
}

TEST(MessageElementStyle, EachCodeMapsToItsChoiceAndUnknownCodesToTheFirst) {
  struct Case {
    std::int32_t buttons, icon, defaultButton;
    MessageBoxStyle style;
  };
  const Case cases[] = {
      {0, 4, 0, StyleOf(MessageButtons::Ok, MessageIcon::Information)},  // the About box
      {1, 0, 0, StyleOf(MessageButtons::OkCancel)},
      {2, 0, 0, StyleOf(MessageButtons::YesNo)},
      {3, 0, 0, StyleOf(MessageButtons::YesNoCancel)},
      {4, 0, 0, StyleOf(MessageButtons::RetryCancel)},
      {5, 0, 0, StyleOf(MessageButtons::AbortRetryIgnore)},
      {0, 1, 0, StyleOf(MessageButtons::Ok, MessageIcon::Error)},
      {0, 2, 0, StyleOf(MessageButtons::Ok, MessageIcon::Question)},
      {0, 3, 0, StyleOf(MessageButtons::Ok, MessageIcon::Warning)},
      {0, 0, 1, StyleOf(MessageButtons::Ok, MessageIcon::None, DefaultButton::Second)},
      {0, 0, 2, StyleOf(MessageButtons::Ok, MessageIcon::None, DefaultButton::Third)},
      {3, 2, 2, StyleOf(MessageButtons::YesNoCancel, MessageIcon::Question, DefaultButton::Third)},
      {6, 5, 3, StyleOf(MessageButtons::Ok)},
      {255, 255, 255, StyleOf(MessageButtons::Ok)},
      {-1, -1, -1, StyleOf(MessageButtons::Ok)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.buttons << "," << c.icon << "," << c.defaultButton);
    EXPECT_EQ(THIMessage::Style(c.buttons, c.icon, c.defaultButton), c.style);
  }
}

struct MessageElement : ElementFixture {
  MessageElement() {
    box.Message = "text";
    box.Caption = "title";
    box.Icon = THIMessage::kInformationIcon;
    events.TurnOn();
  }
  THIMessage box{ctx, form};
};

TEST_F(MessageElement, ShowsTheSettingsOwnedByTheWindow) {
  TData none;
  box.doMessage(none, 0);
  ASSERT_EQ(toolkit.messageBoxes.size(), 1u);
  const auto& shown = toolkit.messageBoxes[0];
  EXPECT_EQ(shown.owner, &form.Control());
  EXPECT_EQ(shown.text, "text");
  EXPECT_EQ(shown.caption, "title");
  EXPECT_EQ(shown.style, StyleOf(MessageButtons::Ok, MessageIcon::Information));
}

TEST_F(MessageElement, TheAnswerFiresOnAnswerThenItsOwnEvent) {
  std::vector<TData> answers;
  std::vector<int> order;  // the answer's event, by its answer number
  Record(box.onAnswer, answers);
  Link* byAnswer[] = {&box.onOK,     &box.onCancel, &box.onAbort, &box.onRetry,
                      &box.onIgnore, &box.onYes,    &box.onNo};
  for (int k = 0; k < 7; ++k) {
    byAnswer[k]->Join(
        events,
        [&order, &answers, k](TData& d, std::uint16_t) {
          EXPECT_TRUE(d.IsNull());
          EXPECT_FALSE(answers.empty()) << "onAnswer comes first";
          order.push_back(k + 1);
        },
        0);
  }
  // The answers in the order of their codes, from 0.
  const MessageAnswer kAnswers[] = {MessageAnswer::None,  MessageAnswer::Ok,
                                    MessageAnswer::Cancel, MessageAnswer::Abort,
                                    MessageAnswer::Retry,  MessageAnswer::Ignore,
                                    MessageAnswer::Yes,    MessageAnswer::No};
  for (int answer = 0; answer < 8; ++answer) {
    SCOPED_TRACE(answer);
    answers.clear();
    order.clear();
    toolkit.messageBoxAnswer = kAnswers[answer];
    TData none;
    box.doMessage(none, 0);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].kind, TData::Kind::Int);
    EXPECT_EQ(answers[0].i, answer);
    if (answer >= 1 && answer <= 7) {
      EXPECT_EQ(order, std::vector<int>{answer});
    } else {
      EXPECT_TRUE(order.empty());
    }
  }
}

TEST_F(MessageElement, LinkedPointsSupplyTheirSettings) {
  Supply(box.Points.Message, TData::Str("pulled text"));
  Supply(box.Points.Caption, TData::Str("pulled title"));
  Supply(box.Points.Buttons, TData::Int(2));
  Supply(box.Points.Icon, TData::Int(1));
  Supply(box.Points.DefaultButton, TData::Int(1));
  TData none;
  box.doMessage(none, 0);
  const auto& shown = toolkit.messageBoxes.at(0);
  EXPECT_EQ(shown.text, "pulled text");
  EXPECT_EQ(shown.caption, "pulled title");
  EXPECT_EQ(shown.style,
            StyleOf(MessageButtons::YesNo, MessageIcon::Error, DefaultButton::Second));
}

TEST_F(MessageElement, EmptySettingsTakeTheIncomingDatumAndItsChain) {
  box.Message = "";
  box.Caption = "";
  box.Icon = 0;
  TData incoming = TData::Str("from the datum");
  incoming.next = std::make_unique<TData>(TData::Str("chained title"));
  incoming.next->next = std::make_unique<TData>(TData::Int(1));
  box.doMessage(incoming, 0);
  const auto& shown = toolkit.messageBoxes.at(0);
  EXPECT_EQ(shown.text, "from the datum");
  EXPECT_EQ(shown.caption, "chained title");
  EXPECT_EQ(shown.style, StyleOf(MessageButtons::OkCancel));
}

struct WinExecElement : ElementFixture {
  WinExecElement() {
    opener.FileName = "https://site.example/";
    opener.ShowMode = tk::ShowCommand::Normal;
    Record(opener.onNoFile, noFile);
    events.TurnOn();
  }
  THIWinExec opener{ctx};
  std::vector<TData> noFile;
};

TEST_F(WinExecElement, AnAddressIsNoFileAndIsOpenedAsItStands) {
  TData none;
  opener.doShellOpen(none, 0);
  ASSERT_EQ(noFile.size(), 1u);
  EXPECT_EQ(noFile[0].kind, TData::Kind::Int);
  EXPECT_EQ(noFile[0].i, 1);
  ASSERT_EQ(toolkit.shellOpens.size(), 1u);
  EXPECT_EQ(toolkit.shellOpens[0].file, "https://site.example/");
  EXPECT_EQ(toolkit.shellOpens[0].show, tk::ShowCommand::Normal);
}

TEST_F(WinExecElement, AnExistingFileIsOpenedWithoutOnNoFile) {
  opener.FileName = "C:\\readme.txt";
  toolkit.existingFiles.insert("C:\\readme.txt");
  TData none;
  opener.doShellOpen(none, 0);
  EXPECT_TRUE(noFile.empty());
  ASSERT_EQ(toolkit.shellOpens.size(), 1u);
  EXPECT_EQ(toolkit.shellOpens[0].file, "C:\\readme.txt");
}

TEST_F(WinExecElement, TheFileNamePointOrTheIncomingDatumSuppliesTheFile) {
  opener.FileName = "";
  TData incoming = TData::Str("from the datum");
  opener.doShellOpen(incoming, 0);
  Supply(opener.Points.FileName, TData::Str("from the point"));
  opener.doShellOpen(incoming, 0);
  ASSERT_EQ(toolkit.shellOpens.size(), 2u);
  EXPECT_EQ(toolkit.shellOpens[0].file, "from the datum");
  EXPECT_EQ(toolkit.shellOpens[1].file, "from the point");
}

}  // namespace
