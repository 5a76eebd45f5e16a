// SPDX-License-Identifier: MIT
#include "OperationStamp.h"

#include <chrono>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace qv {

int CurrentProcessId() {
#ifdef _WIN32
  return ::_getpid();
#else
  return static_cast<int>(::getpid());
#endif
}

// duration_cast truncates to whole seconds. With operation "write" and process 42 the text is
// "qorvanta write, process 42, time <seconds> s since 1970\n".
std::string OperationStamp(std::string_view operation) {
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return "qorvanta " + std::string(operation) + ", process " + std::to_string(CurrentProcessId()) + ", time " +
         std::to_string(seconds) + " s since 1970\n";
}

}  // namespace qv
