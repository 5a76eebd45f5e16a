// SPDX-License-Identifier: MIT
#include "ContentHash.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

#include <cstdio>
#include <memory>

#include "core/data/ClassTable.h"
#include "core/data/DrugTable.h"

namespace qv {
namespace {

// find_last_not_of returns npos for empty or all-blank input, and that case gives an empty view.
std::string_view WithoutTrailingBlanks(std::string_view bytes) {
  const std::size_t end = bytes.find_last_not_of(' ');
  return bytes.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

class Xxh3Text {
 public:
  // The drug data's size and a colon are hashed first, so the drug bytes and the class bytes
  // cannot run together into one ambiguous stream. The state is freed by the unique_ptr's deleter.
  explicit Xxh3Text(std::size_t drugSize) : state_(XXH3_createState(), &XXH3_freeState) {
    XXH3_128bits_reset(state_.get());
    Add(std::to_string(drugSize) + ':');
  }
  void Add(std::string_view bytes) { XXH3_128bits_update(state_.get(), bytes.data(), bytes.size()); }
  // The class bytes are added last, without trailing blanks, so class lists that differ only in
  // trailing blanks hash alike. Text must come after every Add of drug bytes.
  std::string Text(std::string_view classBytes) {
    Add(WithoutTrailingBlanks(classBytes));
    const XXH128_hash_t hash = XXH3_128bits_digest(state_.get());
    char text[48];
    // The 128 bits become 32 hex digits, high half first; with the 9-character prefix and the NUL
    // that is 42 bytes, within the 48-byte buffer.
    std::snprintf(text, sizeof text, "xxh3-128:%016llx%016llx", static_cast<unsigned long long>(hash.high64),
                  static_cast<unsigned long long>(hash.low64));
    return text;
  }

 private:
  std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> state_;
};

}  // namespace

std::uint64_t Fnv1a64(std::string_view bytes, std::uint64_t hash) {
  for (unsigned char byte : bytes) {
    hash ^= byte;
    // FNV-1a: each byte is XORed in first and then multiplied by the 64-bit FNV prime, with the
    // result wrapping modulo 2^64.
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

std::string ReleaseContentHash(std::string_view drugBytes, std::string_view classBytes) {
  Xxh3Text hash(drugBytes.size());
  hash.Add(drugBytes);
  return hash.Text(classBytes);
}

std::string ReleaseContentHash(const DrugTable& drugs, const ClassTable& classes) {
  const int slots = drugs.SlotCount();
  // The size prefix is slots × kRecordSize, which equals drugBytes.size() in the byte overload
  // when the file holds exactly these records, so both overloads then give the same hash.
  Xxh3Text hash(static_cast<std::size_t>(slots) * kRecordSize);
  for (int slot = 1; slot <= slots; ++slot) hash.Add(drugs.Record(slot));
  return hash.Text(ClassListBytes(classes));
}

std::string OlderReleaseContentHash(std::string_view drugBytes, std::string_view classBytes) {
  // The drug file's size first, so that no two pairs of files hash as one run of bytes.
  const std::string size = std::to_string(drugBytes.size()) + ':';
  // Each call continues from the previous result, so the size prefix, the drug bytes and the class
  // bytes are hashed as one run in that order.
  const std::uint64_t hash = Fnv1a64(classBytes, Fnv1a64(drugBytes, Fnv1a64(size)));
  char text[32];
  // The buffer fits "fnv1a64:" plus 16 hex digits plus the NUL, 25 bytes in all.
  std::snprintf(text, sizeof text, "fnv1a64:%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace qv
