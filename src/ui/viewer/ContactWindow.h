// SPDX-License-Identifier: MIT
#pragma once
// The contact window (object name FormPersons), shown modally; returns when it has closed.

class QWidget;

namespace qv {

class UrlOpener;

void ShowContactWindow(QWidget* parent, UrlOpener& opener);

}  // namespace qv
