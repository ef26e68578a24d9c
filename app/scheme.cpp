#include "app/scheme.h"

#include <string>

#include "app/child_panels.h"
#include "app/layout.h"
#include "app/web_addresses.h"
#include "base/cp1251.h"
#include "resources/resource_names.h"

namespace {

// The font of the main window and of every control. The character set is
// the Cyrillic one rather than the default set: with the default set, a
// Windows whose system locale is not Cyrillic picks a bitmap face of
// "MS Sans Serif" that has no Cyrillic glyphs, and every Russian caption
// would show as boxes.
tk::TFontRec InterfaceFont() { return {"MS Sans Serif", 8, 0, {}, tk::Charset::Cyrillic}; }

// How a kind of control looks: background colour, 3D edge and pointer.
struct ControlLook {
  tk::Colour colour;
  bool edge3D;
  int cursor;
};
const ControlLook kEditLook{tk::Colour::Of(tk::SystemColour::Window), true, THIWin::kTextPointer};
const ControlLook kListLook{tk::Colour::Of(tk::SystemColour::Window), true, 0};
const ControlLook kFaceLook{tk::Colour::Of(tk::SystemColour::ButtonFace), false, 0};

// The settings that every label, edit box, list and button shares; the tab
// order number stays 0 and transparency off.
void WriteCommonSettings(THIWin& element, const layout::Box& box, const ControlLook& look) {
  element.Left = box.left;
  element.Top = box.top;
  element.Width = box.width;
  element.Height = box.height;
  element.Color = look.colour;
  element.Ctl3D = look.edge3D;
  element.Cursor = look.cursor;
  element.Font = InterfaceFont();
}

// A label that sizes itself to its caption; the size written here lasts only
// until the font is applied.
void SetUpLabel(THILabel& label, const layout::Control& place) {
  WriteCommonSettings(label, place.box, kFaceLook);
  label.AutoSize = true;
  label.SetCaption(Utf8ToCp1251(place.caption));
  label.Init();
}

void SetUpEdit(THIEdit& edit, const layout::Control& place) {
  WriteCommonSettings(edit, place.box, kEditLook);
  edit.Init();
}

// A drop-down list filled from its text resource, one item per line; a
// missing resource leaves the list empty.
void SetUpBaseList(THIComboBox& list, const layout::Control& place, tk::Services& services) {
  WriteCommonSettings(list, place.box, kListLook);
  list.Strings = services.TextResource(place.items).value_or(std::string());
  list.Init();
}

// A push button whose presses go to `target`.
template <class T>
void SetUpButton(THIButton& button, const layout::Control& place, EventSwitch& events,
                 T& target, void (T::*method)(TData&, std::uint16_t), std::uint16_t index) {
  WriteCommonSettings(button, place.box, kFaceLook);
  button.SetCaption(Utf8ToCp1251(place.caption));
  button.onClick.Join(events, target, method, index);
  button.Init();
}

// The main window, made and fully set up.
std::unique_ptr<THIMainForm> MakeMainForm(ElementContext& context) {
  auto made = std::make_unique<THIMainForm>(context);
  THIMainForm& form = *made;
  form.Left = layout::kMainWindow.box.left;
  form.Top = layout::kMainWindow.box.top;
  form.Width = layout::kMainWindow.box.width;
  form.Height = layout::kMainWindow.box.height;
  form.SetBorderStyle(1);
  form.Color = tk::Colour::Of(tk::SystemColour::ButtonFace);
  form.SetCaption(Utf8ToCp1251(layout::kMainWindow.caption));
  form.SetIcon(resource::kIcon);
  form.Opacity = 255;
  form.Font = InterfaceFont();
  form.Init();
  return made;
}

}  // namespace

// The main window is made first; the other elements follow as the members
// that hold them are initialised, in their order of declaration.
TClassMainForm_D862FC::TClassMainForm_D862FC(tk::Toolkit& toolkit, tk::Services& services)
    : context_{toolkit, services, events_, initMan_}, mainForm_(MakeMainForm(context_)) {
  SetUpElements();
  mainForm_->EnableTabNavigation();
}

