// SPDX-License-Identifier: MIT
#pragma once
// Options that several commands share, described once.

#include <vector>

#include "Command.h"
#include "core/data/DataFiles.h"

namespace qv::cli {

// The help text is put together at program start from the two data file names and
// DataFolderOrderText. Being inline, each option is one object shared by every file that includes
// this header.
inline const Option kDbDirOption{"db-dir", "DIR",
                                 std::string("folder holding ") + kDrugFileName + " and " + kClassFileName +
                                     " (default: " + DataFolderOrderText() + ")"};
inline const Option kHelpOption{"help", "", "show this help"};
inline const Option kSlotsOption{"slots", "", "print each entry as its slot, a tab and the trade name"};
// kJsonOption and kCardJsonOption share the name "json" with different help texts. A command lists
// at most one of them, and Invocation finds either by that same name.
inline const Option kJsonOption{"json", "", "print the list as a JSON array of {\"slot\": N, \"name\": \"...\"}"};
// A flag with no value. Its text also covers --json, because with both flags set each JSON object
// gains the extra fields.
inline const Option kDetailsOption{
    "details", "",
    "print each entry as its slot, trade name, strength, form, pack, price, price per unit and company, "
    "tab-separated; with --json each object also has generic, strength, form, family, packCount, packUnit, "
    "price, unitPrice, problem and company"};

// card lists this option in place of kJsonOption, so its help describes one object rather than a
// list.
inline const Option kCardJsonOption{
    "json", "",
    "print the card as one JSON object: slot, tradeName, genericName, regNo, regDetailNumber, regDetailText, "
    "price (LE, two decimals), packCount, packUnit, concentration, concentrationUnit, form, company, companyNote, "
    "secondCompany, secondCompanyNote, pharmClass and information"};

// The options every command accepts besides its own.
inline const std::vector<Option> kCommonOptions = {kDbDirOption, kHelpOption};
// The options of a command that prints a result list.
inline const std::vector<Option> kListOptions = {kSlotsOption, kJsonOption, kDetailsOption};

}  // namespace qv::cli
