// SPDX-License-Identifier: MIT
#pragma once
// Data folders for the window: a drug database and a class list written into
// a folder, as the program finds them at start.

#include <QString>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/Fixture.h"

namespace qv::test {

// The drugs most window tests search in; slot 1664 is the card at start.
std::vector<FixtureDrug> StandardDrugs();
// Class texts for slots 1.. of the class list.
std::vector<std::string> StandardClasses();

// Writes QVB.Dll (with the version record unless `withVersion` is false) and
// QorLists.5F100 into `folder`; false when a file could not be written.
bool WriteDataFolder(const QString& folder, const std::vector<FixtureDrug>& drugs,
                     const std::vector<std::string>& classes, bool withVersion = true);

// A folder holding `drugs` and `classes`, written once per test process for
// each different pair (a window reads its 26.7 MB database in milliseconds,
// but writing it costs far more); tests only read it. Empty when it could not
// be written.
QString SharedDataFolder(const std::vector<FixtureDrug>& drugs, const std::vector<std::string>& classes,
                         bool withVersion = true);
// The shared folder of the standard drugs and classes.
QString StandardDataFolder();

}  // namespace qv::test
