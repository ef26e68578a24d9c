#include "toolkit/win32/list.h"

#include <algorithm>
#include <optional>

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
    : Win32Control(host) {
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

void List::Made() {
  if (dropDownWidth_) SetDropDownWidth(*dropDownWidth_);
  KeepClosedHeight();
}

// Set before the list is placed: held until its window is made.
void List::SetDropDownWidth(int width) {
  dropDownWidth_ = width;
  if (Hwnd()) SendMessageW(Hwnd(), CB_SETDROPPEDWIDTH, width, 0);
}

// The list's items, its selection and its text limit live in its window,
// which they make.

void List::SetTextLimit(int limit) { SendMessageW(EnsureWindow(), CB_LIMITTEXT, limit, 0); }

void List::ClearItems() { SendMessageW(EnsureWindow(), CB_RESETCONTENT, 0, 0); }

void List::AddItem(const std::string& item) { AddItemTo(EnsureWindow(), ToWide(item)); }

int List::ItemCount() const { return ItemCountOf(EnsureWindow()); }

std::string List::Item(int index) const {
  return FromWide(ItemOf(EnsureWindow(), index).value_or(std::wstring()));
}

int List::Selected() const { return SelectionOf(EnsureWindow()).value_or(-1); }

void List::Select(int index) { SelectIn(EnsureWindow(), index); }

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
