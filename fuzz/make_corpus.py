#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the seed corpus of the fuzz targets into fuzz/corpus/<target>/.

Small files in the programs' own formats, laid out by the tables of the
headers in src/core/data (read from there, so that they cannot drift apart;
--check, run as a test, says when the seeds on disk no longer match): valid
ones, so that libFuzzer starts from inputs that reach deep into the code, and
edge ones (cut records, odd numbers, odd length words). Inputs that once broke
something are kept beside them by hand, named regression-*, and the inputs a
longer fuzzing run reached, named by their SHA-1 (see docs/robustness.md);
this script leaves those alone.
"""

import math
import pathlib
import re
import struct
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"
DATA = ROOT / "src" / "core" / "data"


def constant(header, name):
    """An `inline constexpr int` of a header beside the loaders."""
    found = re.search(r"inline constexpr int %s = (\d+);" % name, (DATA / header).read_text())
    assert found, "%s: no %s" % (header, name)
    return int(found.group(1))


def drug_fields():
    """The drug record's fields as kDrugFields in DrugRecord.h lists them: (name, width, kind)."""
    rows = re.findall(r'\{Field::\w+, "(\w+)", (\d+), (\d+), FieldType::(\w+)\}', (DATA / "DrugRecord.h").read_text())
    fields, next_offset = [], 0
    for name, offset, width, kind in rows:
        assert int(offset) == next_offset, "DrugRecord.h: %s does not follow the field before it" % name
        next_offset += int(width)
        fields.append((name, int(width), kind))
    assert next_offset == constant("DrugRecord.h", "kRecordSize"), "DrugRecord.h: the fields do not fill a record"
    return fields


DRUG_FIELDS = drug_fields()
CLASS_TEXT_WIDTH = constant("ClassTable.h", "kClassTextWidth")
CLASS_TEXTS = constant("ClassTable.h", "kClassTextsPerRecord")
CLASS_LIST_TEXT = constant("ClassTable.h", "kClassListText")
SETTINGS_SLOTS = constant("SettingsStore.h", "kSettingsSlots")
SETTINGS_RECORD_SIZE = constant("SettingsStore.h", "kSettingsRecordSize")
SETTINGS_TEXT_MAX = constant("SettingsStore.h", "kSettingsTextMax")


def price_offset(n):
    digits = str(n)
    return (int(digits[0]) + int(digits[-1])) / 2


def drug_record(n, **values):
    """Record n in stored form: texts in code page 1256, the price offset added."""
    record = bytearray()
    for name, width, kind in DRUG_FIELDS:
        value = values.get(name)
        if kind == "Text":
            text = value if isinstance(value, bytes) else (value or "").encode("cp1256")
            record += text[:width].ljust(width, b" ")
        elif kind == "Float32":
            number = value or 0.0
            if name == "Price" and math.isfinite(number):
                number += price_offset(n)
            record += struct.pack("<f", number)
        elif kind == "Int16":
            record += struct.pack("<h", value or 0)
        else:
            record += bytes(width)
    return bytes(record)


def class_record(list_text_5):
    texts = [b""] * CLASS_TEXTS
    texts[CLASS_LIST_TEXT - 1] = list_text_5.encode("cp1256")
    return b"".join(t.ljust(CLASS_TEXT_WIDTH, b" ") for t in texts)


def settings_record(length, text=b""):
    return (struct.pack("<H", length) + text[:SETTINGS_TEXT_MAX]).ljust(SETTINGS_RECORD_SIZE, b"\0")


def settings_file(records):
    """Every record; `records` maps a slot to (length word, text)."""
    return b"".join(settings_record(*records.get(n, (0,))) for n in range(1, SETTINGS_SLOTS + 1))


AUGMENTIN = dict(TradeName="Augmentin 1g", GenericName="Amoxicillin+Clavulanic acid", Company="GSK",
                 CompanyNote="UK", SecondCompany="Pharco", Price=85.5, RegDetailNumber=12,
                 RegDetailText="2011", PackCount=14, InfoText="Broad spectrum penicillin.", PackUnit="tablet",
                 DosageForm="Film coated tablets", Concentration=1000, RegNo="12345", ConcUnit="mg",
                 PharmClass="Antibiotics.Penicillins.Broad spectrum")
PANADOL = dict(TradeName="Panadol", GenericName="Paracetamol", Company="GSK", Price=12.3, PackCount=24,
               PackUnit="tablet", DosageForm="Tablets", Concentration=500, ConcUnit="mg",
               PharmClass="Analgesics.Non opioid")
DROPS = dict(TradeName="Otocort", GenericName="Paracetamol", Company="Pharco", Price=7, DosageForm="Eye/ear drops",
             Concentration=0, ConcUnit="comb", PharmClass=" Analgesics . Local ")
