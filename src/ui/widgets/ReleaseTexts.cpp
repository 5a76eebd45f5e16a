// SPDX-License-Identifier: MIT
#include "ui/widgets/ReleaseTexts.h"

#include <QDate>
#include <QLocale>

#include "QtText.h"
#include "ui/widgets/Captions.h"

namespace qv {

QString ShownDate(const std::string& isoDate, bool arabic) {
  QString text = FromUtf8(isoDate);
  const QDate date = QDate::fromString(text, Qt::ISODate);
  // A text that is not a valid ISO date, such as "2026-13-01" or an empty one, is shown exactly as
  // stored.
  if (!date.isValid()) return text;
  // The Egyptian Arabic locale writes the month's Arabic name and Arabic-Indic digits; English
  // writes, for example, "1 Nov 2026".
  const QLocale locale = arabic ? QLocale(QLocale::Arabic, QLocale::Egypt) : QLocale(QLocale::English);
  return locale.toString(date, QStringLiteral("d MMM yyyy"));
}

QString ReleaseText(const RecordedRelease& release, bool arabic) {
  // The release number goes through the same language's locale, so release 3 is written with an
  // Arabic digit in Arabic.
  return FromUtf8(HistoryCaption("release %1, data of %2", arabic))
      .arg(QLocale(arabic ? QLocale::Arabic : QLocale::English).toString(static_cast<qlonglong>(release.id)),
           ShownDate(release.facts.dataDate, arabic));
}

QString ReleaseInUseText(const std::optional<RecordedRelease>& release, const QString& whyNot, bool arabic) {
  if (release) return ReleaseText(*release, arabic);
  // `whyNot` is put into the caption as it is given, in whatever language the caller wrote it.
  return FromUtf8(HistoryCaption("not known: %1", arabic)).arg(whyNot);
}

}  // namespace qv
