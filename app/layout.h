#pragma once

// The layout of the main window: every control's kind, place, size and
// caption, and the order Tab visits them in, written once. The scheme builds
// the window from it, and the tests find the controls by it; it is plain
// data, so the Windows test programs that drive the real window compile it
// in as well.

#include <iterator>

#include "resources/resource_names.h"

namespace layout {

enum class Kind { MainWindow, Label, Edit, List, Button, Separator };

// Left, top, width and height in pixels: of the main window's client area
// for a control, of the screen for the main window itself.
struct Box {
  int left;
  int top;
  int width;
  int height;
};

struct Control {
  Kind kind;
  Box box;
  // UTF-8; empty for edit boxes, lists and separators. A label sizes
  // itself to its caption, so its width and height here do not last.
  const char* caption;
  // The text resource a list takes its items from; empty for the rest.
  const char* items = "";
};

inline constexpr Control kMainWindow{Kind::MainWindow, {20, 105, 420, 170}, "Ольтеро"};

// The converter, on the left half: "Перевести число" [number] "из системы"
// [base] "в систему" [base], read from top to bottom.
inline constexpr Control kNumberLabel{Kind::Label, {10, 15, 91, 15}, "Перевести число"};
inline constexpr Control kNumberBox{Kind::Edit, {105, 10, 120, 20}, ""};
inline constexpr Control kSourceLabel{Kind::Label, {35, 40, 64, 15}, "из системы"};
inline constexpr Control kSourceBaseList{Kind::List, {105, 35, 120, 21}, "",
                                         resource::kSourceBases};
inline constexpr Control kTargetLabel{Kind::Label, {45, 65, 55, 15}, "в систему"};
inline constexpr Control kTargetBaseList{Kind::List, {105, 60, 120, 21}, "",
                                         resource::kTargetBases};
inline constexpr Control kResultButton{Kind::Button, {35, 85, 65, 20}, "Результат"};
inline constexpr Control kConvertedBox{Kind::Edit, {105, 85, 120, 20}, ""};

// The calculator, on the right half.
inline constexpr Control kOperand1Box{Kind::Edit, {260, 10, 95, 20}, ""};
inline constexpr Control kOperand1BaseList{Kind::List, {355, 10, 50, 21}, "",
                                           resource::kOperand1Bases};
inline constexpr Control kAddButton{Kind::Button, {260, 35, 20, 20}, "+"};
inline constexpr Control kSubtractButton{Kind::Button, {285, 35, 20, 20}, "-"};
inline constexpr Control kDivideButton{Kind::Button, {310, 35, 20, 20}, "/"};
inline constexpr Control kMultiplyButton{Kind::Button, {335, 35, 20, 20}, "*"};
inline constexpr Control kOperand2Box{Kind::Edit, {260, 60, 95, 20}, ""};
inline constexpr Control kOperand2BaseList{Kind::List, {355, 60, 50, 21}, "",
                                           resource::kOperand2Bases};
// Sixteen low lines drawn between operand 2 and the result.
inline constexpr Control kResultRule{Kind::Label, {260, 75, 100, 17}, "________________"};
inline constexpr Control kCalcResultBox{Kind::Edit, {260, 95, 95, 20}, ""};
inline constexpr Control kResultBaseList{Kind::List, {355, 95, 50, 21}, "",
                                         resource::kResultBases};
inline constexpr Control kCopyToOperand1Button{Kind::Button, {240, 10, 20, 20}, ">"};
inline constexpr Control kCopyToOperand2Button{Kind::Button, {240, 60, 20, 20}, ">"};

// The bottom row and the two separator lines.
inline constexpr Control kAboutButton{Kind::Button, {5, 120, 30, 20}, "О..."};
inline constexpr Control kSiteButton{Kind::Button, {40, 120, 60, 20}, "На сайт"};
inline constexpr Control kAdvertButton{Kind::Button, {105, 120, 120, 20}, "Посмотреть рекламу"};
// Between the converter and the calculator.
inline constexpr Control kVerticalSeparator{Kind::Separator, {230, 5, 5, 105}, ""};
// Under the converter, above the bottom buttons.
inline constexpr Control kHorizontalSeparator{Kind::Separator, {5, 110, 225, 5}, ""};

// Every control on the main window; the scheme makes each one as a
// ListedControl (below), which a control missing here cannot be.
inline constexpr const Control* kControls[] = {
    &kNumberLabel,     &kNumberBox,         &kSourceLabel,          &kSourceBaseList,
    &kTargetLabel,     &kTargetBaseList,    &kResultButton,         &kConvertedBox,
    &kOperand1Box,     &kOperand1BaseList,  &kAddButton,            &kSubtractButton,
    &kDivideButton,    &kMultiplyButton,    &kOperand2Box,          &kOperand2BaseList,
    &kResultRule,      &kCalcResultBox,     &kResultBaseList,       &kCopyToOperand1Button,
    &kCopyToOperand2Button, &kAboutButton,  &kSiteButton,           &kAdvertButton,
    &kVerticalSeparator, &kHorizontalSeparator,
};

// Whether two entries of the layout stand for the same control: no two
// controls of one kind share a place. (The compiler does not take a
// comparison of their addresses for a constant expression.)
constexpr bool SameControl(const Control& a, const Control& b) {
  return a.kind == b.kind && a.box.left == b.box.left && a.box.top == b.box.top;
}

// Whether kControls holds no control twice.
constexpr bool NoControlListedTwice() {
  for (const Control* const* a = std::begin(kControls); a != std::end(kControls); ++a) {
    for (const Control* const* b = a + 1; b != std::end(kControls); ++b) {
      if (SameControl(**a, **b)) return false;
    }
  }
  return true;
}
static_assert(NoControlListedTwice());

// Called by nothing: what ListedControl calls at compile time for a control
// that kControls lacks, so that the build fails there, naming this function
// and the control.
void ControlMissingFromKControls();

// A control of kControls, which every control the scheme makes is given as:
// made from a control of the layout at compile time, and refused there for
// one that kControls lacks, so that no control reaches the window that the
// list, and every test that walks it, would miss.
class ListedControl {
 public:
  // Implicit, so that a control of the layout is passed as it is.
  consteval ListedControl(const Control& control) : control_(&control) {
    bool listed = false;
    for (const Control* entry : kControls) listed = listed || SameControl(*entry, control);
    if (!listed) ControlMissingFromKControls();
  }
  const Control& operator*() const { return *control_; }
  const Control* operator->() const { return control_; }

 private:
  const Control* control_;
};

// The order in which Tab moves the focus, from the "Результат" button that
// has it at the start; Shift+Tab goes the other way, and both wrap. The
// scheme gives it to the main window as it stands, whatever the order in
// which it makes the controls.
inline constexpr const Control* kTabOrder[] = {
    &kResultButton,    &kAboutButton,       &kSiteButton,           &kAdvertButton,
    &kAddButton,       &kSubtractButton,    &kDivideButton,         &kMultiplyButton,
    &kCopyToOperand1Button, &kCopyToOperand2Button,
    // The calculator's, from the bottom up.
    &kResultBaseList,  &kOperand2BaseList,  &kOperand1BaseList,     &kCalcResultBox,
    &kOperand2Box,     &kOperand1Box,
    // The converter's, from the bottom up.
    &kConvertedBox,    &kTargetBaseList,    &kSourceBaseList,       &kNumberBox,
};

}  // namespace layout
