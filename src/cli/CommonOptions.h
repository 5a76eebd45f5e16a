#pragma once
// Options that several commands share, described once.

#include "Command.h"
#include "core/data/DataFiles.h"

namespace qv::cli {

inline const Option kDbDirOption{"db-dir", "DIR",
                                 QStringLiteral("folder holding QVB.Dll and QorLists.5F100 (default: %1)")
                                     .arg(QString::fromStdString(DataFolderOrderText()))};
inline const Option kHelpOption{"help", "", "show this help"};
inline const Option kSlotsOption{"slots", "", "print each entry as its slot, a tab and the trade name"};
inline const Option kJsonOption{"json", "", "print the list as a JSON array of {\"slot\": N, \"name\": \"...\"}"};

// The options every command accepts besides its own.
inline const QList<Option> kCommonOptions = {kDbDirOption, kHelpOption};
// The options of a command that prints a result list.
inline const QList<Option> kListOptions = {kSlotsOption, kJsonOption};

}  // namespace qv::cli
