// SPDX-License-Identifier: MIT
#pragma once
// The contact window (object name FormPersons), shown modally; returns when it has closed.
// Over the top of its picture, the release of the data in use (LabelRelease)
// when `releaseInUse` is not empty.

class QString;
class QWidget;

namespace qv {

class UrlOpener;

void ShowContactWindow(QWidget* parent, UrlOpener& opener, const QString& releaseInUse);

}  // namespace qv
