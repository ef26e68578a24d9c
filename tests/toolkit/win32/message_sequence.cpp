/*
 * Records what a program asks of the window system on one thread and checks the result against a
 * table. Thread hooks and replaced import slots pass each event to the single active recorder,
 * which drops noise and side effects, then turns the rest into a line of window role, request and
 * detail. The recorder must exist before the windows it is to name, because roles are given out as
 * windows are made, and it keeps a stack of the messages being handled to tell who is asking.
 * Record collects the lines of one step, and FollowsTable walks them beside the expected entries
 * and prints both around the first difference.
 */
#include "tests/toolkit/win32/message_sequence.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <sstream>
#include <utility>

#include "tests/support/utf8.h"

namespace win32_test {

namespace {

// The value is unsigned, so a constant defined as negative needs a cast before it can stand in a
// table of these.
struct Named {
  UINT value;
  const char* name;
};

// The names of the messages a recording may show.
constexpr Named kMessages[] = {
    {WM_CREATE, "WM_CREATE"},
    {WM_DESTROY, "WM_DESTROY"},
    {WM_MOVE, "WM_MOVE"},
    {WM_SIZE, "WM_SIZE"},
    {WM_ENABLE, "WM_ENABLE"},
    {WM_SETREDRAW, "WM_SETREDRAW"},
    {WM_SETTEXT, "WM_SETTEXT"},
    {WM_GETTEXT, "WM_GETTEXT"},
    {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"},
    {WM_CLOSE, "WM_CLOSE"},
    {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
    {WM_SETFONT, "WM_SETFONT"},
    {WM_GETFONT, "WM_GETFONT"},
    {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
    {WM_STYLECHANGING, "WM_STYLECHANGING"},
    {WM_GETICON, "WM_GETICON"},
    {WM_SETICON, "WM_SETICON"},
    {WM_INPUTLANGCHANGE, "WM_INPUTLANGCHANGE"},
    {WM_COMMAND, "WM_COMMAND"},
    {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
    {WM_KEYDOWN, "WM_KEYDOWN"},
    {WM_KEYUP, "WM_KEYUP"},
    {WM_CHAR, "WM_CHAR"},
    {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
    {WM_DPICHANGED, "WM_DPICHANGED"},
    {EM_GETSEL, "EM_GETSEL"},
    {EM_SETSEL, "EM_SETSEL"},
    {EM_REPLACESEL, "EM_REPLACESEL"},
    {EM_SETLIMITTEXT, "EM_SETLIMITTEXT"},
    {EM_SETREADONLY, "EM_SETREADONLY"},
    {EM_SETMODIFY, "EM_SETMODIFY"},
    {BM_GETCHECK, "BM_GETCHECK"},
    {BM_SETCHECK, "BM_SETCHECK"},
    {BM_GETSTATE, "BM_GETSTATE"},
    {BM_SETSTATE, "BM_SETSTATE"},
    {BM_SETSTYLE, "BM_SETSTYLE"},
    {BM_CLICK, "BM_CLICK"},
    {CB_GETEDITSEL, "CB_GETEDITSEL"},
    {CB_LIMITTEXT, "CB_LIMITTEXT"},
    {CB_ADDSTRING, "CB_ADDSTRING"},
    {CB_DELETESTRING, "CB_DELETESTRING"},
    {CB_GETCOUNT, "CB_GETCOUNT"},
    {CB_GETCURSEL, "CB_GETCURSEL"},
    {CB_GETLBTEXT, "CB_GETLBTEXT"},
    {CB_GETLBTEXTLEN, "CB_GETLBTEXTLEN"},
    {CB_INSERTSTRING, "CB_INSERTSTRING"},
    {CB_RESETCONTENT, "CB_RESETCONTENT"},
    {CB_FINDSTRING, "CB_FINDSTRING"},
    {CB_SELECTSTRING, "CB_SELECTSTRING"},
    {CB_SETCURSEL, "CB_SETCURSEL"},
    {CB_SHOWDROPDOWN, "CB_SHOWDROPDOWN"},
    {CB_SETITEMHEIGHT, "CB_SETITEMHEIGHT"},
    {CB_GETITEMHEIGHT, "CB_GETITEMHEIGHT"},
    {CB_GETDROPPEDSTATE, "CB_GETDROPPEDSTATE"},
    {CB_FINDSTRINGEXACT, "CB_FINDSTRINGEXACT"},
    {CB_SETDROPPEDWIDTH, "CB_SETDROPPEDWIDTH"},
    {STM_SETICON, "STM_SETICON"},
    {STM_SETIMAGE, "STM_SETIMAGE"},
};

// What painting, activation, the focus, the pointer and timers bring:
// left out, with everything they cause. They come as the X server delivers
// its events and the machine's load has it.
bool IsNoise(UINT message) {
  static constexpr UINT kNoise[] = {
      WM_PAINT,         WM_NCPAINT,         WM_ERASEBKGND,
      WM_SYNCPAINT,     WM_PRINT,           WM_PRINTCLIENT,
      WM_DRAWITEM,      WM_ACTIVATE,        WM_ACTIVATEAPP,
      WM_NCACTIVATE,    WM_SETFOCUS,        WM_KILLFOCUS,
      WM_MOUSEACTIVATE, WM_QUERYNEWPALETTE, WM_PALETTECHANGED,
      WM_SETCURSOR,     WM_NCHITTEST,       WM_CAPTURECHANGED,
      WM_CANCELMODE,    WM_TIMER,           0x0118 /* the system's own timer */,
      WM_GETOBJECT,     WM_MOUSEHOVER,      WM_MOUSELEAVE,
      WM_NCMOUSELEAVE,
  };
  if (std::find(std::begin(kNoise), std::end(kNoise), message) != std::end(kNoise)) return true;
  // Both ends of each range count, so a message number that Windows defines between them is noise
  // too, without being listed by name.
  return (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) ||
         (message >= WM_IME_STARTCOMPOSITION && message <= WM_IME_KEYLAST) ||
         (message >= WM_IME_SETCONTEXT && message <= WM_IME_KEYUP);
}

// Input from the mouse and the keyboard, when it comes through the queue:
// the pointer is where the X server has it. The same messages sent straight
// to a control (as BM_CLICK sends the button its clicks) count.
bool IsQueuedInput(UINT message) {
  // Asked only of messages taken from the queue, never of sent ones. A queued WM_KEYDOWN therefore
  // silences all that its dispatch causes, while a WM_KEYDOWN sent straight to a control gets its
  // own line.
  return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK) ||
         (message >= WM_KEYFIRST && message <= WM_KEYLAST);
}

// What the window system sends as the consequence of a request, the same
// for every request of the kind: the request itself is recorded, and
// whatever the program does in reply to these.
bool IsConsequence(UINT message) {
  // Unlike noise, these lose only their own line. Their frame is not marked as noise, so what the
  // program does while handling WM_SIZE, for example, is still recorded.
  static constexpr UINT kConsequences[] = {
      WM_NCCREATE,     WM_CREATE,        WM_NCCALCSIZE,    WM_GETMINMAXINFO, WM_WINDOWPOSCHANGED,
      WM_MOVE,         WM_SIZE,          WM_PARENTNOTIFY,  WM_STYLECHANGED,  WM_CHILDACTIVATE,
      WM_QUERYUISTATE, WM_UPDATEUISTATE, WM_CHANGEUISTATE, WM_NOTIFYFORMAT,  WM_GETICON,
      WM_GETDLGCODE,   WM_DESTROY,       WM_NCDESTROY,
  };
  return std::find(std::begin(kConsequences), std::end(kConsequences), message) !=
         std::end(kConsequences);
}

// The prefix is written as text so that its x stays small while the digits are upper-case. There
// is no padding: 1025 gives 0x401.
std::string Hex(unsigned value) {
  std::ostringstream text;
  text << "0x" << std::hex << std::uppercase << value;
  return text.str();
}

// A number without a name still gives a stable line that a table can expect: WM_USER, 0x400,
// becomes "message 0x400".
std::string MessageName(UINT message) {
  for (const Named& named : kMessages) {
    if (named.value == message) return named.name;
  }
  return "message " + Hex(message);
}

using test_support::Utf8;

// The parameter must be null or point to a null-terminated wide string. Null and the empty text
// both give a bare pair of quotes, so a table can't tell them apart.
std::string Quoted(LPARAM text) {
  const auto* wide = reinterpret_cast<const wchar_t*>(text);
  return '"' + (wide ? Utf8(wide) : std::string()) + '"';
}

// The buffer starts zeroed, so a failed lookup gives an empty name. A name longer than 63
// characters is cut to fit.
std::string ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, static_cast<int>(std::size(name)));
  return Utf8(name);
}

// The flags of a move that say what is asked, as they are written.
std::string PositionFlags(UINT flags) {
  // The order here is the order in the text, whatever order the caller combined the flags in:
  // SWP_NOACTIVATE | SWP_NOZORDER reads "SWP_NOZORDER|SWP_NOACTIVATE". Bits without an entry leave
  // no trace in the detail.
  static constexpr Named kFlags[] = {
      {SWP_NOSIZE, "SWP_NOSIZE"},
      {SWP_NOMOVE, "SWP_NOMOVE"},
      {SWP_NOZORDER, "SWP_NOZORDER"},
      {SWP_NOREDRAW, "SWP_NOREDRAW"},
      {SWP_NOACTIVATE, "SWP_NOACTIVATE"},
      {SWP_FRAMECHANGED, "SWP_FRAMECHANGED"},
      {SWP_SHOWWINDOW, "SWP_SHOWWINDOW"},
      {SWP_HIDEWINDOW, "SWP_HIDEWINDOW"},
      {SWP_NOCOPYBITS, "SWP_NOCOPYBITS"},
      {SWP_NOOWNERZORDER, "SWP_NOOWNERZORDER"},
      {SWP_NOSENDCHANGING, "SWP_NOSENDCHANGING"},
      {SWP_DEFERERASE, "SWP_DEFERERASE"},
      {SWP_ASYNCWINDOWPOS, "SWP_ASYNCWINDOWPOS"},
  };
  std::string text;
  for (const Named& flag : kFlags) {
    if (flags & flag.value) text += (text.empty() ? "" : "|") + std::string(flag.name);
  }
  return text;
}

// A control's notification in WM_COMMAND, by the kind of control that sends it.
std::string NotificationName(const std::string& senderClass, int code) {
  // The lists are kept apart because the same code means different things by class: 6 is
  // BN_SETFOCUS from a button but CBN_EDITUPDATE from a combo box.
  static constexpr Named kEdit[] = {
      {EN_SETFOCUS, "EN_SETFOCUS"}, {EN_KILLFOCUS, "EN_KILLFOCUS"}, {EN_CHANGE, "EN_CHANGE"},
      {EN_UPDATE, "EN_UPDATE"},     {EN_ERRSPACE, "EN_ERRSPACE"},   {EN_MAXTEXT, "EN_MAXTEXT"},
      {EN_HSCROLL, "EN_HSCROLL"},   {EN_VSCROLL, "EN_VSCROLL"},
  };
  static constexpr Named kButton[] = {
      {BN_CLICKED, "BN_CLICKED"}, {BN_SETFOCUS, "BN_SETFOCUS"}, {BN_KILLFOCUS, "BN_KILLFOCUS"}};
  static constexpr Named kComboBox[] = {
      {static_cast<UINT>(CBN_ERRSPACE), "CBN_ERRSPACE"},
      {CBN_SELCHANGE, "CBN_SELCHANGE"},
      {CBN_DBLCLK, "CBN_DBLCLK"},
      {CBN_SETFOCUS, "CBN_SETFOCUS"},
      {CBN_KILLFOCUS, "CBN_KILLFOCUS"},
      {CBN_EDITCHANGE, "CBN_EDITCHANGE"},
      {CBN_EDITUPDATE, "CBN_EDITUPDATE"},
      {CBN_DROPDOWN, "CBN_DROPDOWN"},
      {CBN_CLOSEUP, "CBN_CLOSEUP"},
      {CBN_SELENDOK, "CBN_SELENDOK"},
      {CBN_SELENDCANCEL, "CBN_SELENDCANCEL"},
  };
  // Generic because the three arrays differ in length and so in type. The return type is spelled
  // out because one return gives a char pointer and the other a string.
  const auto find = [code](const auto& names) -> std::string {
    for (const Named& named : names) {
      if (named.value == static_cast<UINT>(code)) return named.name;
    }
    return "notification " + Hex(static_cast<unsigned>(code));
  };
  // Windows ignores case in class names, so "EDIT" and "Edit" must lead to the same list.
  const auto is = [&](const char* name) { return _stricmp(senderClass.c_str(), name) == 0; };
  if (is("Edit")) return find(kEdit);
  if (is("Button")) return find(kButton);
  if (is("ComboBox")) return find(kComboBox);
  return "notification " + Hex(static_cast<unsigned>(code));
}

// --- The hooks and the import patches, for the one recorder at work.

MessageRecorder* active = nullptr;

// The creation hook runs before the new window gets its first message, so its role is known by the
// time OnSent asks for it. The next hook's result has to be returned, since a nonzero one stops
// the window from being made.
LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND && active) {
    active->OnMade(reinterpret_cast<HWND>(wParam),
                   *reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Runs before the window procedure does. With OnWindowProcedureReturned it brackets each sent
// message, which is what keeps the recorder's frame stack in step with the real nesting.
LRESULT CALLBACK OnCallWindowProcedure(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && active) {
    const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    active->OnSent(sent.hwnd, sent.message, sent.wParam, sent.lParam);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK OnWindowProcedureReturned(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && active) active->OnReturned();
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The hook also runs when a message is only peeked at and left in the queue. Without the PM_REMOVE
// test such a message would be recorded once for the peek and again when it is taken out.
LRESULT CALLBACK OnGetMessage(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && wParam == PM_REMOVE && active) {
    active->OnRetrieved(*reinterpret_cast<const MSG*>(lParam));
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Where Windows has two names for one value, the one listed here is shown: SW_MAXIMIZE reads as
// SW_SHOWMAXIMIZED. A value without an entry is shown as a decimal number.
std::string ShowCommandName(int show) {
  static constexpr Named kCommands[] = {
      {SW_HIDE, "SW_HIDE"},
      {SW_SHOWNORMAL, "SW_SHOWNORMAL"},
      {SW_SHOWMINIMIZED, "SW_SHOWMINIMIZED"},
      {SW_SHOWMAXIMIZED, "SW_SHOWMAXIMIZED"},
      {SW_SHOWNOACTIVATE, "SW_SHOWNOACTIVATE"},
      {SW_SHOW, "SW_SHOW"},
      {SW_MINIMIZE, "SW_MINIMIZE"},
      {SW_SHOWMINNOACTIVE, "SW_SHOWMINNOACTIVE"},
      {SW_SHOWNA, "SW_SHOWNA"},
      {SW_RESTORE, "SW_RESTORE"},
      {SW_SHOWDEFAULT, "SW_SHOWDEFAULT"},
  };
  for (const Named& command : kCommands) {
    if (command.value == static_cast<UINT>(show)) return command.name;
  }
  return std::to_string(show);
}

// The calls that change what the screen shows without a message of their
// own, each recorded and passed on to the system.
decltype(&ShowWindow) systemShowWindow;
// These pointers stay null until PatchImports saves a slot's value in them. The replacements are
// reached through the patched slots, so a function that the program doesn't import keeps a null
// pointer that nothing calls.
decltype(&EnableWindow) systemEnableWindow;
decltype(&InvalidateRect) systemInvalidateRect;
decltype(&InvalidateRgn) systemInvalidateRgn;
decltype(&RedrawWindow) systemRedrawWindow;
decltype(&UpdateWindow) systemUpdateWindow;

// Can be entered from any thread that calls through a patched slot; OnCall sorts out the calls of
// other threads.
void Record(const char* call, HWND window, std::string detail = "") {
  if (active) active->OnCall(call, window, std::move(detail));
}

// The line is added before the system is called, so that the request stands ahead of the messages
// it causes, such as WM_SHOWWINDOW.
BOOL WINAPI RecordedShowWindow(HWND window, int show) {
  Record("ShowWindow", window, ShowCommandName(show));
  return systemShowWindow(window, show);
}
BOOL WINAPI RecordedEnableWindow(HWND window, BOOL enable) {
  Record("EnableWindow", window, enable ? "enable" : "disable");
  return systemEnableWindow(window, enable);
}
// The rectangle isn't part of the detail: two calls that differ only in their area give equal
// lines.
BOOL WINAPI RecordedInvalidateRect(HWND window, const RECT* rect, BOOL erase) {
  Record("InvalidateRect", window, erase ? "erase" : "");
  return systemInvalidateRect(window, rect, erase);
}
BOOL WINAPI RecordedInvalidateRgn(HWND window, HRGN region, BOOL erase) {
  Record("InvalidateRgn", window, erase ? "erase" : "");
  return systemInvalidateRgn(window, region, erase);
}
// The flags are shown as one number: RDW_INVALIDATE | RDW_ERASE is 1 + 4, so the detail is 0x5.
BOOL WINAPI RecordedRedrawWindow(HWND window, const RECT* rect, HRGN region, UINT flags) {
  Record("RedrawWindow", window, Hex(flags));
  return systemRedrawWindow(window, rect, region, flags);
}
BOOL WINAPI RecordedUpdateWindow(HWND window) {
  Record("UpdateWindow", window);
  return systemUpdateWindow(window);
}

// Ties an imported name to its replacement and to the variable that keeps the system's address,
// which serves both for passing calls on and for restoring the slot.
struct ImportPatch {
  const char* name;
  void* recorded;
  void** system;
};

const ImportPatch kImportPatches[] = {
    {"ShowWindow", reinterpret_cast<void*>(&RecordedShowWindow),
     reinterpret_cast<void**>(&systemShowWindow)},
    {"EnableWindow", reinterpret_cast<void*>(&RecordedEnableWindow),
     reinterpret_cast<void**>(&systemEnableWindow)},
    {"InvalidateRect", reinterpret_cast<void*>(&RecordedInvalidateRect),
     reinterpret_cast<void**>(&systemInvalidateRect)},
    {"InvalidateRgn", reinterpret_cast<void*>(&RecordedInvalidateRgn),
     reinterpret_cast<void**>(&systemInvalidateRgn)},
    {"RedrawWindow", reinterpret_cast<void*>(&RecordedRedrawWindow),
     reinterpret_cast<void**>(&systemRedrawWindow)},
    {"UpdateWindow", reinterpret_cast<void*>(&RecordedUpdateWindow),
     reinterpret_cast<void**>(&systemUpdateWindow)},
};

// Every slot of this program's import table that user32.dll fills, with the
// name of the function it holds.
template <class Visit>
void ForEachUser32Import(Visit visit) {
  // The module handle is the address the program is loaded at, and the offsets in its headers are
  // relative to it, hence the base added to each below.
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  // The descriptors have no count; an entry with a zero name ends them.
  for (auto* library =
           reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       library->Name; ++library) {
    if (_stricmp(reinterpret_cast<const char*>(base + library->Name), "user32.dll") != 0) continue;
    // Two arrays run in parallel. The first still holds the names after loading, while the second
    // has been filled with function addresses. Patching changes only the second, so a later walk
    // finds the same names and can undo it.
    const auto* names =
        reinterpret_cast<const IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
    for (; names->u1.AddressOfData; ++names, ++slots) {
      // An import by ordinal carries no name to compare, and its value must not be followed as an
      // offset.
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* byName =
          reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      visit(reinterpret_cast<const char*>(byName->Name),
            reinterpret_cast<void**>(&slots->u1.Function));
    }
  }
}

// The import table may be read-only once the program is loaded, so the page is opened for the
// write and then given back its former protection. The last argument is needed even in the second
// call, because VirtualProtect fails without a place for the old value.
void WriteSlot(void** slot, void* value) {
  DWORD protection = 0;
  VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
  *slot = value;
  VirtualProtect(slot, sizeof *slot, protection, &protection);
}

// Turning on and off must alternate. Turned on twice, the second pass would save the replacement
// as the system's function, which would then call itself without end.
void PatchImports(bool on) {
  ForEachUser32Import([on](const char* name, void** slot) {
    for (const ImportPatch& patch : kImportPatches) {
      if (std::strcmp(name, patch.name) != 0) continue;
      // The system's address is saved before the slot changes, so a call that comes through the
      // new slot already has somewhere to go on to.
      if (on) {
        *patch.system = *slot;
        WriteSlot(slot, patch.recorded);
      } else {
        WriteSlot(slot, *patch.system);
      }
    }
  });
}

// --- The comparison

// A line as the log shows it: the window, what, and the detail, in columns.
std::string Line(const Recorded& recorded) {
  std::string line = recorded.window;
  // The next column starts at 28, or one space after a longer text: a role of 5 characters is
  // padded to 28, one of 30 to 31. The detail below follows the same rule with 52.
  line.resize(std::max<std::size_t>(line.size() + 1, 28), ' ');
  line += recorded.what;
  if (!recorded.detail.empty()) {
    line.resize(std::max<std::size_t>(line.size() + 1, 52), ' ');
    line += recorded.detail;
  }
  return line;
}

// A line as a list shows it: a table's with whether it must or may come,
// a recording's in the same columns.
std::string Listed(const Expected& entry) {
  // Both words fill five characters, as do the blanks put before a recording's line, so the two
  // lists line up under each other in a failure.
  return (entry.presence == Expected::Presence::Must ? "must " : "may  ") + Line(entry.recorded);
}
std::string Listed(const Recorded& recorded) { return "     " + Line(recorded); }

// The lines around `at`, numbered from 1 and the one at `at` marked; past
// the end, where the end is.
template <class Entries>
std::string Around(const Entries& entries, std::size_t at) {
  constexpr std::size_t kAround = 6;
  std::ostringstream text;
  const std::size_t first = at > kAround ? at - kAround : 0;
  const std::size_t last = std::min(entries.size(), at + kAround + 1);
  for (std::size_t k = first; k < last; ++k) {
    std::string number = std::to_string(k + 1);
    number.insert(0, number.size() < 4 ? 4 - number.size() : 0, ' ');
    text << (k == at ? "  >> " : "     ") << number << "  " << Listed(entries[k]) << '\n';
  }
  // With `at` equal to the size no line was marked in the loop, so the mark goes here; for an
  // empty list this is the whole output.
  if (at >= entries.size()) text << "  >> (the end)\n";
  return text.str();
}

}  // namespace

// Flattens the parts in the order given, so a single entry and a shared sequence can be mixed in
// one list.
Table::Table(std::initializer_list<Part> parts) {
  for (const Part& part : parts) {
    entries_.insert(entries_.end(), part.entries.begin(), part.entries.end());
  }
}

MessageRecorder::MessageRecorder(RoleOf roleOf)
    : roleOf_(std::move(roleOf)), thread_(GetCurrentThreadId()) {
  // Set before the hooks and patches go in, because they find the recorder through this pointer.
  // It also means that a second recorder would take over the events of the first.
  active = this;
  hooks_ = {SetWindowsHookExW(WH_CBT, &OnCbt, nullptr, thread_),
            SetWindowsHookExW(WH_CALLWNDPROC, &OnCallWindowProcedure, nullptr, thread_),
            SetWindowsHookExW(WH_CALLWNDPROCRET, &OnWindowProcedureReturned, nullptr, thread_),
            SetWindowsHookExW(WH_GETMESSAGE, &OnGetMessage, nullptr, thread_)};
  PatchImports(true);
}

// The slots and hooks are taken out first and the pointer cleared last, so nothing is left that
// could reach the recorder once it is gone.
MessageRecorder::~MessageRecorder() {
  PatchImports(false);
  for (HHOOK hook : hooks_) UnhookWindowsHookEx(hook);
  active = nullptr;
}

std::vector<Recorded> MessageRecorder::Record(const std::function<void()>& step) {
  // A message dispatched before the step would otherwise pass for the outermost frame, and the
  // step's own requests would be judged as made inside it. The frame stack is left alone, since it
  // follows messages whether or not a recording runs.
  dispatched_.reset();
  recorded_.clear();
  recording_ = true;
  step();
  recording_ = false;
  dispatched_.reset();
  return std::exchange(recorded_, {});
}

HWND MessageRecorder::WindowOf(const std::string& role) const {
  for (const auto& [window, known] : roles_) {
    // Roles aren't removed when a window is destroyed, so dead handles are skipped here. If
    // several live windows share a role, the first in the map's handle order is returned.
    if (known.name == role && IsWindow(window)) return window;
  }
  return nullptr;
}

void MessageRecorder::OnMade(HWND window, const CREATESTRUCTW& made) {
  const std::string className = ClassOf(window);
  const auto parent = roles_.find(made.hwndParent);
  const std::string parentRole = parent != roles_.end() ? parent->second.name : "";
  std::string role = roleOf_({className, parentRole, {made.x, made.y}});
  if (role.empty()) {
    // Windows can give a new window the handle of a destroyed one; without this the new window
    // would inherit the old one's role.
    roles_.erase(window);
    return;
  }
  // Tests whether the class name begins with the prefix, so a standard class such as "Edit" gives
  // false. The role is stored before Counts and Add, which both look it up.
  roles_[window] = {std::move(role), className.rfind("Oltero.", 0) == 0};
  if (Counts(window)) Add(window, "made", "");
}

void MessageRecorder::OnSent(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const bool noise = IsNoise(message);
  const auto role = roles_.find(window);
  // A window without a role is treated like a standard control: what happens inside its procedure
  // is not taken for the program's own request.
  const bool ownClass = role != roles_.end() && role->second.ownClass;
  // Judged before this message's own frame is pushed, so the question is who sent it, not who
  // receives it.
  if (!noise && !IsConsequence(message) && Counts(window)) {
    std::string detail;
    switch (message) {
      case WM_WINDOWPOSCHANGING:
        // Only the flags are kept; moves to different places with the same flags give equal lines.
        detail = PositionFlags(reinterpret_cast<const WINDOWPOS*>(lParam)->flags);
        break;
      case WM_SHOWWINDOW:
        detail = wParam ? "shown" : "hidden";
        break;
      case WM_SETTEXT:
      case CB_ADDSTRING:
      case CB_INSERTSTRING:
        detail = Quoted(lParam);
        break;
      case WM_SETFONT:
        detail = lParam ? "redraw" : "";
        break;
      case WM_SETICON:
        detail = wParam == ICON_BIG     ? "ICON_BIG"
                 : wParam == ICON_SMALL ? "ICON_SMALL"
                                        : "ICON_SMALL2";
        break;
      case WM_STYLECHANGING:
        // The index is negative, and the cast brings back the sign that the unsigned parameter
        // hides.
        detail = static_cast<int>(wParam) == GWL_EXSTYLE ? "GWL_EXSTYLE" : "GWL_STYLE";
        break;
      case WM_ENABLE:
        detail = wParam ? "enabled" : "disabled";
        break;
      case WM_SETREDRAW:
        detail = wParam ? "on" : "off";
        break;
      case WM_CHAR:
        detail = Utf8(std::wstring(1, static_cast<wchar_t>(wParam)).c_str());
        break;
      case WM_COMMAND: {
        const HWND sender = reinterpret_cast<HWND>(lParam);
        // A null sender means a menu or an accelerator, with its identifier in the low word: 5
        // gives "command 5". A button with the role "ok" that is clicked gives "BN_CLICKED from
        // ok".
        detail =
            sender ? NotificationName(ClassOf(sender), HIWORD(wParam)) + " from " + RoleName(sender)
                   : "command " + std::to_string(LOWORD(wParam));
        break;
      }
      case CB_SETCURSEL:
      case CB_GETLBTEXT:
      case CB_GETLBTEXTLEN:
      case CB_LIMITTEXT:
      case EM_SETLIMITTEXT:
        // Through int, the value for no selection reads as -1 and not as a huge unsigned number.
        detail = std::to_string(static_cast<int>(wParam));
        break;
      case CB_SETITEMHEIGHT:
      case CB_GETITEMHEIGHT:
        // Index -1 stands for the combo box's selection field; other values are shown as the
        // list's items.
        detail = static_cast<int>(wParam) == -1 ? "field" : "items";
        break;
    }
    Add(window, MessageName(message), std::move(detail));
  }
  // Pushed for recorded and unrecorded messages alike, as OnReturned pops one frame for each
  // return.
  frames_.push_back({window, noise, ownClass});
}

void MessageRecorder::OnReturned() {
  // A recorder made while a message is being handled sees that message return without having seen
  // it sent, so the stack can be empty here.
  if (!frames_.empty()) frames_.pop_back();
}

void MessageRecorder::OnRetrieved(const MSG& message) {
  dispatched_.reset();
  // Messages posted to the thread itself have no window, so they leave no outermost frame behind.
  if (!message.hwnd) return;
  const bool noise = IsNoise(message.message) || IsQueuedInput(message.message);
  if (!noise && !IsConsequence(message.message) && Counts(message.hwnd)) {
    // The previous message was cleared above and has no say in whether this one counts. The detail
    // tells only that it was posted; its parameters are not shown.
    Add(message.hwnd, MessageName(message.message), "posted");
  }
  const auto role = roles_.find(message.hwnd);
  dispatched_ = Frame{message.hwnd, noise, role != roles_.end() && role->second.ownClass};
}

void MessageRecorder::OnCall(const char* call, HWND window, std::string detail) {
  if (!recording_ || GetCurrentThreadId() != thread_ || InsideNoise()) return;
  // A null window is let through, as InvalidateRect takes it to mean all windows. Counts isn't
  // asked, because these calls come through the program's own import slots, not from inside the
  // system's controls.
  if (!window || roles_.count(window)) Add(window, call, std::move(detail));
}

bool MessageRecorder::InsideNoise() const {
  // Noise at any depth silences the rest: a WM_SETTEXT sent while WM_PAINT is handled is dropped,
  // even from an inner message that isn't noise.
  return (dispatched_ && dispatched_->noise) ||
         std::any_of(frames_.begin(), frames_.end(),
                     [](const Frame& frame) { return frame.noise; });
}

bool MessageRecorder::Counts(HWND window) const {
  if (!recording_ || InsideNoise()) return false;
  const auto role = roles_.find(window);
  if (role == roles_.end()) return false;
  // Inside a standard control's procedure, what it sends to itself and to
  // the other standard controls is its own doing, not the program's; what
  // reaches the program's own windows is handled by the program.
  const Frame* inner = !frames_.empty() ? &frames_.back() : dispatched_ ? &*dispatched_ : nullptr;
  // With no frame at all, the step itself is asking, which counts. Inside a button's procedure, a
  // WM_COMMAND to a window of the program's class counts, but a message to another standard
  // control doesn't.
  return !inner || inner->ownClass || role->second.ownClass;
}

void MessageRecorder::Add(HWND window, std::string what, std::string detail) {
  recorded_.push_back({RoleName(window), std::move(what), std::move(detail)});
}

// Also serves windows that have no role, such as the sender of a notification, which are then told
// by their class.
std::string MessageRecorder::RoleName(HWND window) const {
  if (!window) return "(no window)";
  const auto role = roles_.find(window);
  return role != roles_.end() ? role->second.name : ClassOf(window) + " window";
}

// One pass without going back: an optional entry takes a matching line as soon as it can. With the
// table May A, Must A and a recording of one A, the optional entry uses it up and the required one
// fails, so an optional entry shouldn't stand right before an equal required one.
testing::AssertionResult FollowsTable(const std::vector<Recorded>& recorded,
                                      const Sequence& table) {
  std::size_t at = 0;
  for (std::size_t line = 0; line < table.size(); ++line) {
    const Expected& entry = table[line];
    // All three fields must be equal, detail included. An optional entry that differs is passed
    // over and the same recorded line is tried against the next entry.
    if (at < recorded.size() && recorded[at] == entry.recorded) {
      ++at;
    } else if (entry.presence == Expected::Presence::Must) {
      return testing::AssertionFailure()
             << "the recording parts from the table at the table's line " << (line + 1) << " of "
             << table.size() << ", which must come there, and the recording's entry " << (at + 1)
             << " of " << recorded.size() << ".\nThe table:\n"
             << Around(table, line) << "The recording:\n"
             << Around(recorded, at);
    }
  }
  if (at == recorded.size()) return testing::AssertionSuccess();
  // Reached when the table is used up first: with 3 lines matched out of 5 recorded, `at` is 3 and
  // the message names entry 4 of 5.
  return testing::AssertionFailure()
         << "the recording goes on past the end of the table (" << table.size()
         << " lines), at its entry " << (at + 1) << " of " << recorded.size() << ".\nThe table:\n"
         << Around(table, table.size()) << "The recording:\n"
         << Around(recorded, at);
}

}  // namespace win32_test
