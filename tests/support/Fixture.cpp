// SPDX-License-Identifier: MIT
#include "Fixture.h"

#include "core/data/DrugRecord.h"

namespace qv::test {

// Each field of `d` is written into the slot's raw record in turn. Only the price is transformed,
// through StoredPrice with the slot, so the record holds the stored form and `d.price` reads back
// only after Restore().
void PutRecord(DrugTable& table, const FixtureDrug& d) {
  char* r = table.MutableRecord(d.slot);
  WriteTextField(r, Field::TradeName, d.trade);
  WriteTextField(r, Field::GenericName, d.generic);
  WriteTextField(r, Field::Company, d.company);
  WriteTextField(r, Field::CompanyNote, d.companyNote);
  WriteTextField(r, Field::SecondCompany, d.secondCompany);
  WriteTextField(r, Field::SecondCompanyNote, d.secondCompanyNote);
  // The slot goes in with the price, so the stored number may differ for the same price in
  // different slots.
  WriteNumberField(r, Field::Price, StoredPrice(d.price, d.slot));
  WriteNumberField(r, Field::RegDetailNumber, d.regDetailNumber);
  WriteTextField(r, Field::RegDetailText, d.regDetailText);
  WriteNumberField(r, Field::PackCount, d.packCount);
  WriteTextField(r, Field::InfoText, d.info);
  WriteTextField(r, Field::PackUnit, d.packUnit);
  WriteTextField(r, Field::DosageForm, d.form);
  WriteNumberField(r, Field::Concentration, d.concentration);
  WriteTextField(r, Field::RegNo, d.regNo);
  WriteTextField(r, Field::ConcUnit, d.concUnit);
  WriteTextField(r, Field::PharmClass, d.pharmClass);
}

DrugTable MakeTable(std::initializer_list<FixtureDrug> drugs, int slots, bool withVersion) {
  DrugTable table(slots);
  for (const auto& d : drugs) PutRecord(table, d);
  // The version is stamped only when the table reaches kVersionSlot. With fewer slots, for example
  // MakeTable({...}, 2), `withVersion` has no effect.
  if (withVersion && slots >= kVersionSlot) StampVersion(table.MutableRecord(kVersionSlot), kDatabaseVersion);
  // Restore() runs once, after every record and the version are in place, so it works on the
  // stored form PutRecord wrote.
  table.Restore();
  return table;
}

}  // namespace qv::test