ARABIC = dict(TradeName="\u0628\u0627\u0646\u0627\u062f\u0648\u0644", GenericName="Paracetamol",
              Company="\u0641\u0627\u0631\u0643\u0648", Price=9.25, DosageForm="Granules for oral suspension",
              PharmClass="\u0645\u0633\u0643\u0646\u0627\u062a")

SEEDS = {
    "drug_database": {
        "three-drugs": drug_record(1, **AUGMENTIN) + drug_record(2, **PANADOL) + drug_record(3, **DROPS),
        "arabic-and-same-names": drug_record(1, **ARABIC) + drug_record(2, **PANADOL) + drug_record(3, **PANADOL),
        "hostile-numbers": drug_record(1, TradeName="NaN price", Price=math.nan, Concentration=math.inf)
        + drug_record(2, TradeName="Huge price", Price=3.4028234e38, Concentration=-math.inf)
        + drug_record(3, TradeName="Tiny price", Price=1e-45, Concentration=-0.0, PackCount=-32768),
        "cut-in-a-record": drug_record(1, **AUGMENTIN) + drug_record(2, **PANADOL)[:1000],
        "blank-slots-between": drug_record(1) + drug_record(2, **PANADOL) + drug_record(3),
        "empty": b"",
    },
    "class_list": {
        "classes": b"".join(class_record(c) for c in [
            "Antibiotics.Penicillins.Broad spectrum", "Analgesics", "", " A.B.C.D ", ".Leading dot",
            "Antibiotics . Penicillins", "Trailing dot.", "..", "\u0645\u0633\u0643\u0646\u0627\u062a.x"]),
        "cut-in-a-record": class_record("Analgesics.Non opioid") + class_record("Antibiotics.Penicillins")[:450],
        "empty": b"",
    },
    "settings": {
        "skin": settings_file({20: (6, b"Quartz"), 1: (9, b"reserved\xc7")}),
        "length-words": settings_file({1: (0, b"Black"), 2: (126, b"a" * 126), 3: (127, b"a" * 126),
                                       4: (65535, b"Black"), 20: (5, b"Black")}),
        "cut-short": settings_file({20: (5, b"Black")})[: 19 * 128 + 4],
        "empty": b"",
    },
    "csv_import": {
        "drugs": b"Slot,TradeName,GenericName,Company,Price,PackCount,DosageForm,Concentration,ConcUnit,PharmClass\r\n"
        b"1,Timolmar,Timolol,Menes Therapeutics,16.12,1,Eye drops,0.5,%,Ophthalmology.Antiglaucoma\r\n"
        b"2,Erythmar,Erythromycin,Menes Therapeutics,27.95,20,Film coated tablets,500,mg,Antibiotics.Macrolides\r\n"
        b",Karin,Ibuprofen,Sekhmet,27.18,30,Tablets,400,mg,Analgesics\r\n",
        "classes": b"Slot,ListText5\r\n1,Cardiovascular.Lipid modifying agents.Fibrates\r\n"
        b"2,Endocrine.Antidiabetics.Biguanides\r\n,Nervous system\r\n",
        "quoted-fields": "\ufeffTradeName,InfoText,ListText5,Price\n"
        "\"Pana, \"\"dol\"\"\",\"two\nlines\",\" A . B \", 7.5 \n"
        "\u0628\u0627\u0646\u0627\u062f\u0648\u0644,,,\n".encode("utf-8"),
        "hostile-values": b"Slot,TradeName,Price,Concentration,PackCount,Reserved2\r\n"
        b"1,NaN,nan,inf,32768,9223372036854775808\r\n11999,Huge,1e39,-1e39,-32769,x\r\n"
        b"1,Again,12\xff,1.5.5,,\r\n12000,Version,0,0,0,0\r\n",
        "not-csv": b"TradeName\r\n\"unterminated\r\nrow\r\n",
        "ragged-rows": b"TradeName,Price,TradeName\r\na\r\nb,1,c,d\r\n",
    },
    "number": {
        "decimal": b"12.5", "spaced": b" 1 2 . 5 ", "exponent": b"2.5E-1", "huge": b"1e999",
        "tiny": b"-1e-999", "sign-only": b"-", "unit": b"7 LE", "comma": b"1,5",
        "long": b"9" * 420, "arabic-digits": "\u0661\u0662".encode("utf-8"), "empty": b"",
    },
}


def main():
    """Writes the seeds; with --check, says which seeds on disk differ from them instead."""
    check = sys.argv[1:] == ["--check"]
    stale = []
    for target, files in SEEDS.items():
        folder = CORPUS / target
        for name, content in files.items():
            path = folder / name
            if check:
                if not path.is_file() or path.read_bytes() != content:
                    stale.append(str(path.relative_to(ROOT)))
                continue
            folder.mkdir(parents=True, exist_ok=True)
            path.write_bytes(content)
    for path in stale:
        print("%s: differs from what fuzz/make_corpus.py makes from the file layouts; run it" % path)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
