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

// The desktop (QDesktopServices): "https://" goes before an address without a
// scheme, and only http and https addresses are ever handed on.
UrlOpener& DesktopUrlOpener();

// ShellOpen through the given opener.
void ShellOpen(UrlOpener& opener, const QString& address);

}  // namespace qv
