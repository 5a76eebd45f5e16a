// SPDX-License-Identifier: MIT
#include "StoredChanges.h"

#include <algorithm>
#include <cstdint>

namespace qv {
namespace {

// Slots fit in 14 bits; the top bit of a pair's first slot says that the
// second is the same, as it is for most products.
constexpr int kSameSlot = 0x8000;

// Slots fit in two bytes, the number of entries of each kind in four.
void PutSlot(std::string& out, int slot) {
  out += static_cast<char>(slot & 0xFF);
  out += static_cast<char>((slot >> 8) & 0xFF);
}

void PutWord(std::string& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void PutPair(std::string& out, int oldSlot, int newSlot) {
  if (oldSlot == newSlot) {
    PutSlot(out, oldSlot | kSameSlot);
  } else {
    PutSlot(out, oldSlot);
    PutSlot(out, newSlot);
  }
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool AtEnd() const { return at_ == bytes_.size(); }

  bool Byte(std::uint32_t& value) { return Take(1, value); }
  bool Word(std::uint32_t& value) { return Take(4, value); }
  // A slot a release can hold a product in.
  bool Slot(int& slot) {
    std::uint32_t value = 0;
    if (!Take(2, value) || value < 1 || value >= static_cast<std::uint32_t>(kVersionSlot)) return false;
    slot = static_cast<int>(value);
    return true;
  }
  // Two slots, the second perhaps given as the same as the first.
  bool Pair(int& oldSlot, int& newSlot) {
    std::uint32_t value = 0;
    if (!Take(2, value)) return false;
    oldSlot = static_cast<int>(value & ~static_cast<std::uint32_t>(kSameSlot));
    if (oldSlot < 1 || oldSlot >= kVersionSlot) return false;
    if (value & kSameSlot) {
      newSlot = oldSlot;
      return true;
    }
    return Slot(newSlot);
  }

 private:
  bool Take(std::size_t size, std::uint32_t& value) {
    if (bytes_.size() - at_ < size) return false;
    value = 0;
    for (std::size_t i = 0; i < size; ++i) {
      value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at_ + i])) << (8 * i);
    }
    at_ += size;
    return true;
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
};

}  // namespace

std::string CompactChanges(const ReleaseDiff& diff) {
  std::string out;
  for (std::size_t count :
       {diff.added.size(), diff.removed.size(), diff.priceChanges.size(), diff.otherChanges.size()}) {
    PutWord(out, static_cast<std::uint32_t>(count));
  }
  for (int slot : diff.added) PutSlot(out, slot);
  for (int slot : diff.removed) PutSlot(out, slot);
  for (const PriceChange& change : diff.priceChanges) PutPair(out, change.oldSlot, change.newSlot);
  for (const FieldChanges& change : diff.otherChanges) {
    PutPair(out, change.oldSlot, change.newSlot);
    out += static_cast<char>(change.fields.size());
    for (Field field : change.fields) out += static_cast<char>(field);
  }
  return out;
}

std::optional<ReleaseDiff> ExpandChanges(std::string_view compact) {
  Reader in(compact);
  std::uint32_t added = 0, removed = 0, prices = 0, others = 0;
  if (!in.Word(added) || !in.Word(removed) || !in.Word(prices) || !in.Word(others)) return std::nullopt;
  // A damaged count never makes more entries than there are bytes.
  ReleaseDiff diff;
  diff.added.resize(std::min<std::size_t>(added, compact.size()));
  for (int& slot : diff.added) {
    if (!in.Slot(slot)) return std::nullopt;
  }
  diff.removed.resize(std::min<std::size_t>(removed, compact.size()));
  for (int& slot : diff.removed) {
    if (!in.Slot(slot)) return std::nullopt;
  }
  diff.priceChanges.resize(std::min<std::size_t>(prices, compact.size()));
  for (PriceChange& change : diff.priceChanges) {
    if (!in.Pair(change.oldSlot, change.newSlot)) return std::nullopt;
  }
  diff.otherChanges.resize(std::min<std::size_t>(others, compact.size()));
  for (FieldChanges& change : diff.otherChanges) {
    std::uint32_t fields = 0;
    if (!in.Pair(change.oldSlot, change.newSlot) || !in.Byte(fields) || fields == 0) return std::nullopt;
    // In record order, each once, as the diff names them.
    std::uint32_t last = 0;
    for (std::uint32_t i = 0; i < fields; ++i) {
      std::uint32_t field = 0;
      if (!in.Byte(field) || field >= kDrugFields.size() || (i > 0 && field <= last)) return std::nullopt;
      change.fields.push_back(static_cast<Field>(field));
      last = field;
    }
  }
  const bool whole = diff.added.size() == added && diff.removed.size() == removed &&
                     diff.priceChanges.size() == prices && diff.otherChanges.size() == others;
  if (!whole || !in.AtEnd()) return std::nullopt;
  return diff;
}

}  // namespace qv
