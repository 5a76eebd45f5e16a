#include "DrugRecord.h"

#include <cstring>
#include <string>

namespace qv {

double PriceOffset(int recordNumber) {
  const std::string digits = std::to_string(recordNumber < 0 ? -recordNumber : recordNumber);
  return ((digits.front() - '0') + (digits.back() - '0')) / 2.0;
}

namespace {
template <typename T, typename U>
T FromLittleEndian(const char* bytes) {
  U raw = 0;
  for (std::size_t i = 0; i < sizeof(U); ++i) raw |= U(static_cast<unsigned char>(bytes[i])) << (8 * i);
  T value;
  std::memcpy(&value, &raw, sizeof value);
  return value;
}
template <typename T, typename U>
void ToLittleEndian(char* bytes, T value) {
  U raw;
  std::memcpy(&raw, &value, sizeof raw);
  for (std::size_t i = 0; i < sizeof(U); ++i) bytes[i] = static_cast<char>((raw >> (8 * i)) & 0xFF);
}
}  // namespace

float ReadFloat32(const char* bytes) { return FromLittleEndian<float, std::uint32_t>(bytes); }
std::int16_t ReadInt16(const char* bytes) { return FromLittleEndian<std::int16_t, std::uint16_t>(bytes); }
std::int64_t ReadRaw64(const char* bytes) { return FromLittleEndian<std::int64_t, std::uint64_t>(bytes); }
void WriteFloat32(char* bytes, float value) { ToLittleEndian<float, std::uint32_t>(bytes, value); }
void WriteInt16(char* bytes, std::int16_t value) { ToLittleEndian<std::int16_t, std::uint16_t>(bytes, value); }
void WriteRaw64(char* bytes, std::int64_t value) { ToLittleEndian<std::int64_t, std::uint64_t>(bytes, value); }

bool WriteTextField(char* record, Field field, std::string_view text) {
  const auto& f = Info(field);
  if (f.type != FieldType::Text || text.size() > static_cast<std::size_t>(f.width)) return false;
  std::memcpy(record + f.offset, text.data(), text.size());
  std::memset(record + f.offset + text.size(), ' ', f.width - text.size());
  return true;
}

}  // namespace qv
