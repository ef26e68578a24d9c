#include "elements/kinds/win_list.h"

THIWinList::THIWinList(ElementContext& ctx, THIWin* parent) : THIWin(ctx, parent) {}

tk::List& THIWinList::ListControl() {
  Control();
  return *list_;
}

void THIWinList::SetItems(const std::string& text) {
  Clear();
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\r', pos);
    if (end == std::string::npos) end = text.size();
    Add(text.substr(pos, end - pos));
    pos = end + 1;
    if (pos < text.size() && text[pos] == '\n') ++pos;
  }
}

void THIWinList::Add(const std::string& item) {
  tk::List& list = ListControl();
  list.AddItem(item);
  if (list.ItemCount() == 1) list.Select(0);
}

void THIWinList::Clear() { ListControl().ClearItems(); }

std::string THIWinList::Items() {
  tk::List& list = ListControl();
  std::string text;
  for (int k = 0; k < list.ItemCount(); ++k) {
    if (k > 0) text += "\r\n";
    text += list.Item(k);
  }
  return text;
}
