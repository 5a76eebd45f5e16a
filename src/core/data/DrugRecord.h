// SPDX-License-Identifier: MIT
#pragma once
// The drug database file, QVB.Dll
// ================================
// No header. Records of 2227 bytes; record n (n = 1..12000) starts at byte
// (n - 1) * 2227, so a complete file is 26,724,000 bytes. Fields follow one
// another with no gaps or alignment. Numbers are little-endian: 16-bit signed
// integers, IEEE 754 single floats, and one 8-byte field nothing reads.
// Texts are code page 1256, one byte per character, blank-filled on the right.
//
// Price is stored increased by the record's price offset: half the sum of the
// first and the last decimal digit of n (PriceOffset). Record 12000 is the
// version record: its Concentration holds the database version, 1411.
//
// The table below is the whole layout; the loader, the importer and the
// exporter all walk it, and a static_assert checks that the widths add up.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qv {

enum class FieldType { Text, Int16, Float32, Raw64 };

enum class Field : int {
  TradeName, GenericName, Company, CompanyNote, SecondCompany, SecondCompanyNote,
  Price, Reserved1, RegDetailNumber, RegDetailText, PackCount, InfoText, PackUnit,
  DosageForm, Concentration, RegNo, ConcUnit, Reserved2, PharmClass, Reserved3,
};

struct FieldInfo {
  Field field;
  std::string_view name;
  int offset;
  int width;
  FieldType type;
};

inline constexpr int kRecordSize = 2227;
inline constexpr int kFileSlots = 12000;  // records in a complete file
inline constexpr std::size_t kDrugFileSize = std::size_t{kFileSlots} * kRecordSize;  // bytes of a complete file
inline constexpr int kVersionSlot = kFileSlots;
inline constexpr float kDatabaseVersion = 1411.0f;

inline constexpr std::array<FieldInfo, 20> kDrugFields = {{
    {Field::TradeName, "TradeName", 0, 100, FieldType::Text},
    {Field::GenericName, "GenericName", 100, 100, FieldType::Text},
    {Field::Company, "Company", 200, 100, FieldType::Text},
    {Field::CompanyNote, "CompanyNote", 300, 100, FieldType::Text},
    {Field::SecondCompany, "SecondCompany", 400, 100, FieldType::Text},
    {Field::SecondCompanyNote, "SecondCompanyNote", 500, 100, FieldType::Text},
    {Field::Price, "Price", 600, 4, FieldType::Float32},
    {Field::Reserved1, "Reserved1", 604, 2, FieldType::Int16},
    {Field::RegDetailNumber, "RegDetailNumber", 606, 2, FieldType::Int16},
    {Field::RegDetailText, "RegDetailText", 608, 100, FieldType::Text},
    {Field::PackCount, "PackCount", 708, 2, FieldType::Int16},
    {Field::InfoText, "InfoText", 710, 1000, FieldType::Text},
    {Field::PackUnit, "PackUnit", 1710, 100, FieldType::Text},
    {Field::DosageForm, "DosageForm", 1810, 100, FieldType::Text},
    {Field::Concentration, "Concentration", 1910, 4, FieldType::Float32},
    {Field::RegNo, "RegNo", 1914, 100, FieldType::Text},
    {Field::ConcUnit, "ConcUnit", 2014, 100, FieldType::Text},
    {Field::Reserved2, "Reserved2", 2114, 8, FieldType::Raw64},
    {Field::PharmClass, "PharmClass", 2122, 100, FieldType::Text},
    {Field::Reserved3, "Reserved3", 2222, 5, FieldType::Text},
}};

constexpr bool LayoutIsPacked() {
  int next = 0;
  for (const auto& f : kDrugFields) {
    if (f.offset != next) return false;
    next += f.width;
  }
  return next == kRecordSize;
}
static_assert(LayoutIsPacked(), "drug record fields must follow one another and fill 2227 bytes");

constexpr const FieldInfo& Info(Field field) { return kDrugFields[static_cast<int>(field)]; }

// Half the sum of the first and last decimal digit of the record number.
double PriceOffset(int recordNumber);
// The price as record n stores it, from the price shown, and back. The
// stored value is the one whose read-back is nearest the price shown, so a
// price written reads back as itself wherever a float can hold it.
float StoredPrice(float price, int recordNumber);
float RestoredPrice(float stored, int recordNumber);

// Little-endian numbers read from record bytes.
float ReadFloat32(const char* bytes);
std::int16_t ReadInt16(const char* bytes);
std::int64_t ReadRaw64(const char* bytes);

// Writes a code page 1256 text into a text field of a record, blank-filled on
// the right. False (and nothing written) when it does not fit the field.
bool WriteTextField(char* record, Field field, std::string_view text);

// Writes a number into a number field of a record of the value's type. False
// (and nothing written) when the field is of another type.
bool WriteNumberField(char* record, Field field, std::int16_t value);
bool WriteNumberField(char* record, Field field, float value);
bool WriteNumberField(char* record, Field field, std::int64_t value);

// Stamps the database version into the version record (record 12000).
void StampVersion(char* versionRecord, float version);

}  // namespace qv
