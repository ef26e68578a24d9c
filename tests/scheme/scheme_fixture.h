#pragma once

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/scheme.h"
#include "app/web_addresses.h"
#include "elements/cp1251.h"
#include "elements/toolkit/memory/memory_toolkit.h"

// The base list of the five list resources: "2" to "36", one per line.
inline std::string BaseListText() {
  std::string text = "2";
  for (int base = 3; base <= 36; ++base) text += "\r\n" + std::to_string(base);
  return text;
}

// The About text of resource "Str4", in Windows-1251, with the default
// addresses of the build; the scheme shows whatever the resource holds.
inline std::string AboutText() {
  const std::string lines[] = {
      "Программа: Ольтеро",
      "Версия: 1.1",
      "",
      "Полностью оформлено: 23.06.2009 г",
      "Интерфейс: русский",
      "",
      "Сайт разработчиков: https://ksantor.example/",
      "Страница программы: https://ksantor.example/oltero.html",
      "Электронная почта: oltero@ksantor.example",
      std::string(92, '-'),
      "Уважаемые пользователи! Если вы желаете помочь разработчикам Ксантор, то нажмите "
      "кнопку \"Посмотреть рекламу\". Спасибо!",
  };
  std::string text = lines[0];
  for (std::size_t k = 1; k < std::size(lines); ++k) text += "\r\n" + lines[k];
  return Utf8ToCp1251(text);
}

// The whole scheme over the in-memory toolkit, with the program's real text
// resources. Controls are found by kind and position, as the user sees them.
class SchemeFixture : public ::testing::Test {
 protected:
  SchemeFixture() {
    toolkit.textResources = {{"Str1", BaseListText()}, {"Str2", BaseListText()},
                             {"Str3", BaseListText()}, {"Str4", AboutText()},
                             {"Str5", BaseListText()}, {"Str6", BaseListText()}};
  }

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
  tk::MemoryControl& At(tk::ControlKind kind, int left, int top) {
    return Found(toolkit.FindAt(kind, left, top),
                 "at " + std::to_string(left) + "," + std::to_string(top));
  }
  tk::MemoryControl& EditAt(int left, int top) { return At(tk::ControlKind::Edit, left, top); }
  tk::MemoryControl& ListAt(int left, int top) { return At(tk::ControlKind::ComboBox, left, top); }
  tk::MemoryControl& ButtonAt(int left, int top) { return At(tk::ControlKind::Button, left, top); }
  tk::MemoryControl& Window() { return tk::MemoryToolkit::Of(scheme->MainForm().Control()); }

  // The converter.
  tk::MemoryControl& NumberBox() { return EditAt(105, 10); }
  tk::MemoryControl& SourceList() { return ListAt(105, 35); }
  tk::MemoryControl& TargetList() { return ListAt(105, 60); }
  tk::MemoryControl& ResultButton() { return ButtonAt(35, 85); }
  tk::MemoryControl& ConvertedBox() { return EditAt(105, 85); }

  // The calculator.
  tk::MemoryControl& Operand1Box() { return EditAt(260, 10); }
  tk::MemoryControl& Operand1List() { return ListAt(355, 10); }
  tk::MemoryControl& Operand2Box() { return EditAt(260, 60); }
  tk::MemoryControl& Operand2List() { return ListAt(355, 60); }
  tk::MemoryControl& CalcResultBox() { return EditAt(260, 95); }
  tk::MemoryControl& ResultBaseList() { return ListAt(355, 95); }
  tk::MemoryControl& CopyTo1Button() { return ButtonAt(240, 10); }
  tk::MemoryControl& CopyTo2Button() { return ButtonAt(240, 60); }
  // "+", "-", "/" or "*".
  tk::MemoryControl& OperationButton(char operation) {
    const std::string caption(1, operation);
    return Found(toolkit.Find(tk::ControlKind::Button, caption), "\"" + caption + "\"");
  }

  // The bottom buttons.
  tk::MemoryControl& AboutButton() { return ButtonAt(5, 120); }
  tk::MemoryControl& SiteButton() { return ButtonAt(40, 120); }
  tk::MemoryControl& AdvertButton() { return ButtonAt(105, 120); }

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
