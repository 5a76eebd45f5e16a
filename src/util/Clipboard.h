// SPDX-License-Identifier: MIT
#pragma once
// The system clipboard, behind an interface that tests replace.

#include <QString>

namespace qv {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Empties the clipboard and puts `text` on it as plain text. Never throws;
  // a clipboard that cannot be written is left as it is.
  virtual void SetText(const QString& text) = 0;
};

// The desktop's clipboard (QGuiApplication::clipboard()).
Clipboard& SystemClipboard();

}  // namespace qv
