#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the sample database of Qorvanta as CSV: data/sample/drugs.csv and
data/sample/classes.csv, which `qorvanta-cli import` turns into the data files.

The international names are real; every trade name, company, registration
number and price is made up here from a seeded random generator, so the output
is the same on every run. Every information sheet begins with a line saying
that the data is invented and not for clinical use, and the build imports it
with --sample, which marks the database itself as sample data. Python 3 standard library only.

Usage: scripts/make-sample-data.py [OUTPUT_DIR]   (default: data/sample)
"""

import csv
import random
import sys
from pathlib import Path

SEED = 1411
CARD_SLOT = 1664  # the drug shown on the card at start
LAST_SLOT = 11999

# Pharmacological classes as three-level dotted paths; a few have one or two
# levels, a few are Arabic. Each INN below names one of these keys.
CLASSES = {
    "aminopen": "Antibiotics.Penicillins.Aminopenicillins",
    "penbli": "Antibiotics.Penicillins.Beta-lactamase inhibitor combinations",
    "pennat": "Antibiotics.Penicillins.Natural penicillins",
    "ceph1": "Antibiotics.Cephalosporins.First generation",
    "ceph2": "Antibiotics.Cephalosporins.Second generation",
    "ceph3": "Antibiotics.Cephalosporins.Third generation",
    "macro": "Antibiotics.Macrolides.Azalides and macrolides",
    "fq": "Antibiotics.Quinolones.Fluoroquinolones",
    "amino": "Antibiotics.Aminoglycosides.Systemic aminoglycosides",
    "tetra": "Antibiotics.Tetracyclines.Tetracyclines",
    "nitro": "Antibiotics.Other antibacterials.Nitroimidazoles",
    "sulfa": "Antibiotics.Other antibacterials.Sulfonamides",
    "linco": "Antibiotics.Other antibacterials.Lincosamides",
    "glyco": "Antibiotics.Other antibacterials.Glycopeptides",
    "carba": "Antibiotics.Carbapenems",
    "azole": "Antifungals.Systemic antifungals.Triazoles",
    "topfung": "Antifungals.Topical antifungals.Imidazoles",
    "polyene": "Antifungals.Topical antifungals.Polyenes",
    "allyl": "Antifungals.Systemic antifungals.Allylamines",
    "antiviral": "Antivirals.Direct acting antivirals.Nucleoside analogues",
    "flu": "Antivirals.Direct acting antivirals.Neuraminidase inhibitors",
    "helminth": "Antiparasitics.Anthelmintics.Benzimidazoles",
    "helminth2": "Antiparasitics.Anthelmintics.Other anthelmintics",
    "scabies": "Antiparasitics.Ectoparasiticides.Pyrethroids",
    "anilide": "Analgesics.Non-opioid analgesics.Anilides",
    "salicyl": "Analgesics.Non-opioid analgesics.Salicylates",
    "nsaid": "Analgesics.NSAIDs.Acetic acid derivatives",
    "propionic": "Analgesics.NSAIDs.Propionic acid derivatives",
    "oxicam": "Analgesics.NSAIDs.Oxicams",
    "coxib": "Analgesics.NSAIDs.Coxibs",
    "fenamate": "Analgesics.NSAIDs.Fenamates",
    "opioid": "Analgesics.Opioids.Weak opioids",
    "migraine": "Analgesics.Antimigraine.Triptans",
    "acei": "Cardiovascular.Antihypertensives.ACE inhibitors",
    "arb": "Cardiovascular.Antihypertensives.Angiotensin II receptor blockers",
    "beta": "Cardiovascular.Antihypertensives.Beta blockers",
    "ccb": "Cardiovascular.Antihypertensives.Calcium channel blockers",
    "diuretic": "Cardiovascular.Diuretics.Loop and thiazide diuretics",
    "ksparing": "Cardiovascular.Diuretics.Potassium-sparing diuretics",
    "statin": "Cardiovascular.Lipid modifying agents.Statins",
    "fibrate": "Cardiovascular.Lipid modifying agents.Fibrates",
    "antiplt": "Cardiovascular.Antithrombotics.Platelet aggregation inhibitors",
    "anticoag": "Cardiovascular.Antithrombotics.Anticoagulants",
    "angina": "Cardiovascular.Cardiac therapy.Antianginals",
    "arrhythm": "Cardiovascular.Cardiac therapy.Antiarrhythmics",
    "biguanide": "Endocrine.Antidiabetics.Biguanides",
    "sulfonylurea": "Endocrine.Antidiabetics.Sulfonylureas",
    "gliptin": "Endocrine.Antidiabetics.DPP-4 inhibitors",
    "sglt2": "Endocrine.Antidiabetics.SGLT2 inhibitors",
    "otherdm": "Endocrine.Antidiabetics.Other oral antidiabetics",
    "insulin": "Endocrine.Antidiabetics.Insulins",
    "thyroid": "Endocrine.Thyroid therapy.Thyroid hormones and antithyroids",
    "cortico": "Endocrine.Corticosteroids.Systemic corticosteroids",
    "sexhorm": "Endocrine.Sex hormones.Estrogens and progestogens",
    "ppi": "Gastrointestinal.Acid disorders.Proton pump inhibitors",
    "h2": "Gastrointestinal.Acid disorders.H2 receptor antagonists",
    "antacid": "Gastrointestinal.Acid disorders.Antacids",
    "prokin": "Gastrointestinal.Motility.Prokinetics and antiemetics",
    "spasm": "Gastrointestinal.Motility.Antispasmodics",
    "laxative": "Gastrointestinal.Bowel.Laxatives",
    "antidiarr": "Gastrointestinal.Bowel.Antidiarrhoeals",
    "ibd": "Gastrointestinal.Bowel.Intestinal anti-inflammatories",
    "bronchodil": "Respiratory.Obstructive airway disease.Bronchodilators",
    "inhster": "Respiratory.Obstructive airway disease.Inhaled corticosteroids",
    "leukot": "Respiratory.Obstructive airway disease.Leukotriene antagonists",
    "mucolytic": "Respiratory.Cough and cold.Mucolytics",
    "antitussive": "Respiratory.Cough and cold.Antitussives",
    "antihist": "Respiratory.Antihistamines.Second generation",
    "antihist1": "Respiratory.Antihistamines.First generation",
    "benzo": "Nervous system.Anxiolytics.Benzodiazepines",
    "ssri": "Nervous system.Antidepressants.SSRIs",
    "tca": "Nervous system.Antidepressants.Other antidepressants",
    "antipsych": "Nervous system.Antipsychotics.Atypical antipsychotics",
    "antipsych1": "Nervous system.Antipsychotics.Typical antipsychotics",
    "epilepsy": "Nervous system.Antiepileptics.Antiepileptics",
    "neuropath": "Nervous system.Antiepileptics.Gabapentinoids",
    "dementia": "Nervous system.Psychoanaleptics.Anti-dementia and nootropics",
    "parkinson": "Nervous system.Anti-Parkinson.Dopaminergic agents",
    "vertigo": "Nervous system.Antivertigo",
    "bph": "Urology.Benign prostatic hyperplasia.Alpha blockers and 5-alpha reductase inhibitors",
    "ed": "Urology.Erectile dysfunction.PDE5 inhibitors",
    "bladder": "Urology.Urinary antispasmodics.Antimuscarinics",
    "gout": "Musculoskeletal.Antigout.Antigout preparations",
    "bone": "Musculoskeletal.Bone diseases.Bisphosphonates",
    "dmard": "Musculoskeletal.Antirheumatics.DMARDs",
    "topanti": "Dermatology.Topical anti-infectives.Antibiotics for topical use",
    "burn": "Dermatology.Topical anti-infectives.Chemotherapeutics for topical use",
    "acne": "Dermatology.Anti-acne.Retinoids and peroxides",
    "topster": "Dermatology.Topical corticosteroids.Potent corticosteroids",
    "hair": "Dermatology.Hair.Hair growth",
    "psoriasis": "Dermatology.Antipsoriatics",
    "glaucoma": "Ophthalmology.Antiglaucoma.Beta blockers and prostaglandins",
    "eyeinf": "Ophthalmology.Anti-infectives.Eye antibiotics",
    "eyeinfl": "Ophthalmology.Anti-inflammatories.Eye corticosteroids and NSAIDs",
    "eyeallergy": "Ophthalmology.Antiallergics.Eye antiallergics",
    "tears": "Ophthalmology.Other ophthalmologicals.Artificial tears",
    "ear": "Otology.Anti-infectives.Ear drops",
    "vaginal": "Gynaecology.Anti-infectives.Vaginal anti-infectives",
    "fertility": "Gynaecology.Fertility.Ovulation stimulants",
    "oncology": "Oncology.Hormone antagonists.Anti-estrogens and aromatase inhibitors",
    "antimetab": "Oncology.Antimetabolites",
    "localanaes": "Anaesthetics.Local anaesthetics.Amides",
    "fluids": "Blood.I.V. solutions.Electrolytes and carbohydrates",
    "iron": "Blood.Antianaemics.Iron and folic acid",
    "b12": "Blood.Antianaemics.Vitamin B12",
    "vitd": "مكملات غذائية.فيتامينات.فيتامين د",
    "vitb": "مكملات غذائية.فيتامينات.مجموعة فيتامين ب",
    "minerals": "مكملات غذائية.أملاح معدنية.الكالسيوم والزنك",
    "potassium": "Blood.Electrolytes.Potassium supplements",
    "antiseptic": "Antiseptics",
}

# Classes listed by the browser that no sample drug carries.
EXTRA_CLASSES = [
    "Vaccines.Viral vaccines.Influenza vaccines",
    "Vaccines.Bacterial vaccines",
    "Immunology",
    "Antidotes.Chelating agents.Iron chelators",
    "أعشاب طبية",
    "أعشاب طبية.مستحضرات الجهاز الهضمي",
]

# Presentations: (concentration, unit, dosage form, pack count, pack unit, base price).
T = "Tablets"
FCT = "Film coated tablets"
CAP = "Capsules"


def tab(conc, unit="mg", form=T, count=20, price=30.0):
    return (conc, unit, form, count, "tablets" if "ablet" in form else "units", price)


def cap(conc, unit="mg", count=20, price=35.0):
    return (conc, unit, CAP, count, "capsules", price)


def pres(conc, unit, form, count, pack_unit, price):
    return (conc, unit, form, count, pack_unit, price)


# International names with their class key, information theme and presentations.
INNS = [
    ("Amoxicillin", "aminopen", "antibiotic", [cap(250, price=14.5), cap(500, price=24.0), pres(250, "mg/5ml", "Powder for oral suspension", 1, "bottle 100 ml", 18.0), pres(125, "mg/5ml", "Oral suspension", 1, "bottle 60 ml", 11.0)]),
    ("Ampicillin", "aminopen", "antibiotic", [cap(500, price=18.0), pres(1, "g", "Vial for injection", 1, "vial", 9.5)]),
    ("Amoxicillin+Clavulanic acid", "penbli", "antibiotic", [pres(1, "g", FCT, 14, "tablets", 78.0), pres(625, "mg", FCT, 14, "tablets", 56.0), pres(457, "mg/5ml", "Powder for oral suspension", 1, "bottle 70 ml", 49.0), pres(1.2, "g", "Vial for injection", 1, "vial", 43.0)]),
    ("Ampicillin+Sulbactam", "penbli", "antibiotic", [pres(1.5, "g", "Vial for injection", 1, "vial", 36.0), pres(375, "mg", FCT, 10, "tablets", 44.0)]),
    ("Benzathine benzylpenicillin", "pennat", "antibiotic", [pres(1.2, "MIU", "Injectable suspension", 1, "vial", 12.5)]),
    ("Phenoxymethylpenicillin", "pennat", "antibiotic", [tab(250, price=8.0), pres(250, "mg/5ml", "Granules for oral suspension", 1, "bottle 100 ml", 9.5)]),
    ("Cefalexin", "ceph1", "antibiotic", [cap(250, price=15.0), cap(500, price=27.0), pres(250, "mg/5ml", "Granules for oral suspension", 1, "bottle 60 ml", 16.0)]),
    ("Cefadroxil", "ceph1", "antibiotic", [cap(500, price=29.0), pres(250, "mg/5ml", "Powder for oral suspension", 1, "bottle 60 ml", 22.0), tab(1, "g", price=42.0)]),
    ("Cefazolin", "ceph1", "antibiotic", [pres(1, "g", "Vial for injection", 1, "vial", 14.0)]),
    ("Cefuroxime", "ceph2", "antibiotic", [pres(500, "mg", FCT, 10, "tablets", 72.0), pres(250, "mg", FCT, 10, "tablets", 41.0), pres(750, "mg", "Vial for injection", 1, "vial", 26.0), pres(125, "mg/5ml", "Granules for oral suspension", 1, "bottle 50 ml", 38.0)]),
    ("Cefaclor", "ceph2", "antibiotic", [cap(500, price=46.0), pres(250, "mg/5ml", "Oral suspension", 1, "bottle 75 ml", 32.0)]),
    ("Ceftriaxone", "ceph3", "antibiotic", [pres(1, "g", "Vial for I.M./I.V. injection", 1, "vial", 24.0), pres(500, "mg", "Vial for I.M. injection", 1, "vial", 15.5), pres(250, "mg", "Vial for injection", 1, "vial", 9.0), pres(2, "g", "Vial for I.V. infusion", 1, "vial", 45.0)]),
    ("Cefixime", "ceph3", "antibiotic", [cap(400, price=52.0), pres(100, "mg/5ml", "Granules for oral suspension", 1, "bottle 60 ml", 34.0), tab(200, form=FCT, count=10, price=38.0)]),
    ("Cefotaxime", "ceph3", "antibiotic", [pres(1, "g", "Vial for injection", 1, "vial", 19.0), pres(500, "mg", "Vial for injection", 1, "vial", 11.5)]),
    ("Ceftazidime", "ceph3", "antibiotic", [pres(1, "g", "Vial for injection", 1, "vial", 48.0)]),
    ("Cefoperazone", "ceph3", "antibiotic", [pres(1, "g", "Vial for injection", 1, "vial", 37.0)]),
    ("Azithromycin", "macro", "antibiotic", [cap(250, count=6, price=33.0), tab(500, form=FCT, count=3, price=39.0), pres(200, "mg/5ml", "Powder for oral suspension", 1, "bottle 15 ml", 28.0), pres(500, "mg", "Vial for I.V. infusion", 1, "vial", 95.0)]),
    ("Clarithromycin", "macro", "antibiotic", [tab(500, form=FCT, count=14, price=84.0), tab(250, form=FCT, count=10, price=46.0), pres(125, "mg/5ml", "Granules for oral suspension", 1, "bottle 60 ml", 41.0)]),
    ("Erythromycin", "macro", "antibiotic", [tab(500, form=FCT, count=20, price=32.0), pres(200, "mg/5ml", "Oral suspension", 1, "bottle 60 ml", 14.0), pres(2, "%", "Topical gel", 1, "tube 30 g", 16.0)]),
    ("Ciprofloxacin", "fq", "antibiotic", [tab(500, form=FCT, count=10, price=31.0), tab(750, form=FCT, count=10, price=44.0), pres(200, "mg/100ml", "I.V. infusion", 1, "bottle 100 ml", 29.0), pres(0.3, "%", "Eye drops", 1, "bottle 5 ml", 12.0), pres(0.3, "%", "Ear drops", 1, "bottle 10 ml", 13.5)]),
    ("Levofloxacin", "fq", "antibiotic", [tab(500, form=FCT, count=7, price=58.0), tab(750, form=FCT, count=5, price=66.0), pres(500, "mg/100ml", "I.V. infusion", 1, "bottle 100 ml", 88.0), pres(0.5, "%", "Eye drops", 1, "bottle 5 ml", 21.0)]),
    ("Ofloxacin", "fq", "antibiotic", [tab(200, form=FCT, count=10, price=24.0), pres(0.3, "%", "Eye/ear drops", 1, "bottle 5 ml", 11.0)]),
    ("Moxifloxacin", "fq", "antibiotic", [tab(400, form=FCT, count=5, price=89.0), pres(0.5, "%", "Eye drops", 1, "bottle 5 ml", 34.0)]),
    ("Norfloxacin", "fq", "antibiotic", [tab(400, form=FCT, count=14, price=22.0)]),
    ("Gentamicin", "amino", "antibiotic", [pres(80, "mg/2ml", "Ampoules for injection", 3, "ampoules", 7.5), pres(0.3, "%", "Eye/ear drops", 1, "bottle 5 ml", 6.0), pres(0.1, "%", "Cream", 1, "tube 15 g", 5.5)]),
    ("Amikacin", "amino", "antibiotic", [pres(500, "mg/2ml", "Vial for injection", 1, "vial", 13.0), pres(100, "mg/2ml", "Vial for injection", 1, "vial", 6.5)]),
    ("Tobramycin", "eyeinf", "antibiotic", [pres(0.3, "%", "Eye drops", 1, "bottle 5 ml", 17.0), pres(0.3, "%", "Eye ointment", 1, "tube 3.5 g", 15.0)]),
    ("Doxycycline", "tetra", "antibiotic", [cap(100, count=10, price=12.0)]),
    ("Tetracycline", "tetra", "antibiotic", [cap(250, count=16, price=6.0), pres(1, "%", "Eye ointment", 1, "tube 5 g", 4.0)]),
    ("Metronidazole", "nitro", "antibiotic", [tab(500, count=20, price=11.0), tab(250, count=20, price=7.0), pres(125, "mg/5ml", "Oral suspension", 1, "bottle 120 ml", 8.5), pres(500, "mg/100ml", "I.V. infusion", 1, "bottle 100 ml", 14.0), pres(500, "mg", "Vaginal suppositories", 10, "suppositories", 16.0)]),
    ("Tinidazole", "nitro", "antibiotic", [tab(500, form=FCT, count=4, price=9.0)]),
    ("Sulfamethoxazole+Trimethoprim", "sulfa", "antibiotic", [pres(0, "comb", T, 20, "tablets", 9.0), pres(0, "comb", "Oral suspension", 1, "bottle 100 ml", 7.5)]),
    ("Clindamycin", "linco", "antibiotic", [cap(300, count=16, price=54.0), pres(600, "mg/4ml", "Ampoules for injection", 1, "ampoule", 27.0), pres(1, "%", "Topical solution", 1, "bottle 30 ml", 26.0), pres(2, "%", "Vaginal cream", 1, "tube 40 g", 35.0)]),
    ("Vancomycin", "glyco", "antibiotic", [pres(500, "mg", "Vial for I.V. infusion", 1, "vial", 64.0), pres(1, "g", "Vial for I.V. infusion", 1, "vial", 112.0)]),
    ("Meropenem", "carba", "antibiotic", [pres(1, "g", "Vial for I.V. injection", 1, "vial", 185.0), pres(500, "mg", "Vial for I.V. injection", 1, "vial", 104.0)]),
    ("Imipenem+Cilastatin", "carba", "antibiotic", [pres(0, "comb", "Vial for I.V. infusion", 1, "vial", 210.0)]),
    ("Fluconazole", "azole", "antifungal", [cap(150, count=1, price=14.0), cap(50, count=7, price=22.0), pres(2, "mg/ml", "I.V. infusion", 1, "bottle 100 ml", 78.0)]),
    ("Itraconazole", "azole", "antifungal", [cap(100, count=15, price=96.0)]),
    ("Ketoconazole", "topfung", "antifungal", [pres(2, "%", "Cream", 1, "tube 15 g", 12.0), pres(2, "%", "Shampoo", 1, "bottle 100 ml", 29.0)]),
    ("Miconazole", "topfung", "antifungal", [pres(2, "%", "Cream", 1, "tube 20 g", 9.0), pres(2, "%", "Oral gel", 1, "tube 40 g", 15.0), pres(2, "%", "Vaginal cream", 1, "tube 40 g", 17.0)]),
    ("Clotrimazole", "topfung", "antifungal", [pres(1, "%", "Cream", 1, "tube 20 g", 7.0), pres(100, "mg", "Vaginal tablets", 6, "tablets", 13.0), pres(1, "%", "Topical solution", 1, "bottle 20 ml", 8.0), pres(1, "%", "Ear drops", 1, "bottle 10 ml", 10.0)]),
    ("Nystatin", "polyene", "antifungal", [pres(100000, "IU/ml", "Oral drops", 1, "bottle 30 ml", 8.0), pres(100000, "IU", "Vaginal tablets", 14, "tablets", 12.0)]),
    ("Terbinafine", "allyl", "antifungal", [tab(250, count=14, price=68.0), pres(1, "%", "Cream", 1, "tube 15 g", 19.0)]),
    ("Aciclovir", "antiviral", "antiviral", [tab(400, count=20, price=36.0), tab(800, count=10, price=44.0), pres(5, "%", "Cream", 1, "tube 10 g", 11.0), pres(3, "%", "Eye ointment", 1, "tube 4.5 g", 18.0), pres(250, "mg", "Vial for I.V. infusion", 5, "vials", 120.0)]),
    ("Valaciclovir", "antiviral", "antiviral", [tab(500, form=FCT, count=10, price=92.0), tab(1, "g", form=FCT, count=21, price=186.0)]),
    ("Oseltamivir", "flu", "antiviral", [cap(75, count=10, price=145.0)]),
    ("Albendazole", "helminth", "anthelmintic", [tab(400, count=1, price=5.0), pres(200, "mg/5ml", "Oral suspension", 1, "bottle 20 ml", 6.0)]),
    ("Mebendazole", "helminth", "anthelmintic", [tab(100, count=6, price=4.5), pres(100, "mg/5ml", "Oral suspension", 1, "bottle 30 ml", 5.5)]),
    ("Praziquantel", "helminth2", "anthelmintic", [tab(600, form=FCT, count=4, price=13.0)]),
    ("Nitazoxanide", "helminth2", "anthelmintic", [tab(500, count=6, price=28.0), pres(100, "mg/5ml", "Granules for oral suspension", 1, "bottle 60 ml", 21.0)]),
    ("Permethrin", "scabies", "topical", [pres(5, "%", "Cream", 1, "tube 30 g", 22.0), pres(1, "%", "Scalp lotion", 1, "bottle 60 ml", 19.0)]),
    ("Paracetamol", "anilide", "analgesic", [tab(500, count=20, price=6.0), tab(1000, form=FCT, count=10, price=11.0), pres(120, "mg/5ml", "Syrup", 1, "bottle 100 ml", 7.0), pres(100, "mg/ml", "Oral drops", 1, "bottle 15 ml", 6.5), pres(125, "mg", "Suppositories", 10, "suppositories", 8.0), pres(1, "g/100ml", "I.V. infusion", 1, "bottle 100 ml", 26.0), pres(500, "mg", "Effervescent tablets", 16, "tablets", 14.0)]),
    ("Paracetamol+Caffeine", "anilide", "analgesic", [pres(0, "comb", FCT, 20, "tablets", 12.0)]),
    ("Paracetamol+Pseudoephedrine+Chlorphenamine", "anilide", "cold", [pres(0, "comb", T, 20, "tablets", 15.0), pres(0, "comb", "Syrup", 1, "bottle 100 ml", 13.0)]),
    ("Acetylsalicylic acid", "salicyl", "analgesic", [tab(75, form="Enteric coated tablets", count=30, price=6.0), tab(81, form="Chewable tablets", count=30, price=7.0), tab(500, count=20, price=4.5)]),
    ("Diclofenac sodium", "nsaid", "analgesic", [tab(50, form="Enteric coated tablets", count=20, price=13.0), tab(100, form="Prolonged release tablets", count=10, price=17.0), pres(75, "mg/3ml", "Ampoules for I.M. injection", 6, "ampoules", 15.0), pres(100, "mg", "Suppositories", 5, "suppositories", 9.0), pres(1, "%", "Emulgel", 1, "tube 50 g", 23.0)]),
    ("Diclofenac potassium", "nsaid", "analgesic", [tab(50, form="Sugar coated tablets", count=20, price=24.0), pres(0.1, "%", "Oral drops", 1, "bottle 15 ml", 16.0), pres(12.5, "mg", "Rectal suppositories", 5, "suppositories", 7.5)]),
    ("Aceclofenac", "nsaid", "analgesic", [tab(100, form=FCT, count=20, price=33.0)]),
    ("Indometacin", "nsaid", "analgesic", [cap(25, count=30, price=8.0), pres(100, "mg", "Suppositories", 6, "suppositories", 10.0)]),
    ("Ketorolac", "nsaid", "analgesic", [tab(10, form=FCT, count=10, price=16.0), pres(30, "mg/ml", "Ampoules for injection", 3, "ampoules", 18.0), pres(0.5, "%", "Eye drops", 1, "bottle 5 ml", 23.0)]),
    ("Ibuprofen", "propionic", "analgesic", [tab(400, form=FCT, count=20, price=12.0), tab(600, form=FCT, count=30, price=19.0), pres(100, "mg/5ml", "Oral suspension", 1, "bottle 100 ml", 10.0), pres(200, "mg", "Caplets", 24, "caplets", 14.0)]),
    ("Naproxen", "propionic", "analgesic", [tab(500, count=20, price=21.0), tab(250, count=20, price=13.0)]),
    ("Ketoprofen", "propionic", "analgesic", [cap(50, count=20, price=15.0), pres(100, "mg/2ml", "Ampoules for injection", 6, "ampoules", 21.0), pres(2.5, "%", "Gel", 1, "tube 50 g", 19.0)]),
    ("Meloxicam", "oxicam", "analgesic", [tab(7.5, count=10, price=14.0), tab(15, count=10, price=22.0), pres(15, "mg/1.5ml", "Ampoules for I.M. injection", 3, "ampoules", 19.0)]),
    ("Piroxicam", "oxicam", "analgesic", [cap(20, count=10, price=9.0), pres(20, "mg", "Suppositories", 6, "suppositories", 11.0)]),
    ("Lornoxicam", "oxicam", "analgesic", [tab(8, form=FCT, count=10, price=31.0), pres(8, "mg", "Vial for injection", 1, "vial", 17.0)]),
    ("Celecoxib", "coxib", "analgesic", [cap(200, count=10, price=38.0), cap(100, count=20, price=41.0)]),
    ("Etoricoxib", "coxib", "analgesic", [tab(90, form=FCT, count=7, price=47.0), tab(120, form=FCT, count=7, price=56.0)]),
    ("Mefenamic acid", "fenamate", "analgesic", [cap(250, count=20, price=8.5), tab(500, form=FCT, count=20, price=12.0)]),
    ("Tramadol", "opioid", "analgesic", [cap(50, count=10, price=15.0), pres(100, "mg/2ml", "Ampoules for injection", 5, "ampoules", 19.0)]),
    ("Nalbuphine", "opioid", "analgesic", [pres(20, "mg/ml", "Ampoules for injection", 5, "ampoules", 42.0)]),
    ("Sumatriptan", "migraine", "analgesic", [tab(50, form=FCT, count=6, price=55.0)]),
    ("Captopril", "acei", "cardio", [tab(25, count=20, price=7.0), tab(50, count=20, price=11.0)]),
    ("Enalapril", "acei", "cardio", [tab(10, count=20, price=9.0), tab(20, count=20, price=14.0)]),
    ("Lisinopril", "acei", "cardio", [tab(10, count=14, price=17.0), tab(20, count=14, price=24.0)]),
    ("Ramipril", "acei", "cardio", [tab(5, count=20, price=32.0), tab(10, count=20, price=45.0), cap(2.5, count=20, price=22.0)]),
    ("Perindopril", "acei", "cardio", [tab(5, count=30, price=48.0), tab(10, count=30, price=66.0)]),
    ("Losartan", "arb", "cardio", [tab(50, form=FCT, count=30, price=39.0), tab(100, form=FCT, count=30, price=58.0)]),
    ("Losartan+Hydrochlorothiazide", "arb", "cardio", [pres(0, "comb", FCT, 30, "tablets", 52.0)]),
    ("Valsartan", "arb", "cardio", [tab(80, form=FCT, count=28, price=61.0), tab(160, form=FCT, count=28, price=88.0)]),
    ("Valsartan+Amlodipine", "arb", "cardio", [pres(0, "comb", FCT, 28, "tablets", 96.0)]),
    ("Candesartan", "arb", "cardio", [tab(8, count=28, price=57.0), tab(16, count=28, price=79.0)]),
    ("Irbesartan", "arb", "cardio", [tab(150, count=28, price=54.0), tab(300, count=28, price=77.0)]),
    ("Telmisartan", "arb", "cardio", [tab(40, count=30, price=63.0), tab(80, count=30, price=84.0)]),
    ("Olmesartan", "arb", "cardio", [tab(20, form=FCT, count=28, price=72.0), tab(40, form=FCT, count=28, price=98.0)]),
    ("Atenolol", "beta", "cardio", [tab(50, count=28, price=8.0), tab(100, count=28, price=12.0)]),
    ("Bisoprolol", "beta", "cardio", [tab(5, form=FCT, count=30, price=29.0), tab(10, form=FCT, count=30, price=42.0), tab(2.5, form=FCT, count=30, price=21.0)]),
    ("Metoprolol", "beta", "cardio", [tab(50, count=30, price=16.0), tab(100, form="Prolonged release tablets", count=30, price=34.0)]),
    ("Propranolol", "beta", "cardio", [tab(10, count=50, price=5.0), tab(40, count=50, price=9.0)]),
    ("Carvedilol", "beta", "cardio", [tab(6.25, count=30, price=18.0), tab(25, count=30, price=33.0)]),
    ("Nebivolol", "beta", "cardio", [tab(5, count=28, price=52.0)]),
    ("Amlodipine", "ccb", "cardio", [tab(5, count=30, price=14.0), tab(10, count=30, price=21.0)]),
    ("Nifedipine", "ccb", "cardio", [cap(10, count=20, price=7.0), tab(30, form="Prolonged release tablets", count=20, price=28.0)]),
    ("Diltiazem", "ccb", "cardio", [tab(60, count=30, price=15.0), cap(120, count=20, price=36.0)]),
    ("Verapamil", "ccb", "cardio", [tab(80, form=FCT, count=30, price=10.0), tab(240, form="Prolonged release tablets", count=20, price=31.0)]),
    ("Furosemide", "diuretic", "cardio", [tab(40, count=20, price=4.0), pres(20, "mg/2ml", "Ampoules for injection", 5, "ampoules", 6.0)]),
    ("Hydrochlorothiazide", "diuretic", "cardio", [tab(25, count=20, price=5.0)]),
    ("Indapamide", "diuretic", "cardio", [tab(1.5, form="Prolonged release tablets", count=30, price=27.0), tab(2.5, form=FCT, count=30, price=19.0)]),
    ("Torasemide", "diuretic", "cardio", [tab(10, count=20, price=24.0)]),
    ("Spironolactone", "ksparing", "cardio", [tab(25, count=20, price=13.0), tab(100, form=FCT, count=10, price=26.0)]),
    ("Atorvastatin", "statin", "cardio", [tab(10, form=FCT, count=30, price=36.0), tab(20, form=FCT, count=30, price=54.0), tab(40, form=FCT, count=30, price=79.0), tab(80, form=FCT, count=30, price=104.0)]),
    ("Rosuvastatin", "statin", "cardio", [tab(5, form=FCT, count=28, price=42.0), tab(10, form=FCT, count=28, price=63.0), tab(20, form=FCT, count=28, price=91.0)]),
    ("Simvastatin", "statin", "cardio", [tab(20, form=FCT, count=28, price=25.0), tab(40, form=FCT, count=28, price=38.0)]),
    ("Fenofibrate", "fibrate", "cardio", [cap(200, count=30, price=44.0), tab(145, count=30, price=58.0)]),
    ("Clopidogrel", "antiplt", "cardio", [tab(75, form=FCT, count=28, price=67.0)]),
    ("Warfarin", "anticoag", "cardio", [tab(5, count=28, price=11.0), tab(1, count=28, price=8.0)]),
    ("Enoxaparin", "anticoag", "cardio", [pres(40, "mg/0.4ml", "Prefilled syringe for injection", 2, "syringes", 92.0), pres(60, "mg/0.6ml", "Prefilled syringe for injection", 2, "syringes", 126.0), pres(80, "mg/0.8ml", "Prefilled syringe for injection", 2, "syringes", 158.0)]),
    ("Heparin sodium", "anticoag", "cardio", [pres(5000, "IU/ml", "Vial for injection", 1, "vial 5 ml", 34.0), pres(1000, "IU/g", "Gel", 1, "tube 40 g", 18.0)]),
    ("Rivaroxaban", "anticoag", "cardio", [tab(20, form=FCT, count=28, price=365.0), tab(10, form=FCT, count=10, price=149.0)]),
    ("Isosorbide mononitrate", "angina", "cardio", [tab(20, count=30, price=12.0), tab(60, form="Prolonged release tablets", count=20, price=29.0)]),
    ("Trimetazidine", "angina", "cardio", [tab(35, form="Modified release tablets", count=60, price=64.0)]),
    ("Ivabradine", "angina", "cardio", [tab(5, form=FCT, count=56, price=142.0), tab(7.5, form=FCT, count=56, price=178.0)]),
    ("Digoxin", "arrhythm", "cardio", [tab(0.25, count=30, price=6.0), pres(0.05, "mg/ml", "Oral drops", 1, "bottle 60 ml", 9.0)]),
    ("Amiodarone", "arrhythm", "cardio", [tab(200, count=30, price=27.0), pres(150, "mg/3ml", "Ampoules for I.V. injection", 6, "ampoules", 46.0)]),
    ("Metformin", "biguanide", "diabetes", [tab(500, form=FCT, count=50, price=11.0), tab(850, form=FCT, count=30, price=13.0), tab(1000, form="Extended release tablets", count=30, price=29.0)]),
    ("Gliclazide", "sulfonylurea", "diabetes", [tab(80, count=20, price=14.0), tab(30, form="Modified release tablets", count=30, price=33.0), tab(60, form="Modified release tablets", count=30, price=51.0)]),
    ("Glimepiride", "sulfonylurea", "diabetes", [tab(1, count=30, price=18.0), tab(2, count=30, price=27.0), tab(3, count=30, price=36.0), tab(4, count=30, price=44.0)]),
    ("Sitagliptin", "gliptin", "diabetes", [tab(100, form=FCT, count=28, price=214.0), tab(50, form=FCT, count=28, price=156.0)]),
    ("Sitagliptin+Metformin", "gliptin", "diabetes", [pres(0, "comb", FCT, 56, "tablets", 238.0)]),
    ("Vildagliptin", "gliptin", "diabetes", [tab(50, count=28, price=126.0)]),
    ("Empagliflozin", "sglt2", "diabetes", [tab(10, form=FCT, count=30, price=318.0), tab(25, form=FCT, count=30, price=352.0)]),
    ("Dapagliflozin", "sglt2", "diabetes", [tab(10, form=FCT, count=28, price=296.0)]),
    ("Pioglitazone", "otherdm", "diabetes", [tab(15, count=30, price=39.0), tab(30, count=30, price=58.0)]),
    ("Repaglinide", "otherdm", "diabetes", [tab(1, count=30, price=34.0), tab(2, count=30, price=49.0)]),
    ("Acarbose", "otherdm", "diabetes", [tab(50, count=30, price=42.0), tab(100, count=30, price=61.0)]),
    ("Insulin glargine", "insulin", "diabetes", [pres(100, "IU/ml", "Prefilled pen for injection", 5, "pens 3 ml", 690.0), pres(100, "IU/ml", "Vial for injection", 1, "vial 10 ml", 412.0)]),
    ("Insulin human", "insulin", "diabetes", [pres(100, "IU/ml", "Vial for injection", 1, "vial 10 ml", 63.0), pres(100, "IU/ml", "Injectable suspension", 1, "vial 10 ml", 63.0)]),
    ("Levothyroxine", "thyroid", "hormone", [tab(50, "mcg", count=50, price=13.0), tab(100, "mcg", count=50, price=16.0), tab(25, "mcg", count=50, price=11.0)]),
    ("Carbimazole", "thyroid", "hormone", [tab(5, count=100, price=17.0)]),
    ("Prednisolone", "cortico", "steroid", [tab(5, count=20, price=5.0), pres(15, "mg/5ml", "Syrup", 1, "bottle 100 ml", 17.0), pres(1, "%", "Ophthalmic suspension", 1, "bottle 5 ml", 22.0)]),
    ("Dexamethasone", "cortico", "steroid", [tab(0.5, count=20, price=4.0), pres(8, "mg/2ml", "Ampoules for injection", 3, "ampoules", 9.0), pres(0.1, "%", "Eye drops", 1, "bottle 5 ml", 7.0)]),
    ("Hydrocortisone", "cortico", "steroid", [pres(100, "mg", "Vial for injection", 1, "vial", 21.0), pres(1, "%", "Cream", 1, "tube 15 g", 7.0)]),
    ("Methylprednisolone", "cortico", "steroid", [tab(4, count=20, price=22.0), tab(16, count=20, price=54.0), pres(500, "mg", "Vial for I.V. infusion", 1, "vial", 118.0), pres(40, "mg/ml", "Injectable suspension", 1, "vial", 36.0)]),
    ("Betamethasone", "cortico", "steroid", [pres(0, "comb", "Injectable suspension", 1, "ampoule", 24.0), pres(0.1, "%", "Cream", 1, "tube 15 g", 8.0), pres(0.1, "%", "Scalp lotion", 1, "bottle 30 ml", 21.0)]),
    ("Estradiol", "sexhorm", "hormone", [tab(2, form=FCT, count=28, price=46.0), pres(0.06, "%", "Gel", 1, "tube 80 g", 88.0)]),
    ("Progesterone", "sexhorm", "hormone", [cap(200, count=15, price=96.0), pres(100, "mg", "Vaginal suppositories", 15, "suppositories", 77.0), pres(100, "mg/ml", "Ampoules for I.M. injection", 3, "ampoules", 54.0)]),
    ("Medroxyprogesterone", "sexhorm", "hormone", [tab(10, count=30, price=24.0), pres(150, "mg/ml", "Injectable suspension", 1, "vial", 31.0)]),
    ("Norethisterone", "sexhorm", "hormone", [tab(5, count=30, price=13.0)]),
    ("Omeprazole", "ppi", "gastro", [cap(20, count=14, price=21.0), cap(40, count=14, price=34.0), pres(40, "mg", "Vial for I.V. injection", 1, "vial", 44.0)]),
    ("Esomeprazole", "ppi", "gastro", [tab(20, form="Enteric coated tablets", count=14, price=52.0), tab(40, form="Enteric coated tablets", count=14, price=78.0), pres(10, "mg", "Granules for oral suspension", 28, "sachets", 96.0), pres(40, "mg", "Vial for I.V. infusion", 1, "vial", 86.0)]),
    ("Pantoprazole", "ppi", "gastro", [tab(40, form="Enteric coated tablets", count=14, price=44.0), tab(20, form="Enteric coated tablets", count=14, price=29.0), pres(40, "mg", "Vial for I.V. injection", 1, "vial", 52.0)]),
    ("Lansoprazole", "ppi", "gastro", [cap(30, count=14, price=36.0), tab(15, form="Orodispersible tablets", count=14, price=31.0)]),
    ("Rabeprazole", "ppi", "gastro", [tab(20, form="Enteric coated tablets", count=14, price=49.0)]),
    ("Famotidine", "h2", "gastro", [tab(40, form=FCT, count=20, price=18.0), tab(20, form=FCT, count=20, price=12.0)]),
    ("Ranitidine", "h2", "gastro", [tab(150, form=FCT, count=20, price=9.0), pres(50, "mg/2ml", "Ampoules for injection", 5, "ampoules", 10.0)]),
    ("Aluminium hydroxide+Magnesium hydroxide", "antacid", "gastro", [pres(0, "comb", "Oral suspension", 1, "bottle 180 ml", 12.0), pres(0, "comb", "Chewable tablets", 40, "tablets", 14.0)]),
    ("Domperidone", "prokin", "gastro", [tab(10, count=30, price=12.0), pres(5, "mg/5ml", "Oral suspension", 1, "bottle 100 ml", 10.0), pres(30, "mg", "Suppositories", 6, "suppositories", 9.0)]),
    ("Metoclopramide", "prokin", "gastro", [tab(10, count=20, price=4.0), pres(10, "mg/2ml", "Ampoules for injection", 6, "ampoules", 6.0), pres(4, "mg/ml", "Oral drops", 1, "bottle 15 ml", 5.5)]),
    ("Ondansetron", "prokin", "gastro", [tab(8, form=FCT, count=10, price=56.0), pres(8, "mg/4ml", "Ampoules for injection", 5, "ampoules", 64.0), pres(4, "mg/5ml", "Syrup", 1, "bottle 50 ml", 37.0)]),
    ("Itopride", "prokin", "gastro", [tab(50, form=FCT, count=30, price=43.0)]),
    ("Mebeverine", "spasm", "gastro", [tab(135, form=FCT, count=30, price=27.0), cap(200, count=30, price=46.0)]),
    ("Hyoscine butylbromide", "spasm", "gastro", [tab(10, form="Sugar coated tablets", count=20, price=11.0), pres(20, "mg/ml", "Ampoules for injection", 6, "ampoules", 14.0), pres(10, "mg", "Suppositories", 6, "suppositories", 8.0)]),
    ("Trimebutine", "spasm", "gastro", [tab(100, count=30, price=19.0), pres(24, "mg/5ml", "Granules for oral suspension", 1, "bottle 250 ml", 23.0)]),
    ("Simeticone", "spasm", "gastro", [pres(40, "mg/ml", "Oral drops", 1, "bottle 30 ml", 13.0), tab(80, form="Chewable tablets", count=30, price=16.0)]),
    ("Lactulose", "laxative", "gastro", [pres(3.35, "g/5ml", "Syrup", 1, "bottle 200 ml", 19.0)]),
    ("Bisacodyl", "laxative", "gastro", [tab(5, form="Enteric coated tablets", count=20, price=6.0), pres(10, "mg", "Suppositories", 6, "suppositories", 7.0)]),
    ("Glycerol", "laxative", "gastro", [pres(2.1, "g", "Rectal suppositories", 10, "suppositories", 5.0), pres(1.4, "g", "Suppositories", 10, "suppositories", 4.5)]),
    ("Loperamide", "antidiarr", "gastro", [cap(2, count=6, price=5.0)]),
    ("Mesalazine", "ibd", "gastro", [tab(500, form="Gastro-resistant tablets", count=50, price=96.0), pres(1, "g", "Rectal suppositories", 15, "suppositories", 124.0), pres(1, "g", "Granules for syrup", 50, "sachets", 182.0)]),
    ("Salbutamol", "bronchodil", "respiratory", [pres(100, "mcg/dose", "Inhaler", 1, "inhaler 200 doses", 24.0), pres(2, "mg/5ml", "Syrup", 1, "bottle 120 ml", 6.0), tab(4, count=20, price=5.0), pres(5, "mg/ml", "Nebuliser solution", 1, "bottle 20 ml", 17.0)]),
    ("Ipratropium bromide", "bronchodil", "respiratory", [pres(20, "mcg/dose", "Inhaler", 1, "inhaler 200 doses", 41.0), pres(0.025, "%", "Nebuliser solution", 1, "bottle 20 ml", 22.0)]),
    ("Theophylline", "bronchodil", "respiratory", [cap(300, count=20, price=18.0), pres(100, "mg/15ml", "Syrup", 1, "bottle 100 ml", 8.0)]),
    ("Budesonide", "inhster", "respiratory", [pres(0.5, "mg/2ml", "Nebuliser suspension", 20, "ampoules", 132.0), pres(64, "mcg/dose", "Nasal spray", 1, "bottle 120 doses", 58.0)]),
    ("Fluticasone", "inhster", "respiratory", [pres(50, "mcg/dose", "Nasal spray", 1, "bottle 120 doses", 62.0), pres(125, "mcg/dose", "Inhaler", 1, "inhaler 120 doses", 88.0)]),
    ("Montelukast", "leukot", "respiratory", [tab(10, form=FCT, count=14, price=48.0), tab(5, form="Chewable tablets", count=14, price=39.0), pres(4, "mg", "Granules", 14, "sachets", 44.0)]),
    ("Ambroxol", "mucolytic", "respiratory", [pres(15, "mg/5ml", "Syrup", 1, "bottle 120 ml", 9.0), tab(30, count=20, price=8.0), pres(7.5, "mg/ml", "Oral drops", 1, "bottle 20 ml", 11.0)]),
    ("Bromhexine", "mucolytic", "respiratory", [pres(4, "mg/5ml", "Syrup", 1, "bottle 125 ml", 6.5), tab(8, count=20, price=5.0)]),
    ("Acetylcysteine", "mucolytic", "respiratory", [pres(200, "mg", "Effervescent granules", 20, "sachets", 23.0), pres(600, "mg", "Effervescent tablets", 10, "tablets", 34.0), pres(300, "mg/3ml", "Ampoules for injection", 5, "ampoules", 39.0)]),
    ("Carbocisteine", "mucolytic", "respiratory", [pres(250, "mg/5ml", "Syrup", 1, "bottle 125 ml", 10.0), cap(375, count=30, price=19.0)]),
    ("Guaifenesin", "mucolytic", "respiratory", [pres(100, "mg/5ml", "Syrup", 1, "bottle 120 ml", 7.0)]),
    ("Dextromethorphan", "antitussive", "respiratory", [pres(15, "mg/5ml", "Syrup", 1, "bottle 120 ml", 9.0)]),
    ("Loratadine", "antihist", "allergy", [tab(10, count=10, price=12.0), pres(5, "mg/5ml", "Syrup", 1, "bottle 100 ml", 11.0)]),
    ("Desloratadine", "antihist", "allergy", [tab(5, form=FCT, count=10, price=26.0), pres(2.5, "mg/5ml", "Syrup", 1, "bottle 100 ml", 24.0)]),
    ("Cetirizine", "antihist", "allergy", [tab(10, form=FCT, count=10, price=9.0), pres(5, "mg/5ml", "Syrup", 1, "bottle 100 ml", 8.0), pres(10, "mg/ml", "Oral drops", 1, "bottle 20 ml", 9.5)]),
    ("Levocetirizine", "antihist", "allergy", [tab(5, form=FCT, count=20, price=28.0)]),
    ("Fexofenadine", "antihist", "allergy", [tab(120, form=FCT, count=10, price=31.0), tab(180, form=FCT, count=10, price=42.0), pres(30, "mg/5ml", "Oral suspension", 1, "bottle 100 ml", 29.0)]),
    ("Chlorphenamine", "antihist1", "allergy", [tab(4, count=20, price=3.0), pres(2, "mg/5ml", "Syrup", 1, "bottle 100 ml", 4.0), pres(10, "mg/ml", "Ampoules for injection", 5, "ampoules", 7.5)]),
    ("Ketotifen", "antihist1", "allergy", [tab(1, count=30, price=9.0), pres(1, "mg/5ml", "Syrup", 1, "bottle 100 ml", 8.0), pres(0.025, "%", "Eye drops", 1, "bottle 5 ml", 19.0)]),
    ("Diphenhydramine", "antihist1", "allergy", [pres(12.5, "mg/5ml", "Syrup", 1, "bottle 120 ml", 6.0)]),
    ("Diazepam", "benzo", "cns", [tab(5, count=20, price=4.0), pres(10, "mg/2ml", "Ampoules for injection", 5, "ampoules", 8.0), pres(5, "mg", "Rectal solution", 5, "tubes", 22.0)]),
    ("Alprazolam", "benzo", "cns", [tab(0.25, count=30, price=9.0), tab(0.5, count=30, price=13.0)]),
    ("Clonazepam", "benzo", "cns", [tab(0.5, count=30, price=11.0), tab(2, count=30, price=19.0)]),
    ("Sertraline", "ssri", "cns", [tab(50, form=FCT, count=20, price=36.0), tab(100, form=FCT, count=20, price=58.0)]),
    ("Fluoxetine", "ssri", "cns", [cap(20, count=20, price=24.0)]),
    ("Paroxetine", "ssri", "cns", [tab(20, form=FCT, count=20, price=42.0), tab(30, form=FCT, count=20, price=55.0)]),
    ("Escitalopram", "ssri", "cns", [tab(10, form=FCT, count=28, price=52.0), tab(20, form=FCT, count=28, price=79.0)]),
    ("Citalopram", "ssri", "cns", [tab(20, form=FCT, count=28, price=34.0)]),
    ("Amitriptyline", "tca", "cns", [tab(25, form=FCT, count=20, price=5.0)]),
    ("Venlafaxine", "tca", "cns", [cap(75, count=20, price=48.0), cap(150, count=20, price=82.0)]),
    ("Mirtazapine", "tca", "cns", [tab(30, form=FCT, count=20, price=57.0)]),
    ("Olanzapine", "antipsych", "cns", [tab(10, form=FCT, count=28, price=74.0), tab(5, form=FCT, count=28, price=46.0)]),
    ("Risperidone", "antipsych", "cns", [tab(2, form=FCT, count=20, price=29.0), tab(4, form=FCT, count=20, price=47.0), pres(1, "mg/ml", "Oral solution", 1, "bottle 30 ml", 38.0)]),
    ("Quetiapine", "antipsych", "cns", [tab(100, form=FCT, count=30, price=62.0), tab(200, form=FCT, count=30, price=96.0), tab(300, form="Extended release tablets", count=30, price=142.0)]),
    ("Aripiprazole", "antipsych", "cns", [tab(10, count=30, price=98.0), tab(15, count=30, price=131.0)]),
    ("Haloperidol", "antipsych1", "cns", [tab(5, count=20, price=6.0), pres(5, "mg/ml", "Ampoules for injection", 5, "ampoules", 9.0), pres(2, "mg/ml", "Oral drops", 1, "bottle 15 ml", 7.0)]),
    ("Carbamazepine", "epilepsy", "cns", [tab(200, count=50, price=14.0), tab(400, form="Controlled release tablets", count=30, price=27.0), pres(100, "mg/5ml", "Syrup", 1, "bottle 100 ml", 11.0)]),
    ("Valproic acid", "epilepsy", "cns", [tab(500, form="Enteric coated tablets", count=30, price=31.0), pres(200, "mg/5ml", "Syrup", 1, "bottle 150 ml", 17.0), tab(500, form="Prolonged release tablets", count=30, price=39.0)]),
    ("Lamotrigine", "epilepsy", "cns", [tab(25, count=30, price=29.0), tab(100, count=30, price=64.0)]),
    ("Levetiracetam", "epilepsy", "cns", [tab(500, form=FCT, count=30, price=87.0), tab(1000, form=FCT, count=30, price=149.0), pres(100, "mg/ml", "Oral solution", 1, "bottle 150 ml", 96.0)]),
    ("Topiramate", "epilepsy", "cns", [tab(25, form=FCT, count=30, price=38.0), tab(100, form=FCT, count=30, price=86.0)]),
    ("Phenytoin", "epilepsy", "cns", [cap(100, count=30, price=12.0), pres(250, "mg/5ml", "Ampoules for I.V. injection", 5, "ampoules", 24.0)]),
    ("Gabapentin", "neuropath", "cns", [cap(300, count=30, price=48.0), cap(400, count=30, price=59.0)]),
    ("Pregabalin", "neuropath", "cns", [cap(75, count=14, price=44.0), cap(150, count=14, price=71.0)]),
    ("Donepezil", "dementia", "cns", [tab(5, form=FCT, count=28, price=84.0), tab(10, form=FCT, count=28, price=128.0)]),
    ("Piracetam", "dementia", "cns", [tab(800, form=FCT, count=30, price=22.0), pres(1, "g/5ml", "Ampoules for injection", 6, "ampoules", 26.0), pres(20, "%", "Oral solution", 1, "bottle 125 ml", 19.0)]),
    ("Levodopa+Carbidopa", "parkinson", "cns", [pres(0, "comb", T, 30, "tablets", 42.0)]),
    ("Betahistine", "vertigo", "cns", [tab(16, count=30, price=27.0), tab(24, count=20, price=33.0), tab(8, count=30, price=18.0)]),
    ("Tamsulosin", "bph", "uro", [cap(0.4, count=30, price=54.0)]),
    ("Alfuzosin", "bph", "uro", [tab(10, form="Prolonged release tablets", count=30, price=67.0)]),
    ("Finasteride", "bph", "uro", [tab(5, form=FCT, count=30, price=72.0)]),
    ("Sildenafil", "ed", "uro", [tab(50, form=FCT, count=4, price=38.0), tab(100, form=FCT, count=4, price=56.0)]),
    ("Tadalafil", "ed", "uro", [tab(20, form=FCT, count=4, price=64.0), tab(5, form=FCT, count=28, price=142.0)]),
    ("Solifenacin", "bladder", "uro", [tab(5, form=FCT, count=30, price=118.0), tab(10, form=FCT, count=30, price=164.0)]),
    ("Oxybutynin", "bladder", "uro", [tab(5, count=30, price=21.0)]),
    ("Allopurinol", "gout", "musculo", [tab(100, count=30, price=7.0), tab(300, count=30, price=14.0)]),
    ("Febuxostat", "gout", "musculo", [tab(80, form=FCT, count=30, price=96.0), tab(120, form=FCT, count=30, price=124.0)]),
    ("Colchicine", "gout", "musculo", [tab(0.5, count=20, price=9.0)]),
    ("Alendronic acid", "bone", "musculo", [tab(70, count=4, price=48.0)]),
    ("Methotrexate", "dmard", "musculo", [tab(2.5, count=50, price=26.0), pres(50, "mg/2ml", "Vial for injection", 1, "vial", 41.0)]),
    ("Hydroxychloroquine", "dmard", "musculo", [tab(200, form=FCT, count=30, price=39.0)]),
    ("Fusidic acid", "topanti", "topical", [pres(2, "%", "Cream", 1, "tube 15 g", 18.0), pres(2, "%", "Ointment", 1, "tube 15 g", 18.0), pres(1, "%", "Eye drops", 1, "tube 5 g", 24.0)]),
    ("Mupirocin", "topanti", "topical", [pres(2, "%", "Ointment", 1, "tube 15 g", 27.0)]),
    ("Silver sulfadiazine", "burn", "topical", [pres(1, "%", "Cream", 1, "jar 50 g", 14.0)]),
    ("Tretinoin", "acne", "topical", [pres(0.05, "%", "Cream", 1, "tube 30 g", 22.0)]),
    ("Adapalene", "acne", "topical", [pres(0.1, "%", "Gel", 1, "tube 30 g", 38.0)]),
    ("Benzoyl peroxide", "acne", "topical", [pres(5, "%", "Gel", 1, "tube 40 g", 21.0), pres(5, "%", "Topical wash", 1, "bottle 150 ml", 34.0)]),
    ("Clobetasol propionate", "topster", "topical", [pres(0.05, "%", "Cream", 1, "tube 25 g", 17.0), pres(0.05, "%", "Scalp lotion", 1, "bottle 30 ml", 28.0)]),
    ("Mometasone furoate", "topster", "topical", [pres(0.1, "%", "Cream", 1, "tube 15 g", 24.0), pres(0.1, "%", "Scalp lotion", 1, "bottle 30 ml", 36.0), pres(50, "mcg/dose", "Nasal spray", 1, "bottle 140 doses", 79.0)]),
    ("Minoxidil", "hair", "topical", [pres(5, "%", "Scalp lotion", 1, "bottle 60 ml", 64.0), pres(2, "%", "Topical solution", 1, "bottle 60 ml", 48.0)]),
    ("Calcipotriol", "psoriasis", "topical", [pres(0.005, "%", "Ointment", 1, "tube 30 g", 86.0), pres(0.005, "%", "Scalp solution", 1, "bottle 30 ml", 92.0)]),
    ("Timolol", "glaucoma", "eye", [pres(0.5, "%", "Eye drops", 1, "bottle 5 ml", 14.0), pres(0.25, "%", "Eye drops", 1, "bottle 5 ml", 12.0)]),
    ("Latanoprost", "glaucoma", "eye", [pres(0.005, "%", "Eye drops", 1, "bottle 2.5 ml", 96.0)]),
    ("Dorzolamide", "glaucoma", "eye", [pres(2, "%", "Eye drops", 1, "bottle 5 ml", 58.0)]),
    ("Brimonidine", "glaucoma", "eye", [pres(0.2, "%", "Eye drops", 1, "bottle 5 ml", 47.0)]),
    ("Chloramphenicol", "eyeinf", "eye", [pres(0.5, "%", "Eye drops", 1, "bottle 10 ml", 5.0), pres(1, "%", "Eye ointment", 1, "tube 5 g", 4.5), pres(5, "%", "Ear drops", 1, "bottle 10 ml", 6.0)]),
    ("Fluorometholone", "eyeinfl", "eye", [pres(0.1, "%", "Ophthalmic suspension", 1, "bottle 5 ml", 21.0)]),
    ("Nepafenac", "eyeinfl", "eye", [pres(0.1, "%", "Ophthalmic suspension", 1, "bottle 5 ml", 74.0)]),
    ("Olopatadine", "eyeallergy", "eye", [pres(0.1, "%", "Eye drops", 1, "bottle 5 ml", 53.0)]),
    ("Hypromellose", "tears", "eye", [pres(0.3, "%", "Eye drops", 1, "bottle 15 ml", 16.0)]),
    ("Carboxymethylcellulose", "tears", "eye", [pres(0.5, "%", "Eye drops", 1, "bottle 15 ml", 29.0)]),
    ("Ciprofloxacin+Dexamethasone", "ear", "ear", [pres(0, "comb", "Ear drops", 1, "bottle 5 ml", 32.0)]),
    ("Polymyxin B+Neomycin+Hydrocortisone", "ear", "ear", [pres(0, "comb", "Ear drops", 1, "bottle 10 ml", 18.0), pres(0, "comb", "Eye/ear drops", 1, "bottle 5 ml", 16.0)]),
    ("Lidocaine+Phenazone", "ear", "ear", [pres(0, "comb", "Ear drops", 1, "bottle 15 ml", 21.0)]),
    ("Metronidazole+Miconazole", "vaginal", "vaginal", [pres(0, "comb", "Vaginal suppositories", 7, "suppositories", 36.0)]),
    ("Clotrimazole+Metronidazole", "vaginal", "vaginal", [pres(0, "comb", "Vaginal tablets", 7, "tablets", 29.0)]),
    ("Fenticonazole", "vaginal", "vaginal", [pres(600, "mg", "Vaginal capsules", 1, "capsule", 42.0), pres(2, "%", "Vaginal cream", 1, "tube 30 g", 38.0)]),
    ("Clomifene", "fertility", "hormone", [tab(50, count=10, price=34.0)]),
    ("Tamoxifen", "oncology", "onco", [tab(20, count=30, price=56.0), tab(10, count=30, price=32.0)]),
    ("Letrozole", "oncology", "onco", [tab(2.5, form=FCT, count=30, price=186.0)]),
    ("Anastrozole", "oncology", "onco", [tab(1, form=FCT, count=28, price=214.0)]),
    ("Capecitabine", "antimetab", "onco", [tab(500, form=FCT, count=120, price=1240.0)]),
    ("Lidocaine", "localanaes", "anaesthetic", [pres(2, "%", "Vial for injection", 1, "vial 50 ml", 9.0), pres(2, "%", "Gel", 1, "tube 30 g", 12.0), pres(10, "%", "Topical spray", 1, "bottle 50 ml", 48.0)]),
    ("Sodium chloride", "fluids", "fluid", [pres(0.9, "%", "I.V. infusion", 1, "bottle 500 ml", 6.5), pres(0.9, "%", "I.V. infusion", 1, "bottle 1000 ml", 9.0), pres(0.9, "%", "Nasal drops", 1, "bottle 15 ml", 4.0)]),
    ("Glucose", "fluids", "fluid", [pres(5, "%", "I.V. infusion", 1, "bottle 500 ml", 6.5), pres(10, "%", "I.V. infusion", 1, "bottle 500 ml", 7.5)]),
    ("Ringer lactate", "fluids", "fluid", [pres(0, "comb", "I.V. infusion", 1, "bottle 500 ml", 8.0)]),
    ("Potassium chloride", "potassium", "fluid", [pres(15, "%", "Ampoules for infusion", 10, "ampoules", 12.0), pres(600, "mg", "Prolonged release tablets", 30, "tablets", 16.0)]),
    ("Ferrous sulfate", "iron", "vitamin", [cap(150, count=30, price=14.0), pres(125, "mg/ml", "Oral drops", 1, "bottle 30 ml", 13.0)]),
    ("Iron sucrose", "iron", "vitamin", [pres(100, "mg/5ml", "Ampoules for I.V. infusion", 5, "ampoules", 165.0)]),
    ("Ferrous fumarate+Folic acid", "iron", "vitamin", [pres(0, "comb", CAP, 30, "capsules", 18.0)]),
    ("Folic acid", "iron", "vitamin", [tab(5, count=20, price=3.5), tab(0.5, count=30, price=4.0)]),
    ("Cyanocobalamin", "b12", "vitamin", [pres(1000, "mcg/ml", "Ampoules for I.M. injection", 3, "ampoules", 8.0), tab(1000, "mcg", form=FCT, count=30, price=26.0)]),
    ("Cholecalciferol", "vitd", "vitamin", [pres(200000, "IU/ml", "Ampoules for oral and I.M. use", 1, "ampoule", 12.0), pres(400, "IU/drop", "Oral drops", 1, "bottle 10 ml", 29.0), cap(5000, "IU", count=30, price=54.0)]),
    ("Alfacalcidol", "vitd", "vitamin", [cap(1, "mcg", count=30, price=47.0), cap(0.25, "mcg", count=30, price=29.0)]),
    ("Vitamin B1+B6+B12", "vitb", "vitamin", [pres(0, "comb", FCT, 20, "tablets", 21.0), pres(0, "comb", "Ampoules for I.M. injection", 3, "ampoules", 16.0)]),
    ("Vitamin B complex", "vitb", "vitamin", [pres(0, "comb", "Syrup", 1, "bottle 120 ml", 14.0), pres(0, "comb", CAP, 20, "capsules", 17.0)]),
    ("Calcium carbonate+Vitamin D3", "minerals", "vitamin", [pres(0, "comb", "Effervescent tablets", 20, "tablets", 38.0), pres(0, "comb", "Chewable tablets", 30, "tablets", 32.0)]),
    ("Zinc sulfate", "minerals", "vitamin", [pres(20, "mg/5ml", "Syrup", 1, "bottle 100 ml", 12.0), cap(50, count=20, price=15.0)]),
    ("Povidone iodine", "antiseptic", "topical", [pres(10, "%", "Topical solution", 1, "bottle 120 ml", 11.0), pres(10, "%", "Ointment", 1, "tube 20 g", 10.0), pres(200, "mg", "Vaginal suppositories", 14, "suppositories", 24.0), pres(7.5, "%", "Scalp and skin cleanser", 1, "bottle 120 ml", 17.0)]),
    ("Chlorhexidine", "antiseptic", "topical", [pres(0.12, "%", "Mouthwash", 1, "bottle 250 ml", 16.0), pres(4, "%", "Topical solution", 1, "bottle 250 ml", 24.0)]),
]

# Companies: (name, note) — invented, notes partly Arabic.
COMPANIES = [
    ("Nilecrest Pharmaceuticals", "القاهرة"), ("Deltavia Pharma", "Tanta"), ("Sinai Ridge Labs", "العاشر من رمضان"),
    ("Pharos Medica", "الإسكندرية"), ("Ibis Lifesciences", "6th of October City"), ("Lotus Valley Pharma", "بنها"),
    ("Karnak Drug Industries", "Luxor"), ("Horizon Nile Labs", "مدينة السادات"), ("Aswanova Pharma", "Aswan"),
    ("Fayyum Healing Co.", "الفيوم"), ("Menes Therapeutics", "Giza"), ("Red Sea Biopharm", "الغردقة"),
    ("Qalyub Chemical Works", "قليوب"), ("Cleopatra Generics", "Cairo"), ("Zahra Medical Industries", "المنصورة"),
    ("Obelisk Pharma", "Badr City"), ("Nubian Health Products", "أسوان"), ("Mariout Laboratories", "Borg El Arab"),
    ("Sphinx Line Pharma", "الجيزة"), ("Delta Star Chemicals", "Mansoura"), ("Papyrus Pharmaceuticals", "القاهرة الجديدة"),
    ("Amun Biologicals", "Obour City"), ("Hathor Dermatics", "Cairo"), ("Crescent Care Labs", "الإسماعيلية"),
    ("Sekhmet Sterile Products", "Sadat City"), ("Oasis Pharma Industries", "الواحات"), ("Thebes Healthcare", "Qena"),
    ("Canal Pharma", "بورسعيد"), ("Nefer Ophthalmics", "Cairo"), ("Rosetta Remedies", "رشيد"),
]
LICENSORS = [
    ("Alpenmark Pharma GmbH", "Germany"), ("Nordvik Laboratories AB", "Sweden"), ("Valcour Santé SA", "France"),
    ("Brightwell Therapeutics Ltd", "United Kingdom"), ("Heliotrope Pharma Inc.", "USA"), ("Castellana Farma S.L.", "Spain"),
    ("Adriatica Farmaceutici S.p.A.", "Italy"), ("Lindqvist Medical Oy", "Finland"), ("Kestrel Biotech Pvt. Ltd", "India"),
    ("Tagus Pharma Lda", "Portugal"),
]

SYLLABLES_A = ["Ka", "Lu", "Mi", "No", "Ra", "Se", "Ta", "Vi", "Zo", "Be", "Da", "Fe", "Ge", "Ha", "Jo", "Pe", "Qu", "Sa", "Te", "Xa", "Ye", "Ori", "Ela", "Una", "Ame"]
SYLLABLES_B = ["rin", "vex", "dor", "lan", "mox", "tral", "zil", "cor", "ven", "dil", "pro", "ner", "sol", "fen", "tor", "quil", "bre", "nox", "lam", "vin"]
SUFFIXES = ["", "", "", "a", "e", "ol", "ex", "in", "an", "one", "ix", "al"]
STEM_SUFFIXES = ["vel", "qor", "dan", "lix", "mar", "nil", "rex", "tan", "zen", "fort", "med", "vanta", "pharm", "cure", "ine"]

INFO_THEMES = {
    "antibiotic": ("Bacterial infections of the respiratory and urinary tracts, skin and soft tissues caused by susceptible organisms.",
                   "Complete the whole course even if symptoms improve.",
                   "Diarrhoea, nausea, skin rash; rarely allergic reactions."),
    "antifungal": ("Fungal infections of the skin, nails and mucous membranes.", "Continue treatment for some days after the lesions have healed.", "Local irritation, nausea, raised liver enzymes."),
    "antiviral": ("Herpes and other susceptible viral infections.", "Start as early as possible after the first symptoms.", "Headache, nausea, diarrhoea."),
    "anthelmintic": ("Intestinal worm and protozoal infections.", "Repeat the dose after two weeks when advised.", "Abdominal pain, nausea, dizziness."),
    "analgesic": ("Mild to moderate pain, fever and inflammation.", "Take with or after food; do not exceed the stated daily dose.", "Heartburn, nausea, gastric irritation."),
    "cold": ("Relief of common cold and flu symptoms.", "Not for children under 6 years.", "Drowsiness, dry mouth, insomnia."),
    "cardio": ("Hypertension, heart failure and prevention of cardiovascular events.", "Take at the same time each day; do not stop suddenly.", "Dizziness, headache, fatigue, oedema."),
    "diabetes": ("Type 2 diabetes mellitus together with diet and exercise.", "Monitor blood glucose regularly.", "Hypoglycaemia, gastrointestinal upset."),
    "hormone": ("Hormone replacement and hormonal disorders.", "Dose adjusted by the physician according to laboratory results.", "Nausea, breast tenderness, headache."),
    "steroid": ("Inflammatory and allergic conditions.", "Reduce the dose gradually after long treatment.", "Fluid retention, raised blood glucose, mood changes."),
    "gastro": ("Disorders of the stomach and intestine.", "Take before meals unless told otherwise.", "Headache, constipation or diarrhoea."),
    "respiratory": ("Asthma, bronchitis and productive cough.", "Shake well before use where applicable.", "Tremor, palpitations, throat irritation."),
    "allergy": ("Allergic rhinitis, urticaria and itching.", "May cause drowsiness; avoid driving if affected.", "Drowsiness, dry mouth, headache."),
    "cns": ("Disorders of mood, sleep, seizures and the nervous system.", "Do not stop treatment abruptly.", "Drowsiness, dizziness, weight change."),
    "uro": ("Urinary symptoms and disorders of the male urogenital system.", "Swallow whole with water.", "Dizziness, headache, nasal congestion."),
    "musculo": ("Gout, osteoporosis and rheumatic disorders.", "Drink plenty of water during treatment.", "Gastrointestinal upset, rash."),
    "topical": ("Infections and inflammatory conditions of the skin and scalp.", "Apply a thin layer to the affected area.", "Local burning, itching or redness."),
    "eye": ("Infections, inflammation and raised pressure of the eye.", "Do not touch the dropper tip to the eye.", "Transient stinging and blurred vision."),
    "ear": ("External ear infections and ear pain.", "Warm the bottle in the hand before use.", "Local irritation."),
    "vaginal": ("Vaginal infections of bacterial or fungal origin.", "Insert high into the vagina at bedtime.", "Local burning or irritation."),
    "onco": ("Treatment of cancer under specialist supervision.", "Regular blood counts are required.", "Hot flushes, nausea, fatigue."),
    "anaesthetic": ("Local and regional anaesthesia.", "For use by health professionals.", "Local reactions; rarely allergic reactions."),
    "fluid": ("Fluid and electrolyte replacement.", "Infusion rate set by the physician.", "Fluid overload, electrolyte imbalance."),
    "vitamin": ("Prevention and treatment of vitamin and mineral deficiency.", "Take after meals.", "Mild gastrointestinal upset."),
}

# The first line of every information sheet: nobody may read this data as real.
SAMPLE_INFO_LINE = "SAMPLE DATA: invented for demonstration, not for clinical use."
ARABIC_INFO_LINE = "يحفظ في درجة حرارة لا تزيد عن 30 درجة مئوية بعيدا عن متناول الأطفال"


def fmt_num(value):
    text = f"{value:.6f}".rstrip("0").rstrip(".")
    return text or "0"


def make_trade_name(rng, inn, used):
    for _ in range(1000):
        style = rng.random()
        if style < 0.45:
            stem = inn.split("+")[0].split(" ")[0]
            name = stem[: rng.choice([4, 5, 5, 6])].capitalize() + rng.choice(STEM_SUFFIXES)
        else:
            name = rng.choice(SYLLABLES_A) + rng.choice(SYLLABLES_B) + rng.choice(SUFFIXES)
        if name not in used:
            used.add(name)
            return name
    raise RuntimeError("no free trade name")


def info_text(inn, theme, rng):
    indication, advice, effects = INFO_THEMES[theme]
    lines = [SAMPLE_INFO_LINE, f"{inn}", f"Indications: {indication}", f"Advice: {advice}", f"Side effects: {effects}"]
    if rng.random() < 0.3:
        lines.append("Contraindications: hypersensitivity to any component; see the leaflet.")
    if rng.random() < 0.25:
        lines.append(ARABIC_INFO_LINE)
    text = "\r\n".join(lines)
    assert len(text.encode("cp1256")) < 1000
    return text


def price_of(rng, base):
    return f"{base * rng.uniform(0.75, 1.45):.2f}"


def product_rows(rng, used_names):
    rows = []
    for inn, class_key, theme, presentations in INNS:
        count = max(2, round(len(presentations) * rng.uniform(1.6, 3.2)))
        for _ in range(count):
            name = make_trade_name(rng, inn, used_names)
            company, note = rng.choice(COMPANIES)
            licensor = rng.choice(LICENSORS) if rng.random() < 0.2 else ("", "")
            strength_in_name = rng.random() < 0.3
            chosen = rng.sample(presentations, k=rng.randint(1, min(3, len(presentations))))
            with_info = rng.random() < 0.6
            reg_year = rng.randint(1998, 2014)
            for conc, unit, form, pack_count, pack_unit, base in chosen:
                trade = name
                if strength_in_name and unit != "comb":
                    trade = f"{name} {fmt_num(conc)}" + ("" if unit == "mg" else f" {unit}")
                rows.append({
                    "TradeName": trade,
                    "GenericName": inn,
                    "Company": company,
                    "CompanyNote": note,
                    "SecondCompany": licensor[0],
                    "SecondCompanyNote": licensor[1],
                    "Price": price_of(rng, base),
                    "RegDetailNumber": str(reg_year),
                    "RegDetailText": rng.choice(["Registered", "Renewed", "مسجل", "Imported under licence", "Re-priced"]),
                    "PackCount": str(pack_count),
                    "InfoText": info_text(inn, theme, rng) if with_info else "",
                    "PackUnit": pack_unit,
                    "DosageForm": form,
                    "Concentration": fmt_num(conc),
                    "RegNo": f"{rng.randint(10000, 69999)}/{reg_year}",
                    "ConcUnit": unit,
                    "PharmClass": CLASSES[class_key],
                })
    return rows


def card_drug():
    """The drug on the card at start: complete in every field."""
    return {
        "TradeName": "Qorvamox 1 g",
        "GenericName": "Amoxicillin+Clavulanic acid",
        "Company": "Nilecrest Pharmaceuticals",
        "CompanyNote": "القاهرة",
        "SecondCompany": "Alpenmark Pharma GmbH",
        "SecondCompanyNote": "Germany",
        "Price": "84.50",
        "RegDetailNumber": "2012",
        "RegDetailText": "Renewed",
        "PackCount": "14",
        "InfoText": "\r\n".join([
            SAMPLE_INFO_LINE,
            "Amoxicillin 875 mg + Clavulanic acid 125 mg",
            "Indications: sinusitis, otitis media, lower respiratory tract, urinary tract, skin and soft tissue infections.",
            "Dosage: adults one tablet every 12 hours at the start of a meal, for 5 to 14 days.",
            "Side effects: diarrhoea, nausea, skin rash, candidiasis.",
            "Contraindications: penicillin allergy; history of jaundice with this combination.",
            ARABIC_INFO_LINE,
        ]),
        "PackUnit": "tablets",
        "DosageForm": "Film coated tablets",
        "Concentration": "1",
        "RegNo": "24816/2012",
        "ConcUnit": "g",
        "PharmClass": CLASSES["penbli"],
    }


def assign_slots(rng, rows):
    """Slots from 1 in order, with a few empty slots left between, and the
    card drug in its slot."""
    slots = []
    slot = 1
    for _ in rows:
        if slot == CARD_SLOT:
            slot += 1
        if rng.random() < 0.02:
            slot += rng.randint(1, 4)
            if slot == CARD_SLOT:
                slot += 1
        slots.append(slot)
        slot += 1
    assert slot <= LAST_SLOT
    return slots


# Forms that every keyword row of the dosage-form classifier, and the order
# of its rows, is tested on.
REQUIRED_FORMS = [
    "Tablets", "Film coated tablets", "Capsules", "Caplets", "Oral suspension", "Syrup", "Oral drops",
    "Injectable suspension", "Vial for injection", "I.V. infusion", "Topical solution", "Scalp lotion", "Eye drops",
    "Ophthalmic suspension", "Ear drops", "Eye/ear drops", "Granules", "Effervescent granules",
    "Granules for oral suspension", "Granules for syrup", "Vaginal tablets", "Vaginal cream", "Suppositories",
    "Rectal suppositories", "Cream",
]

DRUG_COLUMNS = ["Slot", "TradeName", "GenericName", "Company", "CompanyNote", "SecondCompany",
                "SecondCompanyNote", "Price", "RegDetailNumber", "RegDetailText", "PackCount", "InfoText",
                "PackUnit", "DosageForm", "Concentration", "RegNo", "ConcUnit", "PharmClass"]


def check_cp1256(row, widths):
    for column, width in widths.items():
        encoded = row.get(column, "").encode("cp1256")
        assert len(encoded) <= width, (column, row.get(column))


def write_csv(path, columns, rows):
    with open(path, "w", encoding="utf-8", newline="") as out:
        writer = csv.DictWriter(out, fieldnames=columns, lineterminator="\r\n")
        writer.writeheader()
        writer.writerows(rows)


def main():
    out_dir = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data" / "sample"
    out_dir.mkdir(parents=True, exist_ok=True)
    rng = random.Random(SEED)

    rows = product_rows(rng, {"Qorvamox"})
    rng.shuffle(rows)
    slots = assign_slots(rng, rows)
    for row, slot in zip(rows, slots):
        row["Slot"] = str(slot)
    rows.append(dict(card_drug(), Slot=str(CARD_SLOT)))
    rows.sort(key=lambda r: int(r["Slot"]))

    forms = {r["DosageForm"] for r in rows}
    missing = [form for form in REQUIRED_FORMS if form not in forms]
    assert not missing, f"forms the dosage families need are missing: {missing}"

    widths = {c: 100 for c in DRUG_COLUMNS if c not in ("Slot", "Price", "RegDetailNumber", "PackCount", "Concentration")}
    widths["InfoText"] = 1000
    for row in rows:
        check_cp1256(row, widths)
    write_csv(out_dir / "drugs.csv", DRUG_COLUMNS, rows)

    class_texts = sorted(set(CLASSES.values()) | set(EXTRA_CLASSES))
    rng.shuffle(class_texts)
    class_rows = []
    for slot, text in enumerate(class_texts, start=1):
        row = {"Slot": str(slot), "ListText5": text}
        check_cp1256(row, {"ListText5": 100})
        class_rows.append(row)
    write_csv(out_dir / "classes.csv", ["Slot", "ListText5"], class_rows)

    generics = {r["GenericName"] for r in rows}
    print(f"{len(rows)} products, {len(generics)} international names, {len(class_rows)} classes -> {out_dir}")


if __name__ == "__main__":
    main()
