#include "tests/e2e/harness.h"

#include <algorithm>
#include <climits>
#include <cwctype>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "base/fault_texts.h"
#include "tests/support/utf8.h"

namespace e2e {

Config& TheConfig() {
  static Config config;
  return config;
}

namespace {

// Polls until done() holds; false after the timeout. It looks for no fault
// box: for the waits that serve the watching itself.
bool Poll(const std::function<bool()>& done, DWORD timeoutMs) {
  const ULONGLONG end = GetTickCount64() + timeoutMs;
  for (;;) {
    if (done()) return true;
    if (GetTickCount64() >= end) return false;
    Sleep(20);
  }
}

}  // namespace

std::wstring Decoded(std::string_view text, UINT codePage) {
  const int length = static_cast<int>(text.size());
  std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0)),
                    L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), length, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  // Looked for after done(), so that what a wait gives was seen with no
  // fault box up.
  return Poll(
      [&] {
        const bool doneNow = done();
        Process::ThrowOnFaultBox();
        return doneNow;
      },
      timeoutMs);
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

bool IsClass(HWND window, const wchar_t* className) { return _wcsicmp(ClassOf(window).c_str(), className) == 0; }

std::wstring TextOf(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, kTimeoutMs, &length)) return {};
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_NORMAL,
                      kTimeoutMs, &copied);
  text.resize(copied);
  return text;
}

std::wstring ItemOf(HWND comboBox, int index) {
  const LRESULT length = SendMessageW(comboBox, CB_GETLBTEXTLEN, index, 0);
  if (length == CB_ERR) return {};
  std::wstring text(length + 1, L'\0');
  text.resize(SendMessageW(comboBox, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data())));
  return text;
}

RECT PlaceOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  HWND parent = GetAncestor(window, GA_PARENT);
  if (parent && parent != GetDesktopWindow()) MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

namespace {

// The processes that the waits watch for their fault boxes, as they were
// started.
std::vector<Process*>& WatchedProcesses() {
  static std::vector<Process*> processes;
  return processes;
}

// How long a process whose fault box has been closed may take to end.
constexpr DWORD kEndAfterFaultBoxMs = 5000;

}  // namespace

Process::Process(const std::wstring& exe, const std::wstring& arguments, FaultBoxes faultBoxes)
    : ChildProcess(exe, arguments), exe_(exe) {
  if (faultBoxes == FaultBoxes::kEndWaits) WatchedProcesses().push_back(this);
}

Process::~Process() {
  std::erase(WatchedProcesses(), this);
  if (faultBox_ && IsWindow(faultBox_)) {
    PostMessageW(faultBox_, WM_COMMAND, IDOK, 0);
    Poll([&] { return !Running(); }, kEndAfterFaultBoxMs);
  }
}

std::optional<DWORD> Process::WaitForExit(DWORD timeoutMs) const {
  WaitUntil([&] { return !Running(); }, timeoutMs);
  return ChildProcess::WaitForExit(0);
}

HWND Process::WaitForErrorBox(const std::wstring& message) {
  expectedMessage_ = message;
  expectedBox_ = nullptr;  // the program shows one error box at a time
  WaitUntil([&] { return expectedBox_ != nullptr; });
  expectedMessage_.reset();
  return expectedBox_;
}

HWND Process::NewFaultBox() {
  for (HWND window : Windows()) {
    if (window == expectedBox_ || window == faultBox_ || !IsClass(window, L"#32770")) continue;
    const std::optional<ErrorReport> report = ErrorReportOf(ReadMessageBox(window));
    if (!report) continue;
    if (expectedMessage_ && report->message == *expectedMessage_ && report->module == exe_) {
      expectedBox_ = window;
      expectedMessage_.reset();
      continue;
    }
    return window;
  }
  return nullptr;
}

void Process::ThrowOnFaultBox() {
  // A wait while a ProgramFault unwinds the test (in a destructor) goes on.
  if (std::uncaught_exceptions() > 0) return;
  for (Process* process : WatchedProcesses()) {
    const HWND box = process->NewFaultBox();
    if (!box) continue;
    process->faultBox_ = box;
    std::string what = "the program showed its fault box: " + test_support::Utf8(ReadMessageBox(box).text);
    if (process->expectedMessage_)
      what += " (waited for its error box with " + test_support::Utf8(*process->expectedMessage_) + ")";
    process->expectedMessage_.reset();
    throw ProgramFault(what);
  }
}

