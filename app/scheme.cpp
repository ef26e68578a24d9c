#include "app/scheme.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "app/child_panels.h"
#include "app/face_colour.h"
#include "app/layout.h"
#include "app/web_addresses.h"
#include "base/cp1251.h"
#include "resources/resource_names.h"

namespace {

using TabStops = TClassMainForm_D862FC::TabStops;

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
const ControlLook kFaceLook{kFaceColour, false, 0};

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
void SetUpLabel(THILabel& label, layout::ListedControl place) {
  WriteCommonSettings(label, place->box, kFaceLook);
  label.AutoSize = true;
  label.SetCaption(Utf8ToCp1251(place->caption));
  label.Init();
}

// A push button whose presses go to `target`, through a link of that index
// for a target that reads it; Tab stops at it.
template <class T>
void SetUpButton(THIButton& button, layout::ListedControl place, EventSwitch& events,
                 T& target, void (T::*method)(TData&, std::uint16_t), TabStops& stops,
                 std::uint16_t index = 0) {
  WriteCommonSettings(button, place->box, kFaceLook);
  button.SetCaption(Utf8ToCp1251(place->caption));
  button.onClick.Join(events, target, method, index);
  button.Init();
  stops.push_back({&*place, &button});
}

// An edit box; Tab stops at it.
void SetUpEdit(THIEdit& edit, layout::ListedControl place, TabStops& stops) {
  WriteCommonSettings(edit, place->box, kEditLook);
  edit.Init();
  stops.push_back({&*place, &edit});
}

// A drop-down list filled from its text resource, one item per line (a
// missing resource leaves the list empty); Tab stops at it.
void SetUpBaseList(THIComboBox& list, layout::ListedControl place, tk::Services& services,
                   TabStops& stops) {
  WriteCommonSettings(list, place->box, kListLook);
  list.Strings = services.TextResource(place->items).value_or(std::string());
  list.Init();
  stops.push_back({&*place, &list});
}

// Whether Tab stops at the control: a button, an edit box or a list.
constexpr bool TakesTab(const layout::Control& control) {
  return control.kind == layout::Kind::Button || control.kind == layout::Kind::Edit ||
         control.kind == layout::Kind::List;
}

// Whether the Tab order holds every button, edit box and list of the layout
// once, and nothing else.
constexpr bool TabOrderHoldsEveryStopOnce() {
  std::size_t stops = 0;
  for (const layout::Control* control : layout::kControls) {
    if (!TakesTab(*control)) continue;
    ++stops;
    int places = 0;
    for (const layout::Control* stop : layout::kTabOrder) {
      if (layout::SameControl(*stop, *control)) ++places;
    }
    if (places != 1) return false;
  }
  return stops == std::size(layout::kTabOrder);
}
static_assert(TabOrderHoldsEveryStopOnce());

// The controls of the elements in `stops`, in the order of
// layout::kTabOrder.
std::vector<THIWin*> InTabOrder(const TabStops& stops) {
  std::vector<THIWin*> ordered;
  ordered.reserve(std::size(layout::kTabOrder));
  for (const layout::Control* place : layout::kTabOrder) {
    for (const auto& [stopPlace, element] : stops) {
      if (stopPlace == place) ordered.push_back(element);
    }
  }
  return ordered;
}

// Joins a converter's or the calculator's base point to the list whose
// selected item is the base.
void JoinToBaseList(Link& base, EventSwitch& events, THIComboBox& list) {
  base.Join(events, list, &THIComboBox::String);
}

// The main window, made and fully set up.
std::unique_ptr<THIMainForm> MakeMainForm(ElementContext& context) {
  auto made = std::make_unique<THIMainForm>(context);
  THIMainForm& form = *made;
  form.Left = layout::kMainWindow.box.left;
  form.Top = layout::kMainWindow.box.top;
  form.Width = layout::kMainWindow.box.width;
  form.Height = layout::kMainWindow.box.height;
  form.SetBorderStyle(THIMainForm::kFixedBorder);
  form.Color = kFaceColour;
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
  TabStops stops;
  SetUpElements(stops);
  mainForm_->SetTabOrder(InTabOrder(stops));
  mainForm_->EnableTabNavigation();
}

void TClassMainForm_D862FC::SetUpElements(TabStops& stops) {
  SetUpCalculator(stops);
  SetUpBottomRow(stops);
  SetUpConverter(stops);

  // The system menu is the main window's; the start of the run takes the
  // maximise box away.
  EventSwitch& events = events_;
  sysMenu_.Handle.Join(events, static_cast<THIWin&>(*mainForm_), &THIWin::Handle);
  mainForm_->onStart.Join(events, sysMenu_, &THISysMenu::doRemoveMaximize);
}

// The calculator's elements and the rule between operand 2 and the result.
void TClassMainForm_D862FC::SetUpCalculator(TabStops& stops) {
  EventSwitch& events = events_;
  tk::Services& services = context_.services;

  // The four operation buttons come in on inputs 0 to 3.
  operationSelector_.Count = 4;
  operationSelector_.onIndex.Join(events, calculator_, &THIInlineCode_D99804::doCalc);

  THIInlineCode_D99804& calculator = calculator_;
  calculator.Number1.Join(events, operand1Box_, &THIEdit::Text);
  calculator.Number2.Join(events, operand2Box_, &THIEdit::Text);
  JoinToBaseList(calculator.Base1, events, operand1BaseList_);
  JoinToBaseList(calculator.Base2, events, operand2BaseList_);
  JoinToBaseList(calculator.ResultBase, events, resultBaseList_);
  calculator.onResult.Join(events, calcResultBox_, &THIEdit::doText);

  SetUpBaseList(resultBaseList_, layout::kResultBaseList, services, stops);
  SetUpBaseList(operand2BaseList_, layout::kOperand2BaseList, services, stops);
  SetUpBaseList(operand1BaseList_, layout::kOperand1BaseList, services, stops);
  SetUpEdit(calcResultBox_, layout::kCalcResultBox, stops);
  SetUpEdit(operand2Box_, layout::kOperand2Box, stops);
  SetUpEdit(operand1Box_, layout::kOperand1Box, stops);

  // Each ">" copies the result box's text into its operand box.
  copierToOperand2_.Data.Join(events, calcResultReader_, &THIGetData::Output);
  copierToOperand2_.onData.Join(events, operand2Box_, &THIEdit::doText);
  copierToOperand1_.Data.Join(events, calcResultReader_, &THIGetData::Output);
  copierToOperand1_.onData.Join(events, operand1Box_, &THIEdit::doText);
  calcResultReader_.Count = 2;
  calcResultReader_.Data.Join(events, calcResultBox_, &THIEdit::Text);
  SetUpButton(copyToOperand2Button_, layout::kCopyToOperand2Button, events, copierToOperand2_,
              &THIDoData::doData, stops);
  SetUpButton(copyToOperand1Button_, layout::kCopyToOperand1Button, events, copierToOperand1_,
              &THIDoData::doData, stops);

  // Each operation button comes in on the input of its operation, which the
  // selector passes on to the calculator as the operation's index.
  THIChanelToIndex& selector = operationSelector_;
  const auto toSelector = &THIChanelToIndex::doChannel;
  SetUpButton(multiplyButton_, layout::kMultiplyButton, events, selector, toSelector,
              stops, OperationIndex(Operation::kMultiply));
  SetUpButton(divideButton_, layout::kDivideButton, events, selector, toSelector,
              stops, OperationIndex(Operation::kDivide));
  SetUpButton(subtractButton_, layout::kSubtractButton, events, selector, toSelector,
              stops, OperationIndex(Operation::kSubtract));
  SetUpButton(addButton_, layout::kAddButton, events, selector, toSelector,
              stops, OperationIndex(Operation::kAdd));

  SetUpLabel(resultRule_, layout::kResultRule);
}

// The separators and the bottom buttons with the elements they press.
void TClassMainForm_D862FC::SetUpBottomRow(TabStops& stops) {
  EventSwitch& events = events_;
  tk::Services& services = context_.services;

  // Building a child scheme places its panel on the main window.
  horizontalSeparator_.DeferredCreation = false;
  horizontalSeparator_.SetChildScheme<TClassChildPanel_D95890>();
  verticalSeparator_.DeferredCreation = false;
  verticalSeparator_.SetChildScheme<TClassChildPanel_D9E2E0>();

  // The site opener opens the developers' site; the advert opener has no
  // settings.
  siteOpener_.FileName = std::string(kSiteAddress);
  siteOpener_.ShowMode = tk::ShowCommand::Normal;

  // The About text is read once, now; a missing resource gives an empty
  // message.
  THIMessage& about = aboutBox_;
  about.Message = services.TextResource(resource::kAboutText).value_or(std::string());
  about.Caption = Utf8ToCp1251("О программе");
  about.Buttons = THIMessage::kOk;
  about.Icon = THIMessage::kInformationIcon;
  about.DefaultButton = THIMessage::kFirstButton;

  SetUpButton(advertButton_, layout::kAdvertButton, events, advertOpener_,
              &THIInlineCode_D7B6D4::doAdvert, stops);
  SetUpButton(siteButton_, layout::kSiteButton, events, siteOpener_, &THIWinExec::doShellOpen, stops);
  SetUpButton(aboutButton_, layout::kAboutButton, events, about, &THIMessage::doMessage, stops);
}

// The converter's elements.
void TClassMainForm_D862FC::SetUpConverter(TabStops& stops) {
  EventSwitch& events = events_;
  tk::Services& services = context_.services;

  // The integer in the target base: its Number point stays unlinked, so it
  // takes the integer that comes with doConvert.
  numberToDigits_.Mode = THIAnyTen::ToDigits;
  numberToDigits_.DefaultBase = 2;
  JoinToBaseList(numberToDigits_.Base, events, targetBaseList_);
  numberToDigits_.onResult.Join(events, convertedBox_, &THIEdit::doText);

  // The number box's digits in the source base, read as an integer.
  digitsToNumber_.Mode = THIAnyTen::ToNumber;
  digitsToNumber_.DefaultBase = 2;
  digitsToNumber_.Number.Join(events, numberBox_, &THIEdit::Text);
  JoinToBaseList(digitsToNumber_.Base, events, sourceBaseList_);
  digitsToNumber_.onResult.Join(events, numberToDigits_, &THIAnyTen::doConvert);

  SetUpEdit(convertedBox_, layout::kConvertedBox, stops);
  SetUpBaseList(targetBaseList_, layout::kTargetBaseList, services, stops);
  SetUpBaseList(sourceBaseList_, layout::kSourceBaseList, services, stops);
  SetUpEdit(numberBox_, layout::kNumberBox, stops);
  SetUpButton(resultButton_, layout::kResultButton, events, digitsToNumber_,
              &THIAnyTen::doConvert, stops);
  SetUpLabel(targetLabel_, layout::kTargetLabel);
  SetUpLabel(sourceLabel_, layout::kSourceLabel);
  SetUpLabel(numberLabel_, layout::kNumberLabel);

  // A screen reader names the number box and the two lists by the labels
  // before them.
  numberLabel_.NameControl(numberBox_);
  sourceLabel_.NameControl(sourceBaseList_);
  targetLabel_.NameControl(targetBaseList_);
}

void TClassMainForm_D862FC::Start() { mainForm_->Start(); }
