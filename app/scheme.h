#pragma once

#include <memory>

#include "elements/kinds/advert.h"
#include "elements/kinds/any_ten.h"
#include "elements/kinds/button.h"
#include "elements/kinds/calculator.h"
#include "elements/kinds/chanel_to_index.h"
#include "elements/kinds/combo_box.h"
#include "elements/runtime/context.h"
#include "elements/kinds/do_data.h"
#include "elements/kinds/edit.h"
#include "elements/kinds/get_data.h"
#include "elements/runtime/init_man.h"
#include "elements/kinds/label.h"
#include "elements/runtime/link.h"
#include "elements/kinds/main_form.h"
#include "elements/kinds/message.h"
#include "elements/kinds/multi_element.h"
#include "elements/kinds/sys_menu.h"
#include "toolkit/toolkit.h"
#include "elements/kinds/win_exec.h"

// The whole program as one scheme: the main window, the converter on its
// left half, the calculator on its right half, the bottom buttons and the
// two separators, and every link between them. Building it shows nothing
// and delivers nothing; Start begins the run.
class TClassMainForm_D862FC {
 public:
  explicit TClassMainForm_D862FC(tk::Toolkit& toolkit);
  // Destroys the elements in creation order, the main window last.
  ~TClassMainForm_D862FC();
  TClassMainForm_D862FC(const TClassMainForm_D862FC&) = delete;
  TClassMainForm_D862FC& operator=(const TClassMainForm_D862FC&) = delete;

  // The main window's start: the application is made visible, the event
  // switch goes on and the deferred list runs, which fires onStart.
  void Start();

  THIMainForm& MainForm() const { return *mainForm_; }
  const ElementContext& Context() const { return context_; }

 private:
  // Elements 2 to 38 in creation order, with nothing set.
  void CreateElements();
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

  // The elements, numbered in creation order.
  std::unique_ptr<THIMainForm> mainForm_;                   // 1
  std::unique_ptr<THILabel> resultRule_;                    // 2
  std::unique_ptr<THIEdit> numberBox_;                      // 3
  std::unique_ptr<THILabel> numberLabel_;                   // 4
  std::unique_ptr<THILabel> sourceLabel_;                   // 5
  std::unique_ptr<THIComboBox> sourceBaseList_;             // 6
  std::unique_ptr<THILabel> targetLabel_;                   // 7
  std::unique_ptr<THIComboBox> targetBaseList_;             // 8
  std::unique_ptr<THIButton> resultButton_;                 // 9
  std::unique_ptr<THIEdit> convertedBox_;                   // 10
  std::unique_ptr<THISysMenu> sysMenu_;                     // 11
  std::unique_ptr<THIAnyTen> toNumber_;                     // 12
  std::unique_ptr<THIAnyTen> toDigits_;                     // 13
  std::unique_ptr<THIButton> aboutButton_;                  // 14
  std::unique_ptr<THIButton> siteButton_;                   // 15
  std::unique_ptr<THIButton> advertButton_;                 // 16
  std::unique_ptr<THIMessage> aboutBox_;                    // 17
  std::unique_ptr<THIWinExec> siteOpener_;                  // 18
  std::unique_ptr<THIInlineCode_D7B6D4> advertOpener_;      // 19
  std::unique_ptr<THIEdit> operand1Box_;                    // 20
  std::unique_ptr<THIEdit> operand2Box_;                    // 21
  std::unique_ptr<THIButton> addButton_;                    // 22
  std::unique_ptr<THIButton> subtractButton_;               // 23
  std::unique_ptr<THIButton> divideButton_;                 // 24
  std::unique_ptr<THIButton> multiplyButton_;               // 25
  std::unique_ptr<THIMultiElement> verticalSeparator_;      // 26
  std::unique_ptr<THIEdit> calcResultBox_;                  // 27
  std::unique_ptr<THIMultiElement> horizontalSeparator_;    // 28
  std::unique_ptr<THIButton> copyToOperand1Button_;         // 29
  std::unique_ptr<THIButton> copyToOperand2Button_;         // 30
  std::unique_ptr<THIGetData> resultReader_;                // 31
  std::unique_ptr<THIDoData> copierToOperand1_;             // 32
  std::unique_ptr<THIDoData> copierToOperand2_;             // 33
  std::unique_ptr<THIComboBox> operand1BaseList_;           // 34
  std::unique_ptr<THIComboBox> operand2BaseList_;           // 35
  std::unique_ptr<THIComboBox> resultBaseList_;             // 36
  std::unique_ptr<THIInlineCode_D99804> calculator_;        // 37
  std::unique_ptr<THIChanelToIndex> operationSelector_;     // 38
};
