// Start-up of two programs, run in turn: the time from starting a program
// to its main window being visible (a visible top-level window of the
// process with a client area of at least 100 by 100 pixels), after which
// the window is closed and the process waited for. Warm-up runs of each
// come first and are not counted. Prints every run, both medians and their
// ratio, and the median of the ratios run by run.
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

// Milliseconds until the program's main window is visible, or a negative
// value if it did not come up within 30 s.
double StartUp(const std::wstring& program) {
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const double start = Now();
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process)) {
    return -1;
  }
  Search search{process.dwProcessId, nullptr};
  double elapsed = -1;
  while (Now() - start < 30000) {
    EnumWindows(&LookAtWindow, reinterpret_cast<LPARAM>(&search));
    if (search.found) {
      elapsed = Now() - start;
      break;
    }
    Sleep(1);
  }
  if (search.found) PostMessageW(search.found, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 99);
    WaitForSingleObject(process.hProcess, INFINITE);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return elapsed;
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
  std::vector<double> programTimes, yardstickTimes, ratios;
  for (int k = 0; k < runs; ++k) {
    const double a = StartUp(program);
    const double b = StartUp(yardstick);
    if (a < 0 || b < 0) {
      std::fputs("a window did not come up\n", stderr);
      return 1;
    }
    programTimes.push_back(a);
    yardstickTimes.push_back(b);
    ratios.push_back(a / b);
    std::printf("run %2d: program %7.1f ms, yardstick %7.1f ms, ratio %.3f\n", k + 1, a, b, a / b);
  }
  const double a = Median(programTimes);
  const double b = Median(yardstickTimes);
  std::printf("median of %d runs: program %.1f ms, yardstick %.1f ms, ratio %.3f "
              "(median of the run-by-run ratios %.3f)\n",
              runs, a, b, a / b, Median(ratios));
  return 0;
}
