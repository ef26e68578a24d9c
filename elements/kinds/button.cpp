/*
 * Makes a push button whose presses fire onClick.
 */
#include "elements/kinds/button.h"

THIButton::THIButton(ElementContext& ctx, THIWin* parent) : THIWin(ctx, parent) {
  Control().SetText("Push");
}

void THIButton::MakeControl() {
  tk::Button& button = Keep(ctx_.toolkit.CreateButton(HostWindow()));
  button.SetOnClick([this] {
    // Data is read at press time, so each press sends its current value.
    TData copy = Data;
    onClick.Fire(copy);
  });
}

void THIButton::SetCaption(const std::string& caption) { Control().SetText(caption); }
