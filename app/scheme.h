#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "app/layout.h"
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
  // The element of each Tab stop with its place in the layout, as the
  // scheme sets them up; the Tab order takes them in the order of
  // layout::kTabOrder.
  using TabStops = std::vector<std::pair<const layout::Control*, THIWin*>>;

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
  // Writes every element's settings, joins its links and Inits the visual
  // ones, in three parts: the calculator, the bottom row with the
  // separators, then the converter; each part adds its Tab stops to
  // `stops`.
  void SetUpElements(TabStops& stops);
  void SetUpCalculator(TabStops& stops);
  void SetUpBottomRow(TabStops& stops);
  void SetUpConverter(TabStops& stops);

  // Makes a visual element whose control sits on the main window.
  template <class Kind>
  Kind& MakeOnWindow() {
    return elements_.Make<Kind>(context_, window_);
  }

  // Declared before the elements, so that they outlive every element.
  EventSwitch events_;
  TInitMan initMan_;
  ElementContext context_;

  // The main window: made and set up before any other element, destroyed
  // after them all.
  std::unique_ptr<THIMainForm> mainForm_;                                      //  1
  THIWin* const window_ = mainForm_.get();
  // Owns the other elements and destroys them in creation order.
  ElementList elements_;

  // The other elements, made with nothing set in the order they are declared
  // here, which the column on the right numbers. Labels and buttons make
  // their platform controls as they are made.
  THILabel& resultRule_ = MakeOnWindow<THILabel>();                            //  2
  THIEdit& numberBox_ = MakeOnWindow<THIEdit>();                               //  3
  THILabel& numberLabel_ = MakeOnWindow<THILabel>();                           //  4
  THILabel& sourceLabel_ = MakeOnWindow<THILabel>();                           //  5
  THIComboBox& sourceBaseList_ = MakeOnWindow<THIComboBox>();                  //  6
  THILabel& targetLabel_ = MakeOnWindow<THILabel>();                           //  7
  THIComboBox& targetBaseList_ = MakeOnWindow<THIComboBox>();                  //  8
  THIButton& resultButton_ = MakeOnWindow<THIButton>();                        //  9
  THIEdit& convertedBox_ = MakeOnWindow<THIEdit>();                            // 10
  THISysMenu& sysMenu_ = elements_.Make<THISysMenu>(context_);                 // 11
  THIAnyTen& digitsToNumber_ = elements_.Make<THIAnyTen>();                    // 12
  THIAnyTen& numberToDigits_ = elements_.Make<THIAnyTen>();                    // 13
  THIButton& aboutButton_ = MakeOnWindow<THIButton>();                         // 14
  THIButton& siteButton_ = MakeOnWindow<THIButton>();                          // 15
  THIButton& advertButton_ = MakeOnWindow<THIButton>();                        // 16
  THIMessage& aboutBox_ = elements_.Make<THIMessage>(context_, *window_);      // 17
  THIWinExec& siteOpener_ = elements_.Make<THIWinExec>(context_);              // 18
  THIInlineCode_D7B6D4& advertOpener_ =                                        // 19
      elements_.Make<THIInlineCode_D7B6D4>(context_.services, kSiteAddress);
  THIEdit& operand1Box_ = MakeOnWindow<THIEdit>();                             // 20
  THIEdit& operand2Box_ = MakeOnWindow<THIEdit>();                             // 21
  THIButton& addButton_ = MakeOnWindow<THIButton>();                           // 22
  THIButton& subtractButton_ = MakeOnWindow<THIButton>();                      // 23
  THIButton& divideButton_ = MakeOnWindow<THIButton>();                        // 24
  THIButton& multiplyButton_ = MakeOnWindow<THIButton>();                      // 25
  THIMultiElement& verticalSeparator_ = MakeOnWindow<THIMultiElement>();       // 26
  THIEdit& calcResultBox_ = MakeOnWindow<THIEdit>();                           // 27
  THIMultiElement& horizontalSeparator_ = MakeOnWindow<THIMultiElement>();     // 28
  THIButton& copyToOperand1Button_ = MakeOnWindow<THIButton>();                // 29
  THIButton& copyToOperand2Button_ = MakeOnWindow<THIButton>();                // 30
  THIGetData& calcResultReader_ = elements_.Make<THIGetData>();                // 31
  THIDoData& copierToOperand1_ = elements_.Make<THIDoData>();                  // 32
  THIDoData& copierToOperand2_ = elements_.Make<THIDoData>();                  // 33
  THIComboBox& operand1BaseList_ = MakeOnWindow<THIComboBox>();                // 34
  THIComboBox& operand2BaseList_ = MakeOnWindow<THIComboBox>();                // 35
  THIComboBox& resultBaseList_ = MakeOnWindow<THIComboBox>();                  // 36
  THIInlineCode_D99804& calculator_ = elements_.Make<THIInlineCode_D99804>();  // 37
  THIChanelToIndex& operationSelector_ = elements_.Make<THIChanelToIndex>();   // 38
};
