#include "app/scheme.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "app/child_panels.h"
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

// A push button whose presses go to `target`; Tab stops at it.
template <class T>
void SetUpButton(THIButton& button, const layout::Control& place, EventSwitch& events,
                 T& target, void (T::*method)(TData&, std::uint16_t), std::uint16_t index,
                 TabStops& stops) {
  WriteCommonSettings(button, place.box, kFaceLook);
  button.SetCaption(Utf8ToCp1251(place.caption));
  button.onClick.Join(events, target, method, index);
  button.Init();
  stops.push_back({&place, &button});
}

// An edit box; Tab stops at it.
void SetUpEdit(THIEdit& edit, const layout::Control& place, TabStops& stops) {
  WriteCommonSettings(edit, place.box, kEditLook);
  edit.Init();
  stops.push_back({&place, &edit});
}

// A drop-down list filled from its text resource, one item per line (a
// missing resource leaves the list empty); Tab stops at it.
void SetUpBaseList(THIComboBox& list, const layout::Control& place, tk::Services& services,
                   TabStops& stops) {
  WriteCommonSettings(list, place.box, kListLook);
  list.Strings = services.TextResource(place.items).value_or(std::string());
  list.Init();
  stops.push_back({&place, &list});
}

// Whether Tab stops at the control: a button, an edit box or a list.
constexpr bool TakesTab(const layout::Control& control) {
  return control.kind == layout::Kind::Button || control.kind == layout::Kind::Edit ||
         control.kind == layout::Kind::List;
}

