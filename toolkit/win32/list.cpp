#include "toolkit/win32/list.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/win32/wide_text.h"
#include "toolkit/win32/window_calls.h"

namespace tk::win32 {

namespace {

// The combo box messages, typed. An index outside the list, or a failure,
// gives nothing.

int ItemCountOf(HWND combo) {
  return std::max(0, static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0)));
}

void AddItemTo(HWND combo, const std::wstring& item) {
  SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

// At the end, whether the list is sorted or not.
void AppendItemTo(HWND combo, const std::wstring& item) {
  SendMessageW(combo, CB_INSERTSTRING, static_cast<WPARAM>(-1),
               reinterpret_cast<LPARAM>(item.c_str()));
}

std::optional<std::wstring> ItemOf(HWND combo, int index) {
  LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, index, 0);
  if (length == CB_ERR) return std::nullopt;
  std::wstring text(length + 1, L'\0');
  LRESULT copied = SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  if (copied == CB_ERR) return std::nullopt;
  text.resize(copied);
  return text;
}

std::optional<int> SelectionOf(HWND combo) {
  LRESULT selected = SendMessageW(combo, CB_GETCURSEL, 0, 0);
  if (selected == CB_ERR) return std::nullopt;
  return static_cast<int>(selected);
}

void SelectIn(HWND combo, int index) { SendMessageW(combo, CB_SETCURSEL, index, 0); }

// The height of the selection field, the part of the closed list inside its
// frame.
std::optional<int> FieldHeightOf(HWND combo) {
  LRESULT height = SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
  if (height == CB_ERR) return std::nullopt;
  return static_cast<int>(height);
}

void SetFieldHeight(HWND combo, int height) {
  SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), height);
}

int HeightOf(HWND window) {
  RECT rect = WindowRect(window);
  return rect.bottom - rect.top;
}

}  // namespace

List::List(ControlHost& host, const ListOptions& options)
    : Win32Control(host), options_(options) {
  DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_NOINTEGRALHEIGHT |
                (options.editable ? CBS_DROPDOWN : CBS_DROPDOWNLIST);
  if (options.sorted) style |= CBS_SORT;
  RegisterStandardChild(L"COMBOBOX", style, 0);
}

void List::ApplyLayout() {
  Win32Control::ApplyLayout();
  closedHeight_ = Host().Scale().Map(Layout()).height;
  KeepClosedHeight();
}

void List::RemakeFont() {
  Win32Control::RemakeFont();
  KeepClosedHeight();
}

void List::KeepClosedHeight() {
  if (closedHeight_ <= 0 || !Hwnd() || HeightOf(Hwnd()) == closedHeight_) return;
  // The closed height is the field's height plus a fixed frame, but what
  // CB_GETITEMHEIGHT reports of the field is not the same on every system
  // (wine counts two more pixels): the first list set measures the frame,
  // which the cache keeps, and the others take it, measured again to be
  // sure. Each height set is a round of moves with the window server.
  std::optional<int>& frame = Gdi().ListFrame();
  int set = 0;
  if (frame) {
    set = closedHeight_ - *frame;
  } else if (std::optional<int> field = FieldHeightOf(Hwnd())) {
    set = *field - (HeightOf(Hwnd()) - closedHeight_);
  }
  // Set the field, measure, and correct once.
  for (int attempt = 0; attempt < 2 && set > 0; ++attempt) {
    SetFieldHeight(Hwnd(), set);
    const int height = HeightOf(Hwnd());
    frame = height - set;
    if (height == closedHeight_) return;
    set = closedHeight_ - *frame;
  }
}

// The held items are in the list's order already.
void List::Made(const Held& held) {
  for (const std::string& item : held.items) AppendItemTo(Hwnd(), ToWide(item));
  if (held.selected >= 0) SelectIn(Hwnd(), held.selected);
  if (options_.editable && held.text != Item(held.selected)) {
    SetWindowTextW(Hwnd(), ToWide(held.text).c_str());
  }
  if (held.textLimit != 0) SendMessageW(Hwnd(), CB_LIMITTEXT, held.textLimit, 0);
  if (held.dropDownWidth != 0) SendMessageW(Hwnd(), CB_SETDROPPEDWIDTH, held.dropDownWidth, 0);
  KeepClosedHeight();
}

