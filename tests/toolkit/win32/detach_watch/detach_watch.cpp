// A library that tells whether the detach code of the libraries ran when its
// process ended: once armed, its own detach ends the process with exit code
// 42 in place of the code the process was ending with.

#include <windows.h>

namespace {
bool armed = false;
}  // namespace

extern "C" __declspec(dllexport) void ArmDetachWatch() { armed = true; }

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_DETACH && armed) TerminateProcess(GetCurrentProcess(), 42);
  return TRUE;
}
