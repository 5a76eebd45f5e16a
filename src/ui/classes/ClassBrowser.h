// SPDX-License-Identifier: MIT
#pragma once
// The classification browser (object name FormPharm), shown modally. A level click fills
// `results` and closes it; "X" closes it and leaves `results` as it was.

class QWidget;

namespace qv {

class ClassTable;
class ClassResultTable;
class DrugTable;

void ShowClassBrowser(QWidget* parent, const DrugTable& drugs, const ClassTable& classes, ClassResultTable& results);

}  // namespace qv
