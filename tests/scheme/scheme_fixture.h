#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/layout.h"
#include "app/scheme.h"
#include "app/web_addresses.h"
#include "elements/cp1251.h"
#include "elements/toolkit/memory/memory_toolkit.h"
#include "resources/resource_names.h"
#include "tests/resources/resource_source.h"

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
    case layout::Kind::BaseList:
      return tk::ControlKind::ComboBox;
    case layout::Kind::Button:
      return tk::ControlKind::Button;
    case layout::Kind::Separator:
      break;
  }
  return tk::ControlKind::Panel;
}

// The control that the layout puts at a place, or null.
inline tk::MemoryControl* FindIn(const tk::MemoryToolkit& toolkit, const layout::Control& place) {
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

  void Build() { scheme = std::make_unique<TClassMainForm_D862FC>(toolkit); }
  // Built, started, and the window shown and given the focus.
  void BuildAndStart() {
    Build();
    scheme->Start();
    toolkit.Activate();
  }

  static tk::MemoryControl& Found(tk::MemoryControl* control, const std::string& what) {
    if (!control) throw std::runtime_error("no control " + what);
    return *control;
  }
  tk::MemoryControl& At(const layout::Control& place) {
    return Found(FindIn(toolkit, place), Where(place));
  }
  tk::MemoryControl& Window() { return tk::MemoryToolkit::Of(scheme->MainForm().Control()); }

  // The converter.
  tk::MemoryControl& NumberBox() { return At(layout::kNumberBox); }
  tk::MemoryControl& SourceList() { return At(layout::kSourceBaseList); }
  tk::MemoryControl& TargetList() { return At(layout::kTargetBaseList); }
  tk::MemoryControl& ResultButton() { return At(layout::kResultButton); }
  tk::MemoryControl& ConvertedBox() { return At(layout::kConvertedBox); }

  // The calculator.
  tk::MemoryControl& Operand1Box() { return At(layout::kOperand1Box); }
  tk::MemoryControl& Operand1List() { return At(layout::kOperand1BaseList); }
  tk::MemoryControl& Operand2Box() { return At(layout::kOperand2Box); }
  tk::MemoryControl& Operand2List() { return At(layout::kOperand2BaseList); }
  tk::MemoryControl& CalcResultBox() { return At(layout::kCalcResultBox); }
  tk::MemoryControl& ResultBaseList() { return At(layout::kResultBaseList); }
  tk::MemoryControl& CopyTo1Button() { return At(layout::kCopyToOperand1Button); }
  tk::MemoryControl& CopyTo2Button() { return At(layout::kCopyToOperand2Button); }
  // "+", "-", "/" or "*".
  tk::MemoryControl& OperationButton(char operation) {
    const std::string caption(1, operation);
    return Found(toolkit.Find(tk::ControlKind::Button, caption), "\"" + caption + "\"");
  }

  // The bottom buttons.
  tk::MemoryControl& AboutButton() { return At(layout::kAboutButton); }
  tk::MemoryControl& SiteButton() { return At(layout::kSiteButton); }
  tk::MemoryControl& AdvertButton() { return At(layout::kAdvertButton); }

  // Picks the base in a base list, whose items are "2" to "36".
  void PickBase(tk::MemoryControl& list, int base) { toolkit.SelectItem(list, base - 2); }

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
