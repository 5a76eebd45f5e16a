#pragma once
// The program's version as the header banner, --version and the window's
// application data show it. Keep it equal to the project version in the top
// CMakeLists.txt.

namespace qv {

inline constexpr const char* kProgramVersion = "1.4.8";

}  // namespace qv
