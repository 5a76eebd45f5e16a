// SPDX-License-Identifier: MIT
#pragma once
// A release history of two months for the windows that read it. October is
// recorded from a table; November is the release in use: Alpha moved to
// slot 9 and up 20 %, Beta down 25 %, Delta withdrawn, Eta new, Zeta of
// another company.

#include <vector>

#include "core/data/DrugTable.h"
#include "support/Fixture.h"

namespace qv::test {

class MainWindowHarness;

DrugTable October();
std::vector<FixtureDrug> November();
// Starts `harness` on November and records October, then November as in use,
// in the release history of the per-user folder. False when it could not.
bool StartOnTwoReleases(MainWindowHarness& harness);

}  // namespace qv::test
