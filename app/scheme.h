#pragma once

#include <memory>

#include "app/web_addresses.h"
#include "elements/kinds/advert.h"
#include "elements/kinds/any_ten.h"
#include "elements/kinds/button.h"
#include "elements/kinds/calculator.h"
#include "elements/kinds/chanel_to_index.h"
#include "elements/kinds/combo_box.h"
#include "elements/kinds/do_data.h"
#include "elements/kinds/edit.h"
#include "elements/kinds/get_data.h"
#include "elements/kinds/label.h"
#include "elements/kinds/main_form.h"
#include "elements/kinds/message.h"
#include "elements/kinds/multi_element.h"
#include "elements/kinds/sys_menu.h"
#include "elements/kinds/win_exec.h"
#include "elements/runtime/context.h"
#include "elements/runtime/element_list.h"
#include "elements/runtime/init_man.h"
#include "elements/runtime/link.h"
#include "toolkit/toolkit.h"

// The whole program as one scheme: the main window, the converter on its
// left half, the calculator on its right half, the bottom buttons and the
// two separators, and every link between them. Building it shows nothing
// and delivers nothing; Start begins the run.
class TClassMainForm_D862FC {
 public:
  TClassMainForm_D862FC(tk::Toolkit& toolkit, tk::Services& services);
  // Destroys the elements in creation order, the main window last.
  ~TClassMainForm_D862FC() = default;
  TClassMainForm_D862FC(const TClassMainForm_D862FC&) = delete;
  TClassMainForm_D862FC& operator=(const TClassMainForm_D862FC&) = delete;

  // The main window's start: the application is made visible, the event
  // switch goes on and the deferred list runs, which fires onStart.
  void Start();

  THIMainForm& MainForm() const { return *mainForm_; }
  const ElementContext& Context() const { return context_; }

 private:
  // From element 38 down to element 2: settings, links and, for the visual
  // ones, Init; the calculator first, then the bottom row, then the converter.
  void SetUpElements();
  void SetUpCalculator();
  void SetUpBottomRow();
  void SetUpConverter();

  // Declared before the elements, so that they outlive every element.
  EventSwitch events_;
  TInitMan initMan_;
  ElementContext context_;

  // Element 1, the main window: made and set up before any other element,
  // destroyed after them all.
  std::unique_ptr<THIMainForm> mainForm_;
  THIWin* const window_ = mainForm_.get();
  // Owns elements 2 to 38 and destroys them in creation order.
  ElementList elements_;

  // Elements 2 to 38, made with nothing set in the order they are declared
  // here. Labels and buttons make their platform controls as they are made,
  // so every button takes a lower creation number, and an earlier place in
  // the tab order, than every edit box and list.
  THILabel& resultRule_ = elements_.Make<THILabel>(context_, window_);  // 2
  THIEdit& numberBox_ = elements_.Make<THIEdit>(context_, window_);  // 3
  THILabel& numberLabel_ = elements_.Make<THILabel>(context_, window_);  // 4
  THILabel& sourceLabel_ = elements_.Make<THILabel>(context_, window_);  // 5
  THIComboBox& sourceBaseList_ = elements_.Make<THIComboBox>(context_, window_);  // 6
  THILabel& targetLabel_ = elements_.Make<THILabel>(context_, window_);  // 7
  THIComboBox& targetBaseList_ = elements_.Make<THIComboBox>(context_, window_);  // 8
  THIButton& resultButton_ = elements_.Make<THIButton>(context_, window_);  // 9
  THIEdit& convertedBox_ = elements_.Make<THIEdit>(context_, window_);  // 10
  THISysMenu& sysMenu_ = elements_.Make<THISysMenu>(context_);  // 11
  THIAnyTen& toNumber_ = elements_.Make<THIAnyTen>();  // 12
  THIAnyTen& toDigits_ = elements_.Make<THIAnyTen>();  // 13
  THIButton& aboutButton_ = elements_.Make<THIButton>(context_, window_);  // 14
  THIButton& siteButton_ = elements_.Make<THIButton>(context_, window_);  // 15
  THIButton& advertButton_ = elements_.Make<THIButton>(context_, window_);  // 16
  THIMessage& aboutBox_ = elements_.Make<THIMessage>(context_, *window_);  // 17
  THIWinExec& siteOpener_ = elements_.Make<THIWinExec>(context_);  // 18
  THIInlineCode_D7B6D4& advertOpener_ =  // 19
      elements_.Make<THIInlineCode_D7B6D4>(context_.services, kSiteAddress);
  THIEdit& operand1Box_ = elements_.Make<THIEdit>(context_, window_);  // 20
  THIEdit& operand2Box_ = elements_.Make<THIEdit>(context_, window_);  // 21
  THIButton& addButton_ = elements_.Make<THIButton>(context_, window_);  // 22
  THIButton& subtractButton_ = elements_.Make<THIButton>(context_, window_);  // 23
  THIButton& divideButton_ = elements_.Make<THIButton>(context_, window_);  // 24
  THIButton& multiplyButton_ = elements_.Make<THIButton>(context_, window_);  // 25
  THIMultiElement& verticalSeparator_ = elements_.Make<THIMultiElement>(context_, window_);  // 26
  THIEdit& calcResultBox_ = elements_.Make<THIEdit>(context_, window_);  // 27
  THIMultiElement& horizontalSeparator_ = elements_.Make<THIMultiElement>(context_, window_);  // 28
  THIButton& copyToOperand1Button_ = elements_.Make<THIButton>(context_, window_);  // 29
  THIButton& copyToOperand2Button_ = elements_.Make<THIButton>(context_, window_);  // 30
  THIGetData& resultReader_ = elements_.Make<THIGetData>();  // 31
  THIDoData& copierToOperand1_ = elements_.Make<THIDoData>();  // 32
  THIDoData& copierToOperand2_ = elements_.Make<THIDoData>();  // 33
  THIComboBox& operand1BaseList_ = elements_.Make<THIComboBox>(context_, window_);  // 34
  THIComboBox& operand2BaseList_ = elements_.Make<THIComboBox>(context_, window_);  // 35
  THIComboBox& resultBaseList_ = elements_.Make<THIComboBox>(context_, window_);  // 36
  THIInlineCode_D99804& calculator_ = elements_.Make<THIInlineCode_D99804>();  // 37
  THIChanelToIndex& operationSelector_ = elements_.Make<THIChanelToIndex>();  // 38
};
