// SPDX-License-Identifier: MIT
#include "OutputForm.h"

#include "CliError.h"

namespace qv::cli {

// Options are read by the literal names "json" and "csv". Asking for both throws; asking for
// neither gives Text.
OutputForm ChosenOutputForm(const Invocation& call) {
  const bool json = call.IsSet("json");
  const bool csv = call.IsSet("csv");
  if (json && csv) throw CliError{"--csv and --json exclude each other"};
  return json ? OutputForm::AsJson : csv ? OutputForm::AsCsv : OutputForm::Text;
}

}  // namespace qv::cli