// Whether two entries of the layout stand for the same control: no two
// controls of one kind share a place. (The compiler does not take a
// comparison of their addresses for a constant expression.)
constexpr bool SameControl(const layout::Control& a, const layout::Control& b) {
  return a.kind == b.kind && a.box.left == b.box.left && a.box.top == b.box.top;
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
      if (SameControl(*stop, *control)) ++places;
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

// The index with which a base point is joined to its list's String point.
// String reads no index: any value gives the same base.
constexpr std::uint16_t kBaseLinkIndex = 2;

// Joins a converter's or the calculator's base point to the list whose
// selected item is the base.
void JoinToBaseList(Link& base, EventSwitch& events, THIComboBox& list) {
  base.Join(events, list, &THIComboBox::String, kBaseLinkIndex);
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
  sysMenu_.Handle.Join(events, static_cast<THIWin&>(*mainForm_), &THIWin::Handle, 0);
  mainForm_->onStart.Join(events, sysMenu_, &THISysMenu::doRemoveMaximize, 2);
}

// The calculator's elements and the rule between operand 2 and the result.
void TClassMainForm_D862FC::SetUpCalculator(TabStops& stops) {
  EventSwitch& events = events_;
  tk::Services& services = context_.services;

  // The four operation buttons come in on inputs 0 to 3.
  operationSelector_.Count = 4;
  operationSelector_.onIndex.Join(events, calculator_, &THIInlineCode_D99804::doCalc, 0);

  THIInlineCode_D99804& calculator = calculator_;
  calculator.Number1.Join(events, operand1Box_, &THIEdit::Text, 0);
  calculator.Number2.Join(events, operand2Box_, &THIEdit::Text, 0);
  JoinToBaseList(calculator.Base1, events, operand1BaseList_);
  JoinToBaseList(calculator.Base2, events, operand2BaseList_);
  JoinToBaseList(calculator.ResultBase, events, resultBaseList_);
  calculator.onResult.Join(events, calcResultBox_, &THIEdit::doText, 0);

  SetUpBaseList(resultBaseList_, layout::kResultBaseList, services, stops);
  SetUpBaseList(operand2BaseList_, layout::kOperand2BaseList, services, stops);
  SetUpBaseList(operand1BaseList_, layout::kOperand1BaseList, services, stops);
  SetUpEdit(calcResultBox_, layout::kCalcResultBox, stops);
  SetUpEdit(operand2Box_, layout::kOperand2Box, stops);
  SetUpEdit(operand1Box_, layout::kOperand1Box, stops);

  // Each ">" copies the result box's text into its operand box.
  copierToOperand2_.Data.Join(events, calcResultReader_, &THIGetData::Output, 1);
  copierToOperand2_.onData.Join(events, operand2Box_, &THIEdit::doText, 0);
  copierToOperand1_.Data.Join(events, calcResultReader_, &THIGetData::Output, 0);
  copierToOperand1_.onData.Join(events, operand1Box_, &THIEdit::doText, 0);
  calcResultReader_.Count = 2;
  calcResultReader_.Data.Join(events, calcResultBox_, &THIEdit::Text, 0);
  SetUpButton(copyToOperand2Button_, layout::kCopyToOperand2Button, events, copierToOperand2_,
              &THIDoData::doData, 0, stops);
  SetUpButton(copyToOperand1Button_, layout::kCopyToOperand1Button, events, copierToOperand1_,
              &THIDoData::doData, 0, stops);

  // Each operation button comes in on the input of its operation, which the
  // selector passes on to the calculator as the operation's index.
  THIChanelToIndex& selector = operationSelector_;
  const auto toSelector = &THIChanelToIndex::doChannel;
  SetUpButton(multiplyButton_, layout::kMultiplyButton, events, selector, toSelector,
              OperationIndex(Operation::kMultiply), stops);
  SetUpButton(divideButton_, layout::kDivideButton, events, selector, toSelector,
              OperationIndex(Operation::kDivide), stops);
  SetUpButton(subtractButton_, layout::kSubtractButton, events, selector, toSelector,
              OperationIndex(Operation::kSubtract), stops);
  SetUpButton(addButton_, layout::kAddButton, events, selector, toSelector,
              OperationIndex(Operation::kAdd), stops);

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
  about.Buttons = 0;        // OK
  about.Icon = 4;           // information
  about.DefaultButton = 0;  // the first button

  SetUpButton(advertButton_, layout::kAdvertButton, events, advertOpener_,
              &THIInlineCode_D7B6D4::doAdvert, 0, stops);
  SetUpButton(siteButton_, layout::kSiteButton, events, siteOpener_, &THIWinExec::doShellOpen,
              0, stops);
  SetUpButton(aboutButton_, layout::kAboutButton, events, about, &THIMessage::doMessage, 0, stops);
}

// The converter's elements.
void TClassMainForm_D862FC::SetUpConverter(TabStops& stops) {
  EventSwitch& events = events_;
  tk::Services& services = context_.services;

  // The integer in the target base: its Number point stays unlinked, so it
  // takes the integer that comes with doConvert.
  numberToDigits_.Mode = 1;
  numberToDigits_.DefaultBase = 2;
  JoinToBaseList(numberToDigits_.Base, events, targetBaseList_);
  numberToDigits_.onResult.Join(events, convertedBox_, &THIEdit::doText, 0);

  // The number box's digits in the source base, read as an integer.
  digitsToNumber_.Mode = 0;
  digitsToNumber_.DefaultBase = 2;
  digitsToNumber_.Number.Join(events, numberBox_, &THIEdit::Text, 0);
  JoinToBaseList(digitsToNumber_.Base, events, sourceBaseList_);
  digitsToNumber_.onResult.Join(events, numberToDigits_, &THIAnyTen::doConvert, 0);

  SetUpEdit(convertedBox_, layout::kConvertedBox, stops);
  SetUpBaseList(targetBaseList_, layout::kTargetBaseList, services, stops);
  SetUpBaseList(sourceBaseList_, layout::kSourceBaseList, services, stops);
  SetUpEdit(numberBox_, layout::kNumberBox, stops);
  SetUpButton(resultButton_, layout::kResultButton, events, digitsToNumber_,
              &THIAnyTen::doConvert, 0, stops);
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
