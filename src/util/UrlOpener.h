// SPDX-License-Identifier: MIT
#pragma once
// Handing a web address to the desktop's default handler (ShellOpen).

#include <QString>

namespace qv {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Opens `address`; the outcome is ignored and nothing is reported.
  virtual void Open(const QString& address) = 0;
};

// The form in which an address may go to the desktop: "https://" put before
// an address without a scheme; empty when the address is refused (a scheme
// other than http or https, no host, or not a valid URL).
QString OpenableWebAddress(const QString& address);

// The desktop (QDesktopServices): "https://" goes before an address without a
// scheme, and only http and https addresses are ever handed on.
UrlOpener& DesktopUrlOpener();

// ShellOpen through the given opener: the opener gets the address in its
// openable form, or nothing at all when the address is refused.
void ShellOpen(UrlOpener& opener, const QString& address);

}  // namespace qv