void List::SetText(const std::string& text) {
  if (Held* held = Unmade()) {
    if (options_.editable) held->text = AsKept(text);
  } else {
    Win32Control::SetText(text);
  }
}

std::string List::Text() const {
  const Held* held = Unmade();
  return held && !options_.editable ? Item(held->selected) : Win32Control::Text();
}

void List::SetDropDownWidth(int width) {
  if (Held* held = Unmade()) {
    held->dropDownWidth = width;
  } else {
    SendMessageW(Hwnd(), CB_SETDROPPEDWIDTH, width, 0);
  }
}

void List::SetTextLimit(int limit) {
  if (Held* held = Unmade()) {
    held->textLimit = limit;
  } else {
    SendMessageW(Hwnd(), CB_LIMITTEXT, limit, 0);
  }
}

// Emptied, an editable list's typed-in text goes too.
void List::ClearItems() {
  if (Held* held = Unmade()) {
    held->items.clear();
    held->selected = -1;
    held->text.clear();
  } else {
    SendMessageW(Hwnd(), CB_RESETCONTENT, 0, 0);
  }
}

// A sorted list puts an item where the window's search for its place finds
// it: the halving search of the items' order regardless of letter case,
// before an item equal to it.
void List::AddItem(const std::string& item) {
  Held* held = Unmade();
  if (!held) {
    AddItemTo(Hwnd(), ToWide(item));
    return;
  }
  std::vector<std::string>& items = held->items;
  std::size_t place = items.size();
  if (options_.sorted) {
    const std::wstring wide = ToWide(item);
    std::size_t low = 0;
    while (low != place) {
      const std::size_t middle = (low + place) / 2;
      const int order = lstrcmpiW(ToWide(items[middle]).c_str(), wide.c_str());
      if (order == 0) {
        place = middle;
        break;
      }
      if (order > 0) {
        place = middle;
      } else {
        low = middle + 1;
      }
    }
  }
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(place), item);
  if (held->selected >= static_cast<int>(place)) ++held->selected;
}

int List::ItemCount() const {
  const Held* held = Unmade();
  return held ? static_cast<int>(held->items.size()) : ItemCountOf(Hwnd());
}

std::string List::Item(int index) const {
  if (const Held* held = Unmade()) {
    const bool inside = index >= 0 && index < static_cast<int>(held->items.size());
    return inside ? held->items[index] : std::string();
  }
  return FromWide(ItemOf(Hwnd(), index).value_or(std::wstring()));
}

int List::Selected() const {
  const Held* held = Unmade();
  return held ? held->selected : SelectionOf(Hwnd()).value_or(-1);
}

// An index outside the list clears the selection; an editable list shows
// the item selected.
void List::Select(int index) {
  const bool inside = index >= 0 && index < ItemCount();
  Held* held = Unmade();
  if (!held) {
    // Wine keeps the selection for an index past the end.
    SelectIn(Hwnd(), inside ? index : -1);
    return;
  }
  held->selected = inside ? index : -1;
  if (options_.editable) held->text = Item(held->selected);
}

void List::OnCommand(int code) {
  if (code == CBN_DROPDOWN) FitDroppedHeight();
}

LRESULT List::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The combo box swallows every system key; Alt+F4 still closes the window.
  if (message == WM_SYSKEYDOWN && wParam == VK_F4) {
    return DefWindowProcW(Hwnd(), message, wParam, lParam);
  }
  return Win32Control::HandleMessage(message, wParam, lParam);
}

void List::FitDroppedHeight() {
  const Rect closed = ScreenBounds();
  const int items = std::clamp(ItemCount(), 1, 8);
  Rect opened = Layout();
  opened.height = opened.height * (items + 1) + 2;
  const int total = Host().Scale().Map(opened).height;
  Resize(Hwnd(), closed.width, total);
  // Resizing makes the window system size the field from the font again; the
  // opened part keeps its height when the field is brought back.
  const int resized = ScreenBounds().height;
  if (resized != closed.height) {
    Resize(Hwnd(), closed.width, total + resized - closed.height);
    KeepClosedHeight();
  }
}

}  // namespace tk::win32