HWND Process::WaitForWindow(const std::function<bool(HWND)>& matches, DWORD timeoutMs) const {
  HWND found = nullptr;
  WaitUntil(
      [&] {
        for (HWND window : Windows())
          if (matches(window)) {
            found = window;
            return true;
          }
        return !Running();
      },
      timeoutMs);
  return found;
}

Input::Input(HWND anyWindowOfTheThread) : thread_(GetWindowThreadProcessId(anyWindowOfTheThread, nullptr)) {
  if (!thread_ || !AttachThreadInput(GetCurrentThreadId(), thread_, TRUE))
    throw std::runtime_error("AttachThreadInput failed");
}

Input::~Input() { AttachThreadInput(GetCurrentThreadId(), thread_, FALSE); }

void Input::Activate(HWND window) const {
  SetForegroundWindow(window);
  SetFocus(window);
}

HWND Input::Focus() const { return GetFocus(); }

namespace {

// A mouse event at a screen point: absolute mouse coordinates are in 1/65536
// of the primary screen; the smallest value that lands on the pixel is taken.
INPUT MouseInput(POINT screen, DWORD buttons) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = static_cast<LONG>((screen.x * 65536LL + width - 1) / width);
  input.mi.dy = static_cast<LONG>((screen.y * 65536LL + height - 1) / height);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
  return input;
}

}  // namespace

void Input::MoveTo(POINT screen) const {
  INPUT move = MouseInput(screen, 0);
  SendInput(1, &move, sizeof move);
  POINT at{};
  if (!WaitUntil([&] { return GetCursorPos(&at) && at.x == screen.x && at.y == screen.y; }))
    throw std::runtime_error("the mouse did not reach " + std::to_string(screen.x) + "," + std::to_string(screen.y));
}

