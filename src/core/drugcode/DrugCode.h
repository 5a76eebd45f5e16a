// SPDX-License-Identifier: MIT
#pragma once
// The drug code: the five digits of a slot number written as letters.

#include <string>
#include <string_view>

namespace qv {

// The code letter of a digit 0..9; empty for anything else.
std::string CodeLetter(int digit);
// The digit whose code letter is `ch` (case counts); 0 for anything else.
int CodeDigit(std::string_view ch);
// DrugCode of a value given as its decimal text (the slot number of the drug on the card).
std::string DrugCode(std::string_view valueText);
std::string DrugCode(int slot);

}  // namespace qv