// The edit boxes and lists make their platform controls in Init, so the
// order of their Init calls below, after every button, is their order in Tab
// navigation: the calculator's result list up to operand 1's box, then the
// converter's result box up to its number box.
void TClassMainForm_D862FC::SetUpElements() {
  SetUpCalculator();
  SetUpBottomRow();
  SetUpConverter();

  // 11
  EventSwitch& events = events_;
  sysMenu_.Handle.Join(events, static_cast<THIWin&>(*mainForm_), &THIWin::Handle, 0);
  // The start of the run takes the maximise box away.
  mainForm_->onStart.Join(events, sysMenu_, &THISysMenu::doRemoveMaximize, 2);
}

// Elements 38 to 20, and the rule (2) between operand 2 and the result.
void TClassMainForm_D862FC::SetUpCalculator() {
  EventSwitch& events = events_;
  tk::Services& services = context_.services;

  // 38: the four operation buttons come in on inputs 0 to 3.
  operationSelector_.Count = 4;
  operationSelector_.onIndex.Join(events, calculator_, &THIInlineCode_D99804::doCalc, 0);

  // 37
  THIInlineCode_D99804& calculator = calculator_;
  calculator.Number1.Join(events, operand1Box_, &THIEdit::Text, 0);
  calculator.Number2.Join(events, operand2Box_, &THIEdit::Text, 0);
  calculator.Base1.Join(events, operand1BaseList_, &THIComboBox::String, 2);
  calculator.Base2.Join(events, operand2BaseList_, &THIComboBox::String, 2);
  calculator.ResultBase.Join(events, resultBaseList_, &THIComboBox::String, 2);
  calculator.onResult.Join(events, calcResultBox_, &THIEdit::doText, 0);

  // 36 to 34: three Tab stops.
  SetUpBaseList(resultBaseList_, layout::kResultBaseList, services);
  SetUpBaseList(operand2BaseList_, layout::kOperand2BaseList, services);
  SetUpBaseList(operand1BaseList_, layout::kOperand1BaseList, services);

  // 33 and 32: each ">" copies the result box's text into its operand box.
  copierToOperand2_.Data.Join(events, resultReader_, &THIGetData::Output, 1);
  copierToOperand2_.onData.Join(events, operand2Box_, &THIEdit::doText, 0);
  copierToOperand1_.Data.Join(events, resultReader_, &THIGetData::Output, 0);
  copierToOperand1_.onData.Join(events, operand1Box_, &THIEdit::doText, 0);

  // 31
  resultReader_.Count = 2;
  resultReader_.Data.Join(events, calcResultBox_, &THIEdit::Text, 0);

  // 30 and 29
  SetUpButton(copyToOperand2Button_, layout::kCopyToOperand2Button, events, copierToOperand2_,
              &THIDoData::doData, 0);
  SetUpButton(copyToOperand1Button_, layout::kCopyToOperand1Button, events, copierToOperand1_,
              &THIDoData::doData, 0);

  // 27: a Tab stop.
  SetUpEdit(calcResultBox_, layout::kCalcResultBox);

  // 25 to 22: each button comes in on the input of its operation, which the
  // selector passes on to the calculator as the operation's index.
  THIChanelToIndex& selector = operationSelector_;
  const auto toSelector = &THIChanelToIndex::doChannel;
  SetUpButton(multiplyButton_, layout::kMultiplyButton, events, selector, toSelector,
              OperationIndex(Operation::kMultiply));
  SetUpButton(divideButton_, layout::kDivideButton, events, selector, toSelector,
              OperationIndex(Operation::kDivide));
  SetUpButton(subtractButton_, layout::kSubtractButton, events, selector, toSelector,
              OperationIndex(Operation::kSubtract));
  SetUpButton(addButton_, layout::kAddButton, events, selector, toSelector,
              OperationIndex(Operation::kAdd));

  // 21 and 20: two Tab stops.
  SetUpEdit(operand2Box_, layout::kOperand2Box);
  SetUpEdit(operand1Box_, layout::kOperand1Box);

  // 2
  SetUpLabel(resultRule_, layout::kResultRule);
}

