/*
 * Builds a drop-down list from its settings and gives out the selected item's text.
 */
#include "elements/kinds/combo_box.h"

THIComboBox::THIComboBox(ElementContext& ctx, THIWin* parent) : THIWinList(ctx, parent) {}

void THIComboBox::MakeControl() {
  tk::ListOptions options;
  // Editable and Sorted are read only here, so set them before the control is made.
  options.editable = Editable;
  options.sorted = Sorted;
  list_ = &Keep(ctx_.toolkit.CreateList(HostWindow(), options));
}

void THIComboBox::Init() {
  tk::List& list = ListControl();
  list.SetDropDownWidth(DropDownWidth);
  ApplyCommonSettings();
  list.SetText(InitialText);
  SetItems(Strings);
  if (TextLimit > 0) list.SetTextLimit(TextLimit);
}

void THIComboBox::String(TData& out, std::uint16_t) {
  tk::List& list = ListControl();
  int selected = list.Selected();
  // A negative index means no selection, which gives null rather than an empty string.
  if (selected < 0) {
    out.MakeNull();
  } else {
    out = TData::Str(list.Item(selected));
  }
}