// Every button event carries its point as well: without one, wine now and
// then delivers the press where an earlier move left the pointer.
void Input::Buttons(POINT screen, std::initializer_list<DWORD> flags) const {
  std::vector<INPUT> inputs;
  for (DWORD flag : flags) inputs.push_back(MouseInput(screen, flag));
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void Input::Click(POINT screen) const {
  MoveTo(screen);
  Buttons(screen, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
}

void Input::DoubleClick(POINT screen) const {
  MoveTo(screen);
  Buttons(screen, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
}

void Input::Drag(POINT from, POINT to) const {
  MoveTo(from);
  Buttons(from, {MOUSEEVENTF_LEFTDOWN});
  MoveTo({(from.x + to.x) / 2, (from.y + to.y) / 2});
  MoveTo(to);
  Buttons(to, {MOUSEEVENTF_LEFTUP});
}

void Input::ClickAt(HWND window, int x, int y) const {
  POINT point{x, y};
  ClientToScreen(window, &point);
  Click(point);
}

void Input::ClickCentre(HWND window) const {
  RECT rect{};
  GetWindowRect(window, &rect);
  Click({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

namespace {

INPUT KeyInput(WORD vk, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
  switch (vk) {
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN:
    case VK_HOME: case VK_END: case VK_PRIOR: case VK_NEXT:
    case VK_INSERT: case VK_DELETE:
      input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
      break;
    default:
      break;
  }
  if (up) input.ki.dwFlags |= KEYEVENTF_KEYUP;
  return input;
}

}  // namespace

void Input::Key(WORD vk, std::initializer_list<WORD> modifiers) const {
  std::vector<INPUT> inputs;
  for (WORD modifier : modifiers) inputs.push_back(KeyInput(modifier, false));
  inputs.push_back(KeyInput(vk, false));
  inputs.push_back(KeyInput(vk, true));
  for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it) inputs.push_back(KeyInput(*it, true));
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void Input::Keys(WORD vk, std::size_t times) const {
  std::vector<INPUT> inputs;
  for (std::size_t i = 0; i < times; ++i)
    for (bool up : {false, true}) inputs.push_back(KeyInput(vk, up));
  if (!inputs.empty()) SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void Input::Type(const std::wstring& text) const {
  std::vector<INPUT> inputs;
  for (wchar_t ch : text)
    for (bool up : {false, true}) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wScan = ch;
      input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
      inputs.push_back(input);
    }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

std::optional<POINT> CaptionPart(HWND window, LRESULT hit) {
  RECT rect{};
  GetWindowRect(window, &rect);
  POINT client{0, 0};
  ClientToScreen(window, &client);
  const auto hits = [&](LONG x, LONG y) { return SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == hit; };
  // The caption bar's buttons sit in the middle of its height: the part's
  // columns are found on the middle row, then its rows on its middle column.
  const LONG row = (rect.top + client.y) / 2;
  LONG left = LONG_MAX, right = LONG_MIN;
  for (LONG x = rect.left; x < rect.right; ++x)
    if (hits(x, row)) left = std::min(left, x), right = std::max(right, x);
  if (left > right) return std::nullopt;
  const LONG column = (left + right) / 2;
  LONG top = row, bottom = row;
  while (top > rect.top && hits(column, top - 1)) --top;
  while (bottom + 1 < client.y && hits(column, bottom + 1)) ++bottom;
  return POINT{column, (top + bottom) / 2};
}

namespace {

// The icon and the buttons among a message box's children, as
// EnumChildWindows finds them.
BOOL CALLBACK ReadMessageBoxChild(HWND child, LPARAM context) {
  auto& view = *reinterpret_cast<MessageBoxView*>(context);
  if (!IsWindowVisible(child)) return TRUE;
  const LONG style = GetWindowLongW(child, GWL_STYLE);
  if (IsClass(child, L"Static") && (style & SS_TYPEMASK) == SS_ICON && SendMessageW(child, STM_GETICON, 0, 0))
    view.icon = child;
  if (IsClass(child, L"Button")) ++view.buttonCount;
  return TRUE;
}

DWORD WINAPI ShowEmptyMessageBox(void*) { return static_cast<DWORD>(MessageBoxW(nullptr, L"", nullptr, MB_OK)); }

BOOL CALLBACK FindMessageBox(HWND window, LPARAM found) {
  if (IsClass(window, L"#32770")) *reinterpret_cast<HWND*>(found) = window;
  return TRUE;
}

}  // namespace

MessageBoxView ReadMessageBox(HWND box) {
  MessageBoxView view;
  view.box = box;
  view.caption = TextOf(box);
  // The message text is the static with the id 0xFFFF.
  if (HWND text = GetDlgItem(box, 0xFFFF)) view.text = TextOf(text);
  view.okButton = GetDlgItem(box, IDOK);
  EnumChildWindows(box, &ReadMessageBoxChild, reinterpret_cast<LPARAM>(&view));
  return view;
}

std::wstring DefaultMessageBoxCaption() {
  static const std::wstring caption = [] {
    // A box of the driver's own, shown on a thread of its own, read and closed.
    DWORD thread = 0;
    HANDLE shower = CreateThread(nullptr, 0, &ShowEmptyMessageBox, nullptr, 0, &thread);
    HWND box = nullptr;
    Poll(
        [&] {
          EnumThreadWindows(thread, &FindMessageBox, reinterpret_cast<LPARAM>(&box));
          return box != nullptr;
        },
        kTimeoutMs);
    const std::wstring text = box ? TextOf(box) : L"";
    if (box) PostMessageW(box, WM_COMMAND, IDOK, 0);
    WaitForSingleObject(shower, kTimeoutMs);
    CloseHandle(shower);
    return text;
  }();
  return caption;
}

namespace {

// What the text of an error box reports, if it is one.
std::optional<ErrorReport> ReportIn(const std::wstring& text) {
  if (text == FromUtf8(fault_text::kOutOfMemory)) return ErrorReport{{}, {}, text};
  const std::wstring head = L"Exception Exception in module ";
  const std::wstring at = L" at ";
  const std::wstring end = L".\n";
  if (text.compare(0, head.size(), head) != 0) return std::nullopt;
  // The path may hold " at " too: the offset follows the last one before ".\n".
  const std::size_t offsetEnd = text.find(end, head.size());
  if (offsetEnd == std::wstring::npos) return std::nullopt;
  const std::size_t atPos = text.rfind(at, offsetEnd);
  if (atPos == std::wstring::npos || atPos < head.size()) return std::nullopt;
  ErrorReport report;
  report.module = text.substr(head.size(), atPos - head.size());
  report.offset = text.substr(atPos + at.size(), offsetEnd - atPos - at.size());
  report.message = text.substr(offsetEnd + end.size());
  const bool hexadecimal = std::all_of(report.offset.begin(), report.offset.end(), [](wchar_t digit) {
    return std::iswdigit(digit) || (digit >= L'A' && digit <= L'F');
  });
  if (report.offset.size() != 8 || !hexadecimal) return std::nullopt;
  return report;
}

}  // namespace

std::optional<ErrorReport> ErrorReportOf(const MessageBoxView& view) {
  // The caption is looked at last: the first look shows a box of the
  // driver's own, which other boxes of the program need not wait for.
  std::optional<ErrorReport> report = ReportIn(view.text);
  if (!report || view.caption != DefaultMessageBoxCaption()) return std::nullopt;
  return report;
}

std::optional<Bitmap> DrawnMessageBox(const MessageBoxView& view) {
  HWND text = GetDlgItem(view.box, 0xFFFF);
  const auto dark = [](COLORREF c) { return GetRValue(c) < 64 && GetGValue(c) < 64 && GetBValue(c) < 64; };
  const bool drawn = text && WaitUntil([&] {
    const Bitmap shown = Bitmap::Of(text);
    for (int y = 0; y < shown.Height(); ++y)
      for (int x = 0; x < shown.Width(); ++x)
        if (dark(shown.At(x, y))) return true;
    return false;
  });
  if (!drawn) return std::nullopt;
  return Bitmap::Of(view.box);
}

namespace {

// Pixels of an icon drawn as a static control draws it, on a background.
std::vector<COLORREF> DrawnIcon(LPCWSTR id, int width, int height, COLORREF background) {
  BITMAPINFO info = test_support::TopDownPixels(width, height);
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  HBRUSH brush = CreateSolidBrush(background);
  RECT all{0, 0, width, height};
  FillRect(dc, &all, brush);
  DeleteObject(brush);
  DrawIconEx(dc, 0, 0, LoadIconW(nullptr, id), width, height, 0, nullptr, DI_NORMAL);
  GdiFlush();
  std::vector<COLORREF> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(dc, x, y));
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return pixels;
}

}  // namespace

LPCWSTR IdentifyIcon(HWND iconStatic) {
  // What reaches the screen may lag behind the painting on a busy machine:
  // looked at until it is one of the icons.
  LPCWSTR found = nullptr;
  WaitUntil([&] {
    const Bitmap shown = Bitmap::Of(iconStatic);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < shown.Height(); ++y)
      for (int x = 0; x < shown.Width(); ++x) pixels.push_back(shown.At(x, y));
    for (LPCWSTR id : {IDI_ERROR, IDI_INFORMATION, IDI_WARNING, IDI_QUESTION})
      if (DrawnIcon(id, shown.Width(), shown.Height(), shown.At(0, 0)) == pixels) found = id;
    return found != nullptr;
  });
  return found;
}

SystemColours::SystemColours(const std::vector<std::pair<int, COLORREF>>& colours) {
  std::vector<COLORREF> wanted;
  for (const auto& [index, colour] : colours) {
    indices_.push_back(index);
    before_.push_back(GetSysColor(index));
    wanted.push_back(colour);
  }
  if (!SetSysColors(static_cast<int>(indices_.size()), indices_.data(), wanted.data()))
    throw std::runtime_error("SetSysColors failed");
}

SystemColours::~SystemColours() {
  SetSysColors(static_cast<int>(indices_.size()), indices_.data(), before_.data());
}

Bitmap Bitmap::Capture(const RECT& screen) {
  Bitmap result;
  result.picture_ = test_support::CaptureScreen(screen);
  return result;
}

Bitmap Bitmap::Of(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  RECT rect{};
  GetWindowRect(window, &rect);
  // The window's thread paints, and on a busy machine what reaches the
  // screen lags behind it, a control not yet drawn showing as a black
  // block: the picture counts once it has stayed the same for a while.
  constexpr int kSteadyPictures = 3;
  Bitmap shot = Capture(rect);
  int steady = 1;
  WaitUntil([&] {
    Sleep(150);
    Bitmap again = Capture(rect);
    steady = again.picture_.pixels == shot.picture_.pixels ? steady + 1 : 1;
    shot = std::move(again);
    return steady >= kSteadyPictures;
  });
  return shot;
}

std::optional<Bitmap> Bitmap::Load(const std::wstring& path) {
  std::optional<test_support::ScreenPixels> picture = test_support::LoadBmp(path);
  if (!picture) return std::nullopt;
  Bitmap result;
  result.picture_ = std::move(*picture);
  return result;
}

COLORREF Bitmap::At(int x, int y) const {
  const std::uint32_t p = picture_.pixels.at(static_cast<size_t>(y) * picture_.width + x);
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

bool Bitmap::SaveBmp(const std::wstring& path) const { return test_support::SaveBmp(picture_, path); }

Shot TakeShot(HWND window) {
  RECT outer{};
  GetWindowRect(window, &outer);
  POINT client{0, 0};
  ClientToScreen(window, &client);
  return {Bitmap::Of(window), {client.x - outer.left, client.y - outer.top}};
}

std::wstring ArtifactPath(const std::wstring& name) { return TheConfig().artifacts + L"\\" + name + L".bmp"; }

std::vector<std::string> BrowserLines() {
  std::vector<std::string> lines;
  std::ifstream in(std::filesystem::path(TheConfig().browserLog));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace e2e
