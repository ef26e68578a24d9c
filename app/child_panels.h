#pragma once

#include <memory>

#include "app/layout.h"
#include "elements/kinds/edit_multi.h"
#include "elements/kinds/multi_element.h"
#include "elements/kinds/panel.h"
#include "elements/kinds/win.h"
#include "elements/runtime/context.h"
#include "toolkit/toolkit.h"

// A child scheme holding one separator line: a panel with a raised inner
// bevel at a fixed rectangle of the parent window, and a boundary element
// that passes nothing between the separator and the rest of the window.
class TSeparatorScheme : public TChildScheme {
 public:
  TSeparatorScheme(ElementContext& ctx, THIWin* parent, THIMultiElement& container,
                   layout::ListedControl place);
  ~TSeparatorScheme() override;

  THIPanel& Panel() const { return *panel_; }

 private:
  std::unique_ptr<THIPanel> panel_;
  std::unique_ptr<THIEditMulti> boundary_;
};

// The vertical separator between the converter and the calculator.
class TClassChildPanel_D9E2E0 : public TSeparatorScheme {
 public:
  TClassChildPanel_D9E2E0(ElementContext& ctx, THIWin* parent, THIMultiElement& container)
      : TSeparatorScheme(ctx, parent, container, layout::kVerticalSeparator) {}
};

// The horizontal separator under the converter, above the bottom buttons.
class TClassChildPanel_D95890 : public TSeparatorScheme {
 public:
  TClassChildPanel_D95890(ElementContext& ctx, THIWin* parent, THIMultiElement& container)
      : TSeparatorScheme(ctx, parent, container, layout::kHorizontalSeparator) {}
};
