// SPDX-License-Identifier: MIT
#include "UrlOpener.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>

namespace qv {
namespace {

bool HasScheme(const QString& address) {
  // A scheme is a letter, then letters, digits, "+", "." or "-", then a colon, matched from the
  // very start of the text.
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
  return scheme.match(address).hasMatch();
}

class DesktopOpener final : public UrlOpener {
 public:
  void Open(const QString& address) override {
    // Checked again here, so that nothing but a web page reaches the desktop
    // whoever calls this.
    const QString openable = OpenableWebAddress(address);
    // An empty result means the address was refused, and nothing is opened.
    if (openable.isEmpty()) return;
    // StrictMode accepts the fully encoded form that OpenableWebAddress returns.
    QDesktopServices::openUrl(QUrl(openable, QUrl::StrictMode));
  }
};

}  // namespace

QString OpenableWebAddress(const QString& address) {
  const QString trimmed = address.trimmed();
  if (trimmed.isEmpty()) return {};
  // An address with no scheme is read as https, so a bare host name is opened as a secure web
  // page.
  const QUrl url(HasScheme(trimmed) ? trimmed : QStringLiteral("https://") + trimmed);
  // A URL without a host, such as a "mailto:" one, is refused even before its scheme is checked.
  if (!url.isValid() || url.host().isEmpty()) return {};
  // Lowered so that "HTTP" and "Https" are taken like "http".
  const QString scheme = url.scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return {};
  // Percent-encoded, so the desktop gets one unambiguous form of the address.
  return url.toString(QUrl::FullyEncoded);
}

UrlOpener& DesktopUrlOpener() {
  static DesktopOpener opener;
  return opener;
}

void ShellOpen(UrlOpener& opener, const QString& address) {
  const QString openable = OpenableWebAddress(address);
  // Checked here as well as in DesktopOpener::Open, so that any opener, including a test's, only
  // ever gets addresses in their openable form.
  if (!openable.isEmpty()) opener.Open(openable);
}

}  // namespace qv
