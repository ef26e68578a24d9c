// Start-up and end of two programs, run in turn: the time from starting a
// program to its main window being visible (a visible top-level window of
// the process with a client area of at least 100 by 100 pixels); then the
// window is closed, and the time from the window's end to the process's end
// is taken. Warm-up runs of each come first and are not counted. Prints
// every run, both medians of the start-up, their ratio and the median of
// the ratios run by run, and both medians of the end.
//
//   oltero_startup_bench RUNS PROGRAM YARDSTICK

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr int kWarmUpRuns = 3;

struct Search {
  DWORD process;
  HWND found;
};

BOOL CALLBACK LookAtWindow(HWND window, LPARAM parameter) {
  auto& search = *reinterpret_cast<Search*>(parameter);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  RECT client{};
  if (process == search.process && IsWindowVisible(window) && GetClientRect(window, &client) &&
      client.right >= 100 && client.bottom >= 100) {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

double Now() {
  static const double ticksPerMillisecond = [] {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(frequency.QuadPart) / 1000.0;
  }();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) / ticksPerMillisecond;
}

// The times of one run, in milliseconds; negative for what did not happen
// in time.
struct Run {
  double startUp;  // until the main window is visible, within 30 s
  double end;      // from the window's end to the process's, within 10 s each
};

// Polls every millisecond until done() holds; false after the time.
template <typename Done>
bool PollUntil(Done done, double timeoutMs) {
  const double start = Now();
  while (!done()) {
    if (Now() - start >= timeoutMs) return false;
    Sleep(1);
  }
  return true;
}

Run StartUp(const std::wstring& program) {
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const double start = Now();
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process)) {
    return {-1, -1};
  }
  Search search{process.dwProcessId, nullptr};
  Run run{-1, -1};
  const auto windowFound = [&] {
    EnumWindows(&LookAtWindow, reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr;
  };
  if (PollUntil(windowFound, 30000)) {
    run.startUp = Now() - start;
    PostMessageW(search.found, WM_CLOSE, 0, 0);
    if (PollUntil([&] { return !IsWindow(search.found); }, 10000)) {
      const double windowEnd = Now();
      if (WaitForSingleObject(process.hProcess, 10000) == WAIT_OBJECT_0) run.end = Now() - windowEnd;
    }
  }
  if (WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 99);
    WaitForSingleObject(process.hProcess, INFINITE);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return run;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 4) {
    std::fputs("usage: oltero_startup_bench RUNS PROGRAM YARDSTICK\n", stderr);
    return 2;
  }
  const int runs = std::max(1, _wtoi(argv[1]));
  const std::wstring program = argv[2];
  const std::wstring yardstick = argv[3];
  for (int k = 0; k < kWarmUpRuns; ++k) {
    StartUp(program);
    StartUp(yardstick);
  }
  std::vector<double> programTimes, yardstickTimes, ratios, programEnds, yardstickEnds;
  for (int k = 0; k < runs; ++k) {
    const Run a = StartUp(program);
    const Run b = StartUp(yardstick);
    if (a.startUp < 0 || b.startUp < 0) {
      std::fputs("a window did not come up\n", stderr);
      return 1;
    }
    if (a.end < 0 || b.end < 0) {
      std::fputs("a window or its process did not end within 10 s of the close\n", stderr);
      return 1;
    }
    programTimes.push_back(a.startUp);
    yardstickTimes.push_back(b.startUp);
    ratios.push_back(a.startUp / b.startUp);
    programEnds.push_back(a.end);
    yardstickEnds.push_back(b.end);
    std::printf("run %2d: program %7.1f ms, yardstick %7.1f ms, ratio %.3f; "
                "ended after the window: program %6.1f ms, yardstick %6.1f ms\n",
                k + 1, a.startUp, b.startUp, a.startUp / b.startUp, a.end, b.end);
  }
  const double a = Median(programTimes);
  const double b = Median(yardstickTimes);
  std::printf("median of %d runs: program %.1f ms, yardstick %.1f ms, ratio %.3f "
              "(median of the run-by-run ratios %.3f)\n",
              runs, a, b, a / b, Median(ratios));
  std::printf("median of %d runs, the process's end after its window's: program %.1f ms, "
              "yardstick %.1f ms\n",
              runs, Median(programEnds), Median(yardstickEnds));
  return 0;
}
