// SPDX-License-Identifier: MIT
#pragma once
// Who wrote a stamp file or a journal, and when.

#include <string>
#include <string_view>

namespace qv {

// The number the system gives this process.
int CurrentProcessId();

// "qorvanta OPERATION, process N, time T s since 1970" and a line end.
std::string OperationStamp(std::string_view operation);

}  // namespace qv