// Elements 28 and 26, the separators, and 19 to 14.
void TClassMainForm_D862FC::SetUpBottomRow() {
  EventSwitch& events = events_;
  tk::Services& services = context_.services;

  // 28 and 26: building a child scheme places its panel on the main window.
  horizontalSeparator_.DeferredCreation = false;
  horizontalSeparator_.SetChildScheme<TClassChildPanel_D95890>();
  verticalSeparator_.DeferredCreation = false;
  verticalSeparator_.SetChildScheme<TClassChildPanel_D9E2E0>();

  // 19 has no settings. 18:
  siteOpener_.FileName = std::string(kSiteAddress);
  siteOpener_.ShowMode = tk::ShowCommand::Normal;

  // 17: the About text is read once, now; a missing resource gives an empty
  // message.
  THIMessage& about = aboutBox_;
  about.Message = services.TextResource(resource::kAboutText).value_or(std::string());
  about.Caption = Utf8ToCp1251("О программе");
  about.Buttons = 0;        // OK
  about.Icon = 4;           // information
  about.DefaultButton = 0;  // the first button

  // 16 to 14
  SetUpButton(advertButton_, layout::kAdvertButton, events, advertOpener_,
              &THIInlineCode_D7B6D4::doAdvert, 0);
  SetUpButton(siteButton_, layout::kSiteButton, events, siteOpener_, &THIWinExec::doShellOpen,
              0);
  SetUpButton(aboutButton_, layout::kAboutButton, events, about, &THIMessage::doMessage, 0);
}

// Elements 13, 12 and 10 to 3.
void TClassMainForm_D862FC::SetUpConverter() {
  EventSwitch& events = events_;
  tk::Services& services = context_.services;

  // 13: number to digits; its Number point stays unlinked, so it takes the
  // integer that comes with doConvert.
  toDigits_.Mode = 1;
  toDigits_.DefaultBase = 2;
  toDigits_.Base.Join(events, targetBaseList_, &THIComboBox::String, 2);
  toDigits_.onResult.Join(events, convertedBox_, &THIEdit::doText, 0);

  // 12: digits to number.
  toNumber_.Mode = 0;
  toNumber_.DefaultBase = 2;
  toNumber_.Number.Join(events, numberBox_, &THIEdit::Text, 0);
  toNumber_.Base.Join(events, sourceBaseList_, &THIComboBox::String, 2);
  toNumber_.onResult.Join(events, toDigits_, &THIAnyTen::doConvert, 0);

  // 10 to 3, from the bottom of the panel to the top; the result box, the two
  // lists and the number box are the last four Tab stops, in this order.
  SetUpEdit(convertedBox_, layout::kConvertedBox);
  SetUpButton(resultButton_, layout::kResultButton, events, toNumber_, &THIAnyTen::doConvert,
              0);
  SetUpBaseList(targetBaseList_, layout::kTargetBaseList, services);
  SetUpLabel(targetLabel_, layout::kTargetLabel);
  SetUpBaseList(sourceBaseList_, layout::kSourceBaseList, services);
  SetUpLabel(sourceLabel_, layout::kSourceLabel);
  SetUpLabel(numberLabel_, layout::kNumberLabel);
  SetUpEdit(numberBox_, layout::kNumberBox);

  // A screen reader names the number box and the two lists by the labels
  // before them.
  numberLabel_.NameControl(numberBox_);
  sourceLabel_.NameControl(sourceBaseList_);
  targetLabel_.NameControl(targetBaseList_);
}

void TClassMainForm_D862FC::Start() { mainForm_->Start(); }
