/*
 * Drives the message box and file opening elements over the in-memory toolkit, which records
 * requests in messageBoxes and shellOpens for the tests to inspect. The fixtures set an element's
 * fields and turn the events on; a test then joins recorders or suppliers to links, calls
 * doMessage or doShellOpen directly and compares what was recorded. Between them the tests cover
 * three sources of a setting: the element's field, a joined data point and the incoming datum.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/message.h"
#include "elements/win_exec.h"
#include "tests/scheme/element_fixture.h"

namespace {

TEST(MessageElementFlags, EachCodeMapsToItsFlagAndUnknownCodesToNone) {
  struct Case {
    std::int32_t buttons, icon, defaultButton;
    unsigned flags;
  };
  // The mixed row shows the three parts combined by "or". The last three rows try codes just past
  // the known ones, far past them and negative; such codes add no flag and raise no error.
  const Case cases[] = {
      {0, 4, 0, tk::kMbOk | tk::kMbIconInformation},  // the About box: 64
      {1, 0, 0, tk::kMbOkCancel},
      {2, 0, 0, tk::kMbYesNo},
      {3, 0, 0, tk::kMbYesNoCancel},
      {4, 0, 0, tk::kMbRetryCancel},
      {5, 0, 0, tk::kMbAbortRetryIgnore},
      {0, 1, 0, tk::kMbIconError},
      {0, 2, 0, tk::kMbIconQuestion},
      {0, 3, 0, tk::kMbIconWarning},
      {0, 0, 1, tk::kMbDefButton2},
      {0, 0, 2, tk::kMbDefButton3},
      {3, 2, 2, tk::kMbYesNoCancel | tk::kMbIconQuestion | tk::kMbDefButton3},
      {6, 5, 3, 0},
      {255, 255, 255, 0},
      {-1, -1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.buttons << "," << c.icon << "," << c.defaultButton);
    EXPECT_EQ(THIMessage::Flags(c.buttons, c.icon, c.defaultButton), c.flags);
  }
  // Pins the number itself, which the table cannot do because it uses the same named constants on
  // both sides.
  EXPECT_EQ(THIMessage::Flags(0, 4, 0), 64u);
}

// The toolkit and the form live in the base class, so they are built before the box and destroyed
// after it.
struct MessageElement : ElementFixture {
  MessageElement() {
    box.Message = "text";
    box.Caption = "title";
    box.Icon = 4;
    events.TurnOn();
  }
  THIMessage box{ctx, form};
};

TEST_F(MessageElement, ShowsTheSettingsOwnedByTheWindow) {
  TData none;
  box.doMessage(none, 0);
  // Fatal, because the next line takes the first element.
  ASSERT_EQ(toolkit.messageBoxes.size(), 1u);
  const auto& shown = toolkit.messageBoxes[0];
  EXPECT_EQ(shown.owner, &form.Control());
  EXPECT_EQ(shown.text, "text");
  EXPECT_EQ(shown.caption, "title");
  EXPECT_EQ(shown.flags, tk::kMbOk | tk::kMbIconInformation);
}

TEST_F(MessageElement, TheAnswerFiresOnAnswerThenItsOwnEvent) {
  std::vector<TData> answers;
  std::vector<int> order;  // the answer's event, by its answer number
  Record(box.onAnswer, answers);
  // Ordered by answer number: index k holds the event of answer k + 1, so onOK is answer 1 and
  // onNo is answer 7.
  Link* byAnswer[] = {&box.onOK,     &box.onCancel, &box.onAbort, &box.onRetry,
                      &box.onIgnore, &box.onYes,    &box.onNo};
  for (int k = 0; k < 7; ++k) {
    // These joins stay in place for the whole test, so the handler holds the two vectors by
    // reference but copies k, which changes with each pass.
    byAnswer[k]->Join(
        events,
        [&order, &answers, k](TData& d, std::uint16_t) {
          EXPECT_TRUE(d.IsNull());
          // The vector is emptied before each answer, so an entry in it at this moment proves that
          // onAnswer has already fired for this one.
          EXPECT_FALSE(answers.empty()) << "onAnswer comes first";
          order.push_back(k + 1);
        },
        0);
  }
  // After the seven known answers come 0, 8 and -1, which lie outside the range: they still reach
  // onAnswer with their number but fire none of the seven events.
  for (int answer : {1, 2, 3, 4, 5, 6, 7, 0, 8, -1}) {
    SCOPED_TRACE(answer);
    answers.clear();
    order.clear();
    toolkit.messageBoxAnswer = answer;
    TData none;
    box.doMessage(none, 0);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].kind, TData::Kind::Int);
    EXPECT_EQ(answers[0].i, answer);
    if (answer >= 1 && answer <= 7) {
      // Comparing the whole vector also rules out a second event: answer 6 must leave exactly {6}.
      EXPECT_EQ(order, std::vector<int>{answer});
    } else {
      EXPECT_TRUE(order.empty());
    }
  }
}

// The fixture's own text, title and icon are still set, so the pulled values show that a joined
// point wins over the field.
TEST_F(MessageElement, LinkedPointsSupplyTheirSettings) {
  Supply(box.Points.Message, TData::Str("pulled text"));
  Supply(box.Points.Caption, TData::Str("pulled title"));
  Supply(box.Points.Buttons, TData::Int(2));
  Supply(box.Points.Icon, TData::Int(1));
  Supply(box.Points.DefaultButton, TData::Int(1));
  TData none;
  box.doMessage(none, 0);
  // With at(), an absent box ends the test with an exception instead of an invalid read.
  const auto& shown = toolkit.messageBoxes.at(0);
  EXPECT_EQ(shown.text, "pulled text");
  EXPECT_EQ(shown.caption, "pulled title");
  EXPECT_EQ(shown.flags, tk::kMbYesNo | tk::kMbIconError | tk::kMbDefButton2);
}

TEST_F(MessageElement, EmptySettingsTakeTheIncomingDatumAndItsChain) {
  box.Message = "";
  box.Caption = "";
  // Left at the fixture's 4, the icon would add the information flag to the expected result.
  box.Icon = 0;
  TData incoming = TData::Str("from the datum");
  incoming.next = std::make_unique<TData>(TData::Str("chained title"));
  // The chain is used up in order: the first datum becomes the text, the second the caption, and
  // the third, 1, the buttons code, which gives OK and Cancel.
  incoming.next->next = std::make_unique<TData>(TData::Int(1));
  box.doMessage(incoming, 0);
  const auto& shown = toolkit.messageBoxes.at(0);
  EXPECT_EQ(shown.text, "from the datum");
  EXPECT_EQ(shown.caption, "chained title");
  EXPECT_EQ(shown.flags, tk::kMbOkCancel);
}

struct WinExecElement : ElementFixture {
  WinExecElement() {
    opener.FileName = "https://site.example/";
    opener.ShowMode = tk::kSwShowNormal;
    Record(opener.onNoFile, noFile);
    events.TurnOn();
  }
  THIWinExec opener{ctx};
  std::vector<TData> noFile;
};

// A file that is not found is reported through onNoFile with the datum 1, and the open request
// still goes out with the text unchanged.
TEST_F(WinExecElement, AnAddressIsNoFileAndIsOpenedAsItStands) {
  TData none;
  opener.doShellOpen(none, 0);
  ASSERT_EQ(noFile.size(), 1u);
  EXPECT_EQ(noFile[0].kind, TData::Kind::Int);
  EXPECT_EQ(noFile[0].i, 1);
  ASSERT_EQ(toolkit.shellOpens.size(), 1u);
  EXPECT_EQ(toolkit.shellOpens[0].file, "https://site.example/");
  EXPECT_EQ(toolkit.shellOpens[0].showCommand, tk::kSwShowNormal);
}

TEST_F(WinExecElement, AnExistingFileIsOpenedWithoutOnNoFile) {
  opener.FileName = "C:\\readme.txt";
  // The in-memory toolkit's set of files that count as present; without this entry onNoFile would
  // fire as in the test above.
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
  // Joined between the two calls on purpose: the same datum comes in both times, so the change of
  // file shows that the point takes precedence over it.
  Supply(opener.Points.FileName, TData::Str("from the point"));
  opener.doShellOpen(incoming, 0);
  ASSERT_EQ(toolkit.shellOpens.size(), 2u);
  EXPECT_EQ(toolkit.shellOpens[0].file, "from the datum");
  EXPECT_EQ(toolkit.shellOpens[1].file, "from the point");
}

}  // namespace
