// SPDX-License-Identifier: MIT
#include "DrugRecord.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace qv {

// The sign is dropped before taking the digits. Record 12000 gives (1 + 0) / 2 = 0.5, and record 7
// gives (7 + 7) / 2 = 7.
double PriceOffset(int recordNumber) {
  const std::string digits = std::to_string(recordNumber < 0 ? -recordNumber : recordNumber);
  return ((digits.front() - '0') + (digits.back() - '0')) / 2.0;
}

float StoredPrice(float price, int recordNumber) {
  // The sum is rounded to a float, and the reader's subtraction rounds
  // again: the nearest stored float need not read back as `price`. Of the
  // floats around it, the one whose read-back is nearest `price` is kept.
  const float sum = static_cast<float>(static_cast<double>(price) + PriceOffset(recordNumber));
  // The search starts from the rounded sum and widens by one float on each side per step, for at
  // most four steps. It stops early once a candidate reads back exactly. Because the comparison is
  // strict, a tie keeps the candidate found first, which is the one nearer the sum, and below wins
  // over above.
  float best = sum;
  double bestMiss = std::fabs(static_cast<double>(RestoredPrice(sum, recordNumber)) - price);
  float below = sum;
  float above = sum;
  for (int step = 0; step < 4 && bestMiss > 0; ++step) {
    below = std::nextafter(below, -std::numeric_limits<float>::infinity());
    above = std::nextafter(above, std::numeric_limits<float>::infinity());
    for (const float candidate : {below, above}) {
      const double miss = std::fabs(static_cast<double>(RestoredPrice(candidate, recordNumber)) - price);
      if (miss < bestMiss) {
        best = candidate;
        bestMiss = miss;
      }
    }
  }
  return best;
}

float RestoredPrice(float stored, int recordNumber) {
  // The offset is taken off in double and rounded to float once.
  return static_cast<float>(static_cast<double>(stored) - PriceOffset(recordNumber));
}

namespace {
template <typename T, typename U>
T FromLittleEndian(const char* bytes) {
  U raw = 0;
  // The bytes are put together lowest first into an unsigned integer of the same width, and memcpy
  // then takes its bits over, so the result does not depend on the host's byte order. The unsigned
  // char cast keeps bytes of 0x80 and above from sign-extending.
  for (std::size_t i = 0; i < sizeof(U); ++i) raw |= U(static_cast<unsigned char>(bytes[i])) << (8 * i);
  T value;
  std::memcpy(&value, &raw, sizeof value);
  return value;
}
template <typename T, typename U>
void ToLittleEndian(char* bytes, T value) {
  U raw;
  std::memcpy(&raw, &value, sizeof raw);
  // This mirrors FromLittleEndian: the value's bits are copied into an unsigned integer and
  // written out lowest byte first.
  for (std::size_t i = 0; i < sizeof(U); ++i) bytes[i] = static_cast<char>((raw >> (8 * i)) & 0xFF);
}
void WriteFloat32(char* bytes, float value) { ToLittleEndian<float, std::uint32_t>(bytes, value); }
void WriteInt16(char* bytes, std::int16_t value) { ToLittleEndian<std::int16_t, std::uint16_t>(bytes, value); }
void WriteRaw64(char* bytes, std::int64_t value) { ToLittleEndian<std::int64_t, std::uint64_t>(bytes, value); }
}  // namespace

float ReadFloat32(const char* bytes) { return FromLittleEndian<float, std::uint32_t>(bytes); }
std::int16_t ReadInt16(const char* bytes) { return FromLittleEndian<std::int16_t, std::uint16_t>(bytes); }
std::int64_t ReadRaw64(const char* bytes) { return FromLittleEndian<std::int64_t, std::uint64_t>(bytes); }

bool WriteTextField(char* record, Field field, std::string_view text) {
  const auto& f = Info(field);
  // Both checks come before any write, so a refused text leaves the record unchanged.
  if (f.type != FieldType::Text || text.size() > static_cast<std::size_t>(f.width)) return false;
  std::memcpy(record + f.offset, text.data(), text.size());
  // "ABC" written into TradeName (width 100) copies 3 bytes and then 97 blanks. A text of exactly
  // the field's width gets no blanks.
  std::memset(record + f.offset + text.size(), ' ', f.width - text.size());
  return true;
}

// Only the field's type is checked. `record` must point at the start of a full record of
// kRecordSize bytes.
bool WriteNumberField(char* record, Field field, std::int16_t value) {
  if (Info(field).type != FieldType::Int16) return false;
  WriteInt16(record + Info(field).offset, value);
  return true;
}

bool WriteNumberField(char* record, Field field, float value) {
  if (Info(field).type != FieldType::Float32) return false;
  WriteFloat32(record + Info(field).offset, value);
  return true;
}

bool WriteNumberField(char* record, Field field, std::int64_t value) {
  if (Info(field).type != FieldType::Raw64) return false;
  WriteRaw64(record + Info(field).offset, value);
  return true;
}

void StampVersion(char* versionRecord, float version) {
  // The result is not checked: Concentration is a Float32 field, so this float overload writes it.
  WriteNumberField(versionRecord, Field::Concentration, version);
}

}  // namespace qv
