// SPDX-License-Identifier: MIT
#include "SampleData.h"

#include <algorithm>

namespace qv {
namespace {

// The mark fills Reserved2 exactly, so that both the check and the copy below cover all of its
// bytes.
static_assert(kSampleMark.size() == static_cast<std::size_t>(Info(Field::Reserved2).width));

}  // namespace

bool IsSampleData(const DrugTable& table) {
  // A table too short to have slot 12000 is never taken for sample data.
  if (!table.HasSlot(kVersionSlot)) return false;
  return table.Record(kVersionSlot).substr(Info(Field::Reserved2).offset, kSampleMark.size()) == kSampleMark;
}

void MarkAsSampleData(DrugTable& table) {
  // The table must have slot 12000. MutableRecord also drops whatever the table had built from its
  // records.
  char* record = table.MutableRecord(kVersionSlot);
  std::copy(kSampleMark.begin(), kSampleMark.end(), record + Info(Field::Reserved2).offset);
}

}  // namespace qv
