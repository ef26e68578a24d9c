#pragma once

// What a program asks of the window system, recorded as a sequence and
// compared with a table of what may and what must come, in the manner of
// wine's own message-sequence tests.
//
// Thread hooks see every message sent to a window of the thread (with what
// it causes nested inside it) and every window made; the calls that change
// the screen without a message of their own (showing, enabling, repainting)
// are seen where the test program imports them. Only the program's own
// windows count, each by its role, and only what the program asks: what a
// standard control does inside its own procedure, what the window system
// sends as the consequence of a request (WM_NCCALCSIZE, WM_SIZE, ...) and
// everything that painting, activation, the focus, the pointer or a timer
// bring (which come as the X server and the machine's load have it) are
// left out.

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace win32_test {

// One thing recorded: the window by its role, what was asked ("made", a
// message's name, a call's name) and the parts of the parameters that
// matter, such as the flags of a move or the text set.
struct Recorded {
  std::string window;
  std::string what;
  std::string detail;

  friend bool operator==(const Recorded&, const Recorded&) = default;
};

// A line of a table: what must be recorded there, or what may be (what
// wine or Windows may or may not send).
struct Expected {
  enum class Presence { Must, May };

  Recorded recorded;
  Presence presence = Presence::Must;
};

// A table, or a part of one.
using Sequence = std::vector<Expected>;

inline Expected Must(std::string window, std::string what, std::string detail = "") {
  return {{std::move(window), std::move(what), std::move(detail)}};
}
inline Expected May(std::string window, std::string what, std::string detail = "") {
  return {{std::move(window), std::move(what), std::move(detail)}, Expected::Presence::May};
}

// A table put together from entries and parts of tables, in order.
class Table {
 public:
  struct Part {
    Part(Expected entry) : entries{std::move(entry)} {}
    Part(Sequence part) : entries(std::move(part)) {}
    Sequence entries;
  };
  Table(std::initializer_list<Part> parts);
  operator const Sequence&() const { return entries_; }

 private:
  Sequence entries_;
};

// Where a window was made, for its role to be found.
struct MadeWindow {
  std::string className;
  // The role of the parent, or empty for a top-level window or a parent
  // that has none.
  std::string parentRole;
  POINT place;
};

// Records what the program asks of the window system on this thread while a
// step runs. `roleOf` names each window as it is made, or gives an empty
// role for a window that is not the program's (a combo box's own list, the
// input method's window). One at a time.
class MessageRecorder {
 public:
  using RoleOf = std::function<std::string(const MadeWindow&)>;

  explicit MessageRecorder(RoleOf roleOf);
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  // What the program asked while `step` ran.
  std::vector<Recorded> Record(const std::function<void()>& step);

  // The window made with the role, or null.
  HWND WindowOf(const std::string& role) const;

  // Called by the hooks and the import patches of the recorder.
  void OnMade(HWND window, const CREATESTRUCTW& made);
  void OnSent(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void OnReturned();
  void OnRetrieved(const MSG& message);
  void OnCall(const char* call, HWND window, std::string detail);

 private:
  // A message being handled, innermost last.
  struct Frame {
    HWND window;
    bool noise;
    bool ownClass;
  };
  struct Role {
    std::string name;
    // Of the program's own window classes, whose procedure is the program's.
    bool ownClass;
  };

  // Whether a message being handled now is one of what painting,
  // activation, the focus, the pointer or a timer bring.
  bool InsideNoise() const;
  // Whether something that happens now, to `window`, is the program's ask.
  bool Counts(HWND window) const;
  void Add(HWND window, std::string what, std::string detail);
  std::string RoleName(HWND window) const;

  RoleOf roleOf_;
  std::map<HWND, Role> roles_;
  std::vector<Frame> frames_;
  // The posted message being dispatched, which no hook sees the end of: the
  // outermost frame until the next message is taken out of the queue.
  std::optional<Frame> dispatched_;
  // The thread whose windows and calls are recorded: the import patches
  // see the calls of every thread.
  DWORD thread_;
  bool recording_ = false;
  std::vector<Recorded> recorded_;
  std::vector<HHOOK> hooks_;
};

// Whether `recorded` follows `table`: every entry that must come, in order,
// the entries that may come where they stand, and nothing else. On failure
// it tells where the two first part, with both around that place.
testing::AssertionResult FollowsTable(const std::vector<Recorded>& recorded, const Sequence& table);

}  // namespace win32_test
