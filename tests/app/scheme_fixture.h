#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/layout.h"
#include "app/scheme.h"
#include "app/web_addresses.h"
#include "base/cp1251.h"
#include "resources/resource_names.h"
#include "tests/resources/resource_source.h"
#include "toolkit/memory/memory_toolkit.h"

// A text resource as the program carries it, without its terminating zero.
inline std::string ProgramText(const char* name) {
  std::string bytes = TextResource(name);
  if (!bytes.empty() && bytes.back() == '\0') bytes.pop_back();
  return bytes;
}

// The list of bases "2" to "36" and the About text, in Windows-1251.
inline std::string BaseListText() { return ProgramText(resource::kResultBases); }
inline std::string AboutText() { return ProgramText(resource::kAboutText); }

// Gives the toolkit the program's text resources.
inline void LoadProgramTexts(tk::MemoryToolkit& toolkit) {
  for (const char* name : resource::kBaseLists) toolkit.textResources[name] = ProgramText(name);
  toolkit.textResources[resource::kAboutText] = AboutText();
}

// The in-memory control kind of a kind of the layout.
inline tk::ControlKind KindOf(layout::Kind kind) {
  switch (kind) {
    case layout::Kind::MainWindow:
      return tk::ControlKind::MainWindow;
    case layout::Kind::Label:
      return tk::ControlKind::Label;
    case layout::Kind::Edit:
      return tk::ControlKind::Edit;
    case layout::Kind::List:
      return tk::ControlKind::ComboBox;
    case layout::Kind::Button:
      return tk::ControlKind::Button;
    case layout::Kind::Separator:
      break;
  }
  return tk::ControlKind::Panel;
}

// The control that the layout puts at a place, or null.
inline tk::MemoryWindow* FindIn(const tk::MemoryToolkit& toolkit, const layout::Control& place) {
  return toolkit.FindAt(KindOf(place.kind), place.box.left, place.box.top);
}

// Where a control of the layout sits, for a test's trace.
inline std::string Where(const layout::Control& place) {
  return "at " + std::to_string(place.box.left) + "," + std::to_string(place.box.top);
}

// The whole scheme over the in-memory toolkit, with the program's real text
// resources. Controls are found by kind and position, as the user sees them.
class SchemeFixture : public ::testing::Test {
 protected:
  SchemeFixture() { LoadProgramTexts(toolkit); }

  void Build() { scheme = std::make_unique<TClassMainForm_D862FC>(toolkit, toolkit); }
  // Built, started, and the window shown and given the focus.
  void BuildAndStart() {
    Build();
    scheme->Start();
    toolkit.Activate();
  }

  static tk::MemoryWindow& Found(tk::MemoryWindow* control, const std::string& what) {
    if (!control) throw std::runtime_error("no control " + what);
    return *control;
  }
  tk::MemoryWindow& At(const layout::Control& place) {
    return Found(FindIn(toolkit, place), Where(place));
  }
  tk::MemoryEditBox& EditAt(const layout::Control& place) {
    return dynamic_cast<tk::MemoryEditBox&>(At(place));
  }
  tk::MemoryList& ListAt(const layout::Control& place) {
    return dynamic_cast<tk::MemoryList&>(At(place));
  }
  tk::MemoryButton& ButtonAt(const layout::Control& place) {
    return dynamic_cast<tk::MemoryButton&>(At(place));
  }
  tk::MemoryMainWindow& Window() {
    return dynamic_cast<tk::MemoryMainWindow&>(scheme->MainForm().Control());
  }

  // The converter.
  tk::MemoryEditBox& NumberBox() { return EditAt(layout::kNumberBox); }
  tk::MemoryList& SourceList() { return ListAt(layout::kSourceBaseList); }
  tk::MemoryList& TargetList() { return ListAt(layout::kTargetBaseList); }
  tk::MemoryButton& ResultButton() { return ButtonAt(layout::kResultButton); }
  tk::MemoryEditBox& ConvertedBox() { return EditAt(layout::kConvertedBox); }

  // The calculator.
  tk::MemoryEditBox& Operand1Box() { return EditAt(layout::kOperand1Box); }
  tk::MemoryList& Operand1List() { return ListAt(layout::kOperand1BaseList); }
  tk::MemoryEditBox& Operand2Box() { return EditAt(layout::kOperand2Box); }
  tk::MemoryList& Operand2List() { return ListAt(layout::kOperand2BaseList); }
  tk::MemoryEditBox& CalcResultBox() { return EditAt(layout::kCalcResultBox); }
  tk::MemoryList& ResultBaseList() { return ListAt(layout::kResultBaseList); }
  tk::MemoryButton& CopyTo1Button() { return ButtonAt(layout::kCopyToOperand1Button); }
  tk::MemoryButton& CopyTo2Button() { return ButtonAt(layout::kCopyToOperand2Button); }
  // "+", "-", "/" or "*".
  tk::MemoryButton& OperationButton(char operation) {
    const std::string caption(1, operation);
    return dynamic_cast<tk::MemoryButton&>(
        Found(toolkit.Find(tk::ControlKind::Button, caption), "\"" + caption + "\""));
  }

  // The bottom buttons.
  tk::MemoryButton& AboutButton() { return ButtonAt(layout::kAboutButton); }
  tk::MemoryButton& SiteButton() { return ButtonAt(layout::kSiteButton); }
  tk::MemoryButton& AdvertButton() { return ButtonAt(layout::kAdvertButton); }

  // Picks the base in a base list, whose items are "2" to "36".
  void PickBase(tk::MemoryList& list, int base) { toolkit.SelectItem(list, base - 2); }

  // Types the number, picks both bases and presses "Результат".
  std::string Convert(const std::string& number, int from, int to) {
    toolkit.Type(NumberBox(), number);
    PickBase(SourceList(), from);
    PickBase(TargetList(), to);
    toolkit.Click(ResultButton());
    return ConvertedBox().Text();
  }

  // Types both operands, picks the three bases and presses the operation.
  std::string Calculate(const std::string& operand1, int base1, char operation,
                        const std::string& operand2, int base2, int resultBase) {
    toolkit.Type(Operand1Box(), operand1);
    PickBase(Operand1List(), base1);
    toolkit.Type(Operand2Box(), operand2);
    PickBase(Operand2List(), base2);
    PickBase(ResultBaseList(), resultBase);
    toolkit.Click(OperationButton(operation));
    return CalcResultBox().Text();
  }

  tk::MemoryToolkit toolkit;  // first, so that it outlives every control
  std::unique_ptr<TClassMainForm_D862FC> scheme;
};

// The scheme as the user first meets it.
class StartedScheme : public SchemeFixture {
 protected:
  StartedScheme() { BuildAndStart(); }
};
