// SPDX-License-Identifier: MIT
#pragma once
// The program's command line and its own messages on every system. On
// Windows the window is a program of the GUI subsystem: it has no console of
// its own and gets its command line in the system code page, so it reads the
// UTF-16 command line and writes to the console it was started from, or,
// started from the desktop, shows what it must say in a message box.

#include <string>
#include <vector>

namespace qv {

// The words after the program's name, in UTF-8.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Where the program's messages go before its window opens: standard output
// and standard error where they lead somewhere (a terminal, a file, a pipe,
// or on Windows the console of the program that started it), else a message box.
void SayToUser(const std::string& text, bool error);

}  // namespace qv
