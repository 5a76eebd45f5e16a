// SPDX-License-Identifier: MIT
// qorvanta-cli: the rules of Qorvanta on the command line, and the importer
// and exporter of its data files.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "CliError.h"
#include "Console.h"
#include "Run.h"
#include "core/text/Cp1256.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cwchar>
#endif

namespace {

// The one place where arguments become UTF-8 text: on Windows from the wide
// (UTF-16) command line, elsewhere the bytes as given. None for text that is
// not well-formed in its encoding, which is refused rather than read as
// something else.
#ifdef _WIN32
constexpr const char* kArgumentEncoding = "UTF-16";

std::optional<std::string> ArgumentAsUtf8(const wchar_t* wide) {
  const int length = static_cast<int>(std::wcslen(wide));
  if (length == 0) return std::string();
  const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return std::nullopt;
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, length, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

// Output in UTF-8 and byte for byte as elsewhere: "\n" ends a line, never
// "\r\n", and input is read as it comes. The console's code page is put back
// when the program ends, so that the window goes on as it was.
class WindowsConsole {
 public:
  WindowsConsole() : outputCodePage_(GetConsoleOutputCP()) {
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
  }
  ~WindowsConsole() {
    std::fflush(stdout);
    std::fflush(stderr);
    if (outputCodePage_ != 0) SetConsoleOutputCP(outputCodePage_);
  }
  WindowsConsole(const WindowsConsole&) = delete;
  WindowsConsole& operator=(const WindowsConsole&) = delete;

 private:
  UINT outputCodePage_;
};
#else
constexpr const char* kArgumentEncoding = "UTF-8";

std::optional<std::string> ArgumentAsUtf8(const char* bytes) {
  if (!qv::DecodeUtf8(bytes)) return std::nullopt;
  return std::string(bytes);
}
#endif

template <typename Char>
int RunWithArguments(int argc, Char** argv) {
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) {
    std::optional<std::string> utf8 = ArgumentAsUtf8(argv[i]);
    if (i > 0 && !utf8) {
      qv::cli::WriteError("argument " + std::to_string(i) + " is not valid " + kArgumentEncoding);
      return qv::cli::kExitError;
    }
    arguments.push_back(utf8.value_or("qorvanta-cli"));
  }
  return qv::cli::Run(arguments);
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
  const WindowsConsole console;
  return RunWithArguments(argc, argv);
}
#else
int main(int argc, char** argv) { return RunWithArguments(argc, argv); }
#endif
