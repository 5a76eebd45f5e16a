// SPDX-License-Identifier: MIT
#include "ProgramConsole.h"

#include <iostream>

#ifdef _WIN32
#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <cstdio>
#endif

namespace qv {

#ifdef _WIN32
namespace {

// Passing -1 makes the first call measure the result including its terminating NUL. A size of 1 or
// less means the text is empty or the conversion failed; the final resize drops the NUL.
std::string Utf8(const wchar_t* text) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string bytes(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
  bytes.resize(static_cast<std::size_t>(size - 1));
  return bytes;
}

// This works the same as Utf8, in the opposite direction.
std::wstring Wide(const std::string& text) {
  const int size = ::MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
  if (size <= 1) return {};
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(), size);
  wide.resize(static_cast<std::size_t>(size - 1));
  return wide;
}

// True when standard output leads somewhere: redirected by whoever started
// the program, or the console of the program that started it, attached now.
bool ReachesConsole() {
  // The static variable makes the check, the attach and the reopening happen only once, on the
  // first call.
  static const bool reached = [] {
    const HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
    // An output handle of a known file type means output is already redirected or already reaches
    // a console.
    if (out != nullptr && out != INVALID_HANDLE_VALUE && ::GetFileType(out) != FILE_TYPE_UNKNOWN) return true;
    // Attaching fails when the parent has no console, for example when the program is started from
    // the desktop.
    if (!::AttachConsole(ATTACH_PARENT_PROCESS)) return false;
    ::SetConsoleOutputCP(CP_UTF8);
    // Both streams are reopened onto the attached console. Either failure means messages go to a
    // message box instead.
    return std::freopen("CONOUT$", "w", stdout) != nullptr && std::freopen("CONOUT$", "w", stderr) != nullptr;
  }();
  return reached;
}

}  // namespace

std::vector<std::string> ProgramArguments(int, char**) {
  int count = 0;
  // argc and argv are ignored here. The UTF-16 command line is split instead, and word 0, the
  // program name, is skipped.
  wchar_t** words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; words != nullptr && i < count; ++i) arguments.push_back(Utf8(words[i]));
  ::LocalFree(words);
  return arguments;
}

void SayToUser(const std::string& text, bool error) {
  if (ReachesConsole()) {
    (error ? std::cerr : std::cout) << text << std::flush;
    return;
  }
  ::MessageBoxW(nullptr, Wide(text).c_str(), L"Qorvanta", MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
}
#else
// The words are passed on unchanged, in whatever encoding the system delivered.
std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

void SayToUser(const std::string& text, bool error) { (error ? std::cerr : std::cout) << text << std::flush; }
#endif

}  // namespace qv
