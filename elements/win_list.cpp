/*
 * Fills a list control from one text with an item per line, and joins its items back into such a
 * text.
 */
#include "elements/win_list.h"

THIWinList::THIWinList(ElementContext& ctx, THIWin* parent, tk::ControlKind kind)
    : THIWin(ctx, parent, kind) {}

void THIWinList::SetItems(const std::string& text) {
  Clear();
  std::size_t pos = 0;
  while (pos < text.size()) {
    // A carriage return ends an item and a line feed right after it is skipped: "a\r\nb\r\n" gives
    // "a" and "b", with no empty item last.
    std::size_t end = text.find('\r', pos);
    if (end == std::string::npos) end = text.size();
    Add(text.substr(pos, end - pos));
    pos = end + 1;
    if (pos < text.size() && text[pos] == '\n') ++pos;
  }
}

void THIWinList::Add(const std::string& item) {
  tk::Control& control = Control();
  control.AddItem(item);
  if (control.ItemCount() == 1) control.Select(0);
}

void THIWinList::Clear() { Control().ClearItems(); }

std::string THIWinList::Items() {
  tk::Control& control = Control();
  std::string text;
  for (int k = 0; k < control.ItemCount(); ++k) {
    if (k > 0) text += "\r\n";
    text += control.Item(k);
  }
  return text;
}
