/*
 * Wraps native windows as Control objects. Child constructors create the window, stack it and
 * register it with the main window, whose list drives Tab and the remembered focus. Notifications
 * and colour requests arrive at the main window, which finds the sender with ChildOf and calls its
 * OnCommand or PrepareDc. The application window owns the main window natively: minimising goes
 * through it and hides the main window, while moves of the main window are copied back to it.
 */
#include "elements/toolkit/win32/controls.h"

#include <algorithm>

#include "elements/toolkit/panel_paint.h"
#include "elements/toolkit/tab_order.h"
#include "elements/toolkit/win32/wide_text.h"

namespace tk::win32 {

namespace {

constexpr wchar_t kApplicationClass[] = L"Oltero.Application";
constexpr wchar_t kMainWindowClass[] = L"Oltero.Window";
constexpr wchar_t kPanelClass[] = L"Oltero.Panel";

// The main window before its border style is set: a sizeable window with
// a caption, the system menu and both boxes.
constexpr DWORD kMainWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

// SystemColour(15) is 0xFF00000F, negative as a Colour, and its low byte 15 selects COLOR_BTNFACE.
// The lookup happens at the call, so a stored result does not follow later changes of the system
// colours.
COLORREF ToColorRef(Colour colour) {
  return colour < 0 ? GetSysColor(colour & 0xFF) : static_cast<COLORREF>(colour);
}

LONG_PTR Style(HWND window, int which) { return GetWindowLongPtrW(window, which); }

// Writes a style only when it changes.
void ChangeStyle(HWND window, int which, LONG_PTR style) {
  if (Style(window, which) != style) SetWindowLongPtrW(window, which, style);
}

// Windows keeps the old frame after a style change until SWP_FRAMECHANGED makes it work out the
// client area again. The other flags leave position, size, stacking and activation alone.
void RecomputeFrame(HWND window) {
  SetWindowPos(window, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A positive height asks for a character cell, so size 8 gives a cell of 14 pixels; a negative one
// would mean the character height. The style bits add up: 5 is bold (1) and underlined (4).
Font MakeFont(const TFontRec& font) {
  return Font(CreateFontW(font.size + 6, 0, 0, 0, (font.style & 1) ? FW_BOLD : FW_NORMAL,
                          (font.style & 2) != 0, (font.style & 4) != 0, (font.style & 8) != 0,
                          font.charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          DEFAULT_PITCH | FF_DONTCARE, ToWide(font.name).c_str()));
}

}  // namespace

// --- Win32Control

Win32Control::Win32Control(Toolkit& toolkit, ControlKind kind, MainWindow& window)
    : WindowObject(toolkit),
      kind_(kind),
      window_(window),
      background_(GetSysColor(COLOR_BTNFACE)),
      backgroundBrush_(CreateSolidBrush(background_)) {}

// A child unregisters through its reference to the main window, so the MainWindow object must
// outlive its children. The main window skips this: its window_ is itself, and its own members are
// already gone here.
Win32Control::~Win32Control() {
  if (kind_ != ControlKind::MainWindow) window_.Unregister(*this);
  DestroyWindowNow();
}

void Win32Control::MakeStandardChild(const wchar_t* className, DWORD style, DWORD exStyle,
                                     HWND parent) {
  // The order matters: Stack needs the window handle, and Register enters the control in the list
  // whose handles MoveFocus uses.
  CreateStandardControl(className, style, exStyle, parent);
  Stack();
  creationNumber_ = window_.Register(*this);
}

void Win32Control::MakeOwnChild(const wchar_t* className, DWORD style, HWND parent) {
  CreateOwnWindow(className, style, 0, parent, L"");
  Stack();
  creationNumber_ = window_.Register(*this);
}

// Labels go to the bottom and other kinds to the top, so a label lies beneath a control it
// overlaps, and of two other controls the later one lies on top.
void Win32Control::Stack() {
  SetWindowPos(Hwnd(), kind_ == ControlKind::Label ? HWND_BOTTOM : HWND_TOP, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Judged by kind alone, so Register can ask while the control is still being constructed.
// MoveFocus adds the checks for visible and enabled.
bool Win32Control::IsTabStop() const {
  return kind_ == ControlKind::Button || kind_ == ControlKind::Edit ||
         kind_ == ControlKind::ComboBox;
}

void Win32Control::SetPosition(int left, int top) {
  SetWindowPos(Hwnd(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Control::SetSize(int width, int height) {
  SetWindowPos(Hwnd(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Rect Win32Control::Bounds() const {
  RECT rect{};
  // The rectangle comes in screen coordinates. A child's two corners are mapped to its parent's
  // client area, the coordinates SetPosition takes.
  GetWindowRect(Hwnd(), &rect);
  if (Style(Hwnd(), GWL_STYLE) & WS_CHILD) {
    MapWindowPoints(HWND_DESKTOP, GetParent(Hwnd()), reinterpret_cast<POINT*>(&rect), 2);
  }
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

void Win32Control::SetColour(Colour colour) {
  background_ = ToColorRef(colour);
  // Brush and colour change together because PrepareDc hands out both: the colour goes behind the
  // text, the brush fills the rest.
  backgroundBrush_ = Brush(CreateSolidBrush(background_));
  InvalidateRect(Hwnd(), nullptr, TRUE);
}

void Win32Control::SetEdge3D(bool on) {
  LONG_PTR exStyle = Style(Hwnd(), GWL_EXSTYLE);
  LONG_PTR wanted = on ? exStyle | WS_EX_CLIENTEDGE : exStyle & ~WS_EX_CLIENTEDGE;
  if (wanted == exStyle) return;
  SetWindowLongPtrW(Hwnd(), GWL_EXSTYLE, wanted);
  RecomputeFrame(Hwnd());
}

void Win32Control::SetEnabled(bool on) { EnableWindow(Hwnd(), on); }

void Win32Control::SetVisible(bool on) { ShowWindow(Hwnd(), on ? SW_SHOW : SW_HIDE); }

// Reads the window's own flag, so a child in a hidden parent can still count as visible, unlike
// with IsWindowVisible.
bool Win32Control::IsVisible() const { return (Style(Hwnd(), GWL_STYLE) & WS_VISIBLE) != 0; }

void Win32Control::SetPointer(Pointer pointer) {
  // Null leaves the pointer to the default handling of WM_SETCURSOR.
  pointer_ = pointer == Pointer::IBeam ? LoadCursorW(nullptr, IDC_IBEAM) : nullptr;
}

void Win32Control::SetFont(const TFontRec& font) {
  // The window uses the font handle without copying it, so font_ must keep the font alive, and it
  // is replaced only after the window has been given the new one.
  Font made = MakeFont(font);
  SendMessageW(Hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(made.Get()), TRUE);
  font_ = std::move(made);
  textColour_ = ToColorRef(font.colour);
}

void Win32Control::SetText(const std::string& text) {
  SetWindowTextW(Hwnd(), ToWide(text).c_str());
}

std::string Win32Control::Text() const {
  // The extra place is for the terminating zero. The reported length can exceed the real one, so
  // the string is cut to the count actually copied.
  std::wstring text(GetWindowTextLengthW(Hwnd()) + 1, L'\0');
  text.resize(GetWindowTextW(Hwnd(), text.data(), static_cast<int>(text.size())));
  return FromWide(text);
}

Size Win32Control::MeasureText(const std::string& text) const {
  ScreenDc dc;
  // A control that was given no font draws in the system font, so that one is measured.
  HGDIOBJ font = font_.Get() ? font_.Get() : GetStockObject(SYSTEM_FONT);
  Selection selection(dc.Get(), font);
  std::wstring wide = ToWide(text);
  SIZE extent{};
  GetTextExtentPoint32W(dc.Get(), wide.c_str(), static_cast<int>(wide.size()), &extent);
  return {extent.cx, extent.cy};
}

void Win32Control::Focus() { SetFocus(Hwnd()); }

// Without the handle check, a control with no window would match the null GetFocus returns when
// nothing has the focus.
bool Win32Control::HasFocus() const { return Hwnd() && GetFocus() == Hwnd(); }

HBRUSH Win32Control::PrepareDc(HDC dc) const {
  SetTextColor(dc, textColour_);
  SetBkColor(dc, background_);
  return backgroundBrush_.Get();
}

LRESULT Win32Control::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETCURSOR:
      // The low word is the hit-test code: the pointer applies to the client area only, and
      // borders keep their own.
      if (pointer_ && LOWORD(lParam) == HTCLIENT) {
        SetCursor(pointer_);
        return TRUE;
      }
      break;
    // GetKeyState is negative while a key is held, so the tests ask for Ctrl and Alt up, and Shift
    // down means backwards.
    case WM_KEYDOWN:
      // Tab and Shift+Tab without Ctrl or Alt move the focus; the Tab
      // character is never typed into the control.
      if (IsTabStop() && wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 &&
          GetKeyState(VK_MENU) >= 0 && window_.MoveFocus(*this, GetKeyState(VK_SHIFT) < 0)) {
        return 0;
      }
      break;
    case WM_CHAR:
      // The character arrives as a message separate from the key press, so it is dropped here too,
      // even while Tab navigation is off.
      if (IsTabStop() && wParam == L'\t') return 0;
      break;
    case WM_SETFOCUS:
      // Remembers the control however it got the focus, so the window can return to it when next
      // activated.
      if (IsTabStop()) window_.SetCurrent(*this);
      break;
  }
  return Default(message, wParam, lParam);
}

// --- Label

Label::Label(Toolkit& toolkit, MainWindow& window, HWND parent)
    : Win32Control(toolkit, ControlKind::Label, window) {
  MakeStandardChild(L"STATIC", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_LEFT, 0, parent);
}

HBRUSH Label::PrepareDc(HDC dc) const {
  // The base call still sets the text colour. A transparent label then leaves the background
  // unpainted, behind the letters by the mode and elsewhere by the empty brush.
  HBRUSH brush = Win32Control::PrepareDc(dc);
  if (!transparent_) return brush;
  SetBkMode(dc, TRANSPARENT);
  return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

// --- Edit

Edit::Edit(Toolkit& toolkit, MainWindow& window, HWND parent, const CreateOptions& options)
    : Win32Control(toolkit, ControlKind::Edit, window) {
  DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
  if (options.readOnly) style |= ES_READONLY;
  if (options.password) style |= ES_PASSWORD;
  if (options.letterCase == 1) style |= ES_UPPERCASE;
  if (options.letterCase == 2) style |= ES_LOWERCASE;
  MakeStandardChild(L"EDIT", style, WS_EX_CLIENTEDGE, parent);
}

void Edit::SetTextLimit(int limit) { SendMessageW(Hwnd(), EM_SETLIMITTEXT, limit, 0); }

void Edit::OnCommand(int code) {
  // EN_CHANGE also follows SetText, so a handler that sets its own box's text is called again from
  // within itself.
  if (code == EN_CHANGE && onChange_) onChange_();
}

// --- ComboBox

ComboBox::ComboBox(Toolkit& toolkit, MainWindow& window, HWND parent,
                   const CreateOptions& options)
    : Win32Control(toolkit, ControlKind::ComboBox, window) {
  DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_NOINTEGRALHEIGHT |
                (options.editable ? CBS_DROPDOWN : CBS_DROPDOWNLIST);
  if (options.sorted) style |= CBS_SORT;
  MakeStandardChild(L"COMBOBOX", style, 0, parent);
}

void ComboBox::SetSize(int width, int height) {
  // The wanted height is kept because a new font or a resize makes Windows size the field afresh,
  // and KeepClosedHeight has to restore it.
  closedHeight_ = height;
  Win32Control::SetSize(width, height);
  KeepClosedHeight();
}

void ComboBox::SetFont(const TFontRec& font) {
  Win32Control::SetFont(font);
  KeepClosedHeight();
}

void ComboBox::KeepClosedHeight() {
  if (closedHeight_ <= 0) return;
  // Index -1 addresses the field that shows the selection, not a list item.
  const LRESULT field = SendMessageW(Hwnd(), CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
  if (field == CB_ERR) return;
  // The closed height is the field's height plus a fixed frame, but what
  // CB_GETITEMHEIGHT reports of the field is not the same on every system
  // (wine counts two more pixels): set it, measure, and correct once.
  int set = static_cast<int>(field);
  for (int attempt = 0; attempt < 2; ++attempt) {
    RECT closed{};
    GetWindowRect(Hwnd(), &closed);
    // With 23 wanted, a measured height of 21 and a field of 15, the excess is -2 and the field is
    // set to 17; the second pass stops if the window now measures 23. A correction that would
    // leave the field no height is given up.
    const int excess = closed.bottom - closed.top - closedHeight_;
    if (excess == 0 || set - excess <= 0) return;
    set -= excess;
    SendMessageW(Hwnd(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), set);
  }
}

void ComboBox::SetTextLimit(int limit) { SendMessageW(Hwnd(), CB_LIMITTEXT, limit, 0); }

void ComboBox::SetDropDownWidth(int width) {
  SendMessageW(Hwnd(), CB_SETDROPPEDWIDTH, width, 0);
}

void ComboBox::ClearItems() { SendMessageW(Hwnd(), CB_RESETCONTENT, 0, 0); }

void ComboBox::AddItem(const std::string& item) {
  SendMessageW(Hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(item).c_str()));
}

int ComboBox::ItemCount() const {
  // CB_ERR is -1 and counts as an empty list.
  return std::max(0, static_cast<int>(SendMessageW(Hwnd(), CB_GETCOUNT, 0, 0)));
}

std::string ComboBox::Item(int index) const {
  LRESULT length = SendMessageW(Hwnd(), CB_GETLBTEXTLEN, index, 0);
  // An index outside the list ends here with an empty text.
  if (length == CB_ERR) return {};
  std::wstring text(length + 1, L'\0');
  LRESULT copied = SendMessageW(Hwnd(), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied == CB_ERR ? 0 : copied);
  return FromWide(text);
}

int ComboBox::Selected() const {
  LRESULT selected = SendMessageW(Hwnd(), CB_GETCURSEL, 0, 0);
  return selected == CB_ERR ? -1 : static_cast<int>(selected);
}

// An index of -1 clears the selection. Windows sends no selection notice for a change made by this
// message.
void ComboBox::Select(int index) { SendMessageW(Hwnd(), CB_SETCURSEL, index, 0); }

void ComboBox::OnCommand(int code) {
  // The notice comes before the list is shown, so the height can still be fitted to the current
  // items.
  if (code == CBN_DROPDOWN) FitDroppedHeight();
}

LRESULT ComboBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The combo box swallows every system key; Alt+F4 still closes the window.
  if (message == WM_SYSKEYDOWN && wParam == VK_F4) {
    return DefWindowProcW(Hwnd(), message, wParam, lParam);
  }
  return Win32Control::HandleMessage(message, wParam, lParam);
}

// Windows takes the height set on a combo box as field plus opened list. With a closed height of
// 21 and three items the total is 21 * 4 + 2 = 86; an empty list counts as one row, and 20 items
// count as eight, giving 191.
void ComboBox::FitDroppedHeight() {
  const Rect closed = Bounds();
  const int items = std::clamp(ItemCount(), 1, 8);
  const int total = closed.height * (items + 1) + 2;
  SetWindowPos(Hwnd(), nullptr, 0, 0, closed.width, total, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Resizing makes the window system size the field from the font again; the
  // opened part keeps its height when the field is brought back.
  const int resized = Bounds().height;
  if (resized != closed.height) {
    // If the field grew from 21 to 24, the total is raised by 3 to make up for the field shrinking
    // back in KeepClosedHeight.
    SetWindowPos(Hwnd(), nullptr, 0, 0, closed.width, total + resized - closed.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    KeepClosedHeight();
  }
}

// --- Button

Button::Button(Toolkit& toolkit, MainWindow& window, HWND parent)
    : Win32Control(toolkit, ControlKind::Button, window) {
  MakeStandardChild(L"BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, parent);
}

void Button::OnCommand(int code) {
  if (code == BN_CLICKED && onClick_) onClick_();
}

// --- Panel

Panel::Panel(Toolkit& toolkit, MainWindow& window, HWND parent)
    : Win32Control(toolkit, ControlKind::Panel, window) {
  MakeOwnChild(kPanelClass, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, parent);
}

void Panel::SetPanelLook(const PanelLook& look) {
  look_ = look;
  InvalidateRect(Hwnd(), nullptr, TRUE);
}

LRESULT Panel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the painting covers every pixel
    case WM_PAINT:
      Paint();
      return 0;
  }
  return Win32Control::HandleMessage(message, wParam, lParam);
}

void Panel::Paint() {
  PaintDc dc(Hwnd());
  RECT client{};
  GetClientRect(Hwnd(), &client);
  // The client rectangle starts at 0, 0, so right and bottom are its width and height.
  PanelPainting painting = PaintPanel(client.right, client.bottom, look_);
  for (const PaintLine& line : painting.lines) {
    COLORREF colour = line.colour == PaintColour::Highlight ? GetSysColor(COLOR_BTNHIGHLIGHT)
                      : line.colour == PaintColour::Shadow  ? GetSysColor(COLOR_BTNSHADOW)
                                                            : Background();
    // The pen is declared before the selection and so destroyed after it; a pen must not be
    // deleted while it is selected into a device context.
    Pen pen(CreatePen(PS_SOLID, 1, colour));
    Selection selection(dc.Get(), pen.Get());
    POINT points[3];
    for (int k = 0; k < 3; ++k) points[k] = {line.points[k].x, line.points[k].y};
    Polyline(dc.Get(), points, 3);
  }
  const Rect& fill = painting.fill;
  RECT inner{fill.left, fill.top, fill.left + fill.width, fill.top + fill.height};
  FillRect(dc.Get(), &inner, BackgroundBrush());
}

// --- MainWindow

MainWindow::MainWindow(Toolkit& toolkit, ApplicationWindow& application)
    : Win32Control(toolkit, ControlKind::MainWindow, *this), application_(application) {
  // Being owned by the application window keeps this window above it and without a taskbar button
  // of its own.
  CreateOwnWindow(kMainWindowClass, kMainWindowStyle, 0, application_.Hwnd(), L"");
  // Only the first main window is attached; minimising, restoring and focus are forwarded to that
  // one.
  if (!application_.Main()) application_.Attach(this);
}

MainWindow::~MainWindow() {
  // Detaching comes before the base destructor destroys the native window, so the application
  // window no longer calls into an object being torn down.
  if (application_.Main() == this) application_.Attach(nullptr);
}

void MainWindow::SetText(const std::string& text) {
  Win32Control::SetText(text);
  application_.SetCaption(ToWide(text));
}

void MainWindow::SetVisible(bool on) {
  // A request to show made before Show() is only remembered, while hiding takes effect at once.
  wanted_ = on;
  if (!on) {
    ShowWindow(Hwnd(), SW_HIDE);
  } else if (shown_) {
    ShowWindow(Hwnd(), SW_SHOW);
  }
}

void MainWindow::Show() {
  shown_ = true;
  if (wanted_) ShowWindow(Hwnd(), SW_SHOWNORMAL);
}

void MainWindow::FollowApplication(bool minimised) {
  if (minimised) {
    // A window that is already hidden is not marked, so restoring the application does not bring
    // it up.
    if (!IsWindowVisible(Hwnd())) return;
    hiddenWithApplication_ = true;
    ShowWindow(Hwnd(), SW_HIDE);
  } else if (hiddenWithApplication_) {
    // The flag is cleared first because ShowWindow sends messages before it returns, and they can
    // lead back here through Follow.
    hiddenWithApplication_ = false;
    ShowWindow(Hwnd(), SW_SHOW);
  }
}

void MainWindow::SetIcon(const std::string& resourceName) {
  HICON icon = LoadIconW(GetModuleHandleW(nullptr), ToWide(resourceName).c_str());
  // A name not found among the program's resources falls back to the standard icon. Icons from
  // LoadIconW are shared and must not be destroyed.
  if (!icon) icon = LoadIconW(nullptr, IDI_APPLICATION);
  SendMessageW(Hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  SendMessageW(Hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  application_.SetIcon(icon);
}

void MainWindow::SetBorderStyle(int style) {
  // Style 1, the only one the program uses: a fixed single border with the
  // caption and both boxes.
  if (style != 1) return;
  constexpr LONG_PTR kFrameBits = WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  constexpr LONG_PTR kExFrameBits = WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;
  // From the initial style this drops only the sizing border; the system menu is outside the mask
  // and stays. The maximise box is set again, so it must be removed after this call, not before.
  ChangeStyle(Hwnd(), GWL_STYLE,
              (Style(Hwnd(), GWL_STYLE) & ~kFrameBits) | WS_CAPTION | WS_MINIMIZEBOX |
                  WS_MAXIMIZEBOX);
  // Windows sets WS_EX_WINDOWEDGE again on every window with a caption.
  ChangeStyle(Hwnd(), GWL_EXSTYLE, Style(Hwnd(), GWL_EXSTYLE) & ~kExFrameBits);
  RecomputeFrame(Hwnd());
}

void MainWindow::SetOpacity(int alpha) {
  LONG_PTR exStyle = Style(Hwnd(), GWL_EXSTYLE);
  if (alpha < 255) {
    // The layered style must be on before the alpha can be set. Values below 0 count as 0, and 255
    // or more drops the style again.
    ChangeStyle(Hwnd(), GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    SetLayeredWindowAttributes(Hwnd(), 0, static_cast<BYTE>(std::max(alpha, 0)), LWA_ALPHA);
  } else {
    ChangeStyle(Hwnd(), GWL_EXSTYLE, exStyle & ~WS_EX_LAYERED);
  }
}

// Numbers run from 1 in the order of the list. The first tab stop becomes current, so the window
// has a control to focus before the user has picked one.
int MainWindow::Register(Win32Control& control) {
  controls_.push_back(&control);
  if (!current_ && control.IsTabStop()) current_ = &control;
  return ++lastNumber_;
}

void MainWindow::Unregister(Win32Control& control) {
  // A destroyed control must not stay in the list MoveFocus walks. No successor is chosen:
  // current_ stays null until a control takes the focus or a new tab stop registers.
  std::erase(controls_, &control);
  if (current_ == &control) current_ = nullptr;
}

// The result says whether the Tab key is used up, not whether the focus moved: with navigation on
// it is true even when there is nowhere to go.
bool MainWindow::MoveFocus(const Win32Control& from, bool backwards) {
  if (!tabNavigation_) return false;
  std::vector<TabStop> stops;
  stops.reserve(controls_.size());
  // stops matches controls_ index for index, so controls that cannot be reached stay in with a
  // false flag; leaving them out would shift the result.
  for (const Win32Control* control : controls_) {
    HWND window = control->Hwnd();
    stops.push_back({control->CreationNumber(),
                     control->IsTabStop() && IsWindowVisible(window) && IsWindowEnabled(window)});
  }
  int next = NextTabStop(stops, from.CreationNumber(), backwards);
  if (next >= 0) SetFocus(controls_[next]->Hwnd());
  return true;
}

Win32Control* MainWindow::ChildOf(LPARAM lParam) const {
  // The handle comes from a message, so it must prove to be a control of this window. On null the
  // message gets its default handling.
  auto* control = dynamic_cast<Win32Control*>(BoundTo(reinterpret_cast<HWND>(lParam)));
  return control && control != this && &control->Window() == this ? control : nullptr;
}

bool MainWindow::FocusCurrent() {
  if (!current_ || !current_->Hwnd()) return false;
  SetFocus(current_->Hwnd());
  return true;
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      // An accepted close ends the message loop; the window stays until its
      // element destroys it.
      if (!onClose_ || onClose_()) PostQuitMessage(0);
      return 0;
    case WM_SYSCOMMAND:
      // Windows uses the low four bits itself, so they are masked off. The application window is
      // minimised instead, and its WM_SIZE then hides this window.
      if ((wParam & 0xFFF0) == SC_MINIMIZE) {
        application_.Minimise();
        return 0;
      }
      break;
    case WM_ACTIVATE:
      // The high word is nonzero while the window is minimised. Returning 0 keeps the default
      // handling from putting the focus on the window itself.
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam) && FocusCurrent()) return 0;
      break;
    case WM_SETFOCUS:
      if (FocusCurrent()) return 0;
      break;
    case WM_WINDOWPOSCHANGED: {
      // Default handling comes first because it produces WM_SIZE and WM_MOVE; then the application
      // window is brought to the new place.
      LRESULT result = Default(message, wParam, lParam);
      application_.Follow(Hwnd());
      return result;
    }
    case WM_ERASEBKGND: {
      RECT client{};
      GetClientRect(Hwnd(), &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, BackgroundBrush());
      return 1;
    }
    case WM_COMMAND:
      if (Win32Control* child = ChildOf(lParam)) {
        child->OnCommand(HIWORD(wParam));
        return 0;
      }
      break;
    // Read-only and disabled edit boxes ask through WM_CTLCOLORSTATIC, so they get their colours
    // here as well.
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
      if (Win32Control* child = ChildOf(lParam)) {
        if (HBRUSH brush = child->PrepareDc(reinterpret_cast<HDC>(wParam))) {
          return reinterpret_cast<LRESULT>(brush);
        }
      }
      break;
    case WM_ENDSESSION:
      // A zero wParam means the session is not ending after all, and the process goes on.
      if (wParam) toolkit_.Terminate(0);
      return 0;
  }
  return Win32Control::HandleMessage(message, wParam, lParam);
}

// --- ApplicationWindow

ApplicationWindow::ApplicationWindow(Toolkit& toolkit) : WindowObject(toolkit) {
  CreateOwnWindow(kApplicationClass,
                  WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS, 0, nullptr,
                  L"");
}

void ApplicationWindow::SetCaption(const std::wstring& caption) {
  SetWindowTextW(Hwnd(), caption.c_str());
}

void ApplicationWindow::SetIcon(HICON icon) {
  SendMessageW(Hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  SendMessageW(Hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

void ApplicationWindow::Show() { ShowWindow(Hwnd(), SW_SHOWNORMAL); }

void ApplicationWindow::Minimise() { ShowWindow(Hwnd(), SW_MINIMIZE); }

void ApplicationWindow::Follow(HWND mainWindow) {
  if (!Hwnd() || IsIconic(Hwnd())) return;
  RECT main{};
  GetWindowRect(mainWindow, &main);
  // With the main window at 100, 50 and 800 wide, this one is put at the same corner, 800 wide and
  // 0 high.
  SetWindowPos(Hwnd(), nullptr, main.left, main.top, main.right - main.left, 0,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// WM_CLOSE only sets the flag and ends the loop, so the window lives until this is called.
void ApplicationWindow::DestroyIfClosed() {
  if (closed_) DestroyWindowNow();
}

LRESULT ApplicationWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      // Close from the taskbar button ends the loop at once, past the main
      // window's close handling.
      closed_ = true;
      PostQuitMessage(0);
      return 0;
    case WM_SIZE:
      // The resizing in Follow can arrive as SIZE_RESTORED too; FollowApplication then does
      // nothing, since the main window is not marked as hidden.
      if (main_ && (wParam == SIZE_MINIMIZED || wParam == SIZE_RESTORED)) {
        main_->FollowApplication(wParam == SIZE_MINIMIZED);
      }
      break;
    case WM_SETFOCUS:
      // The application window passes the focus on to the main window.
      if (main_ && IsWindowVisible(main_->Hwnd()) && IsWindowEnabled(main_->Hwnd())) {
        // The main window's own WM_SETFOCUS hands the focus on to its current control.
        SetFocus(main_->Hwnd());
        return 0;
      }
      break;
    case WM_ENDSESSION:
      if (wParam) toolkit_.Terminate(0);
      return 0;
  }
  return Default(message, wParam, lParam);
}

}  // namespace tk::win32
