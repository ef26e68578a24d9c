#pragma once

#include <string>

#include "elements/kinds/win.h"

// The base of elements that hold a list of text items.
class THIWinList : public THIWin {
 public:
  THIWinList(ElementContext& ctx, THIWin* parent);

  // One item per line: a line ends at a carriage return, and a line feed
  // right after it belongs to the same break.
  std::string Strings;

  // Empties the list, then adds the lines of `text` in order.
  void SetItems(const std::string& text);
  // Adds an item at the end; the first item of an empty list is selected.
  void Add(const std::string& item);
  void Clear();
  // All items, joined by carriage return and line feed.
  std::string Items();

 protected:
  // The platform list, made first if it does not exist yet.
  tk::List& ListControl();
  // Set by the kind's MakeControl.
  tk::List* list_ = nullptr;
};
