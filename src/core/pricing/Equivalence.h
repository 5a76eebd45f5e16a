// SPDX-License-Identifier: MIT
#pragma once
// When one drug can be handed out for another: the same international name,
// the same strength in the same unit, and the same dosage form. The form must
// be the same text: a dosage-form family ("Oral Solid", "Eye") groups forms
// that cannot be swapped (prolonged-release and enteric-coated tablets, eye
// drops and eye ointment).

#include <string_view>

#include "PriceRow.h"

namespace qv {

// Two texts that are the same words: equal after trimming, with letter case
// ignored and every run of blanks taken as one blank.
bool EqualAsWords(std::string_view a, std::string_view b);

// Equivalents: trimmed international names equal ignoring case (and not
// blank), concentrations that are equal or print alike, trimmed units equal
// ignoring case, and dosage forms that are the same words (EqualAsWords).
// Units are not converted: 0.5 g is not 500 mg.
bool AreEquivalents(const PriceRow& a, const PriceRow& b);

}  // namespace qv
