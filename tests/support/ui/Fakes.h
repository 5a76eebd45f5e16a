// SPDX-License-Identifier: MIT
#pragma once
// Stand-ins for the clock, the clipboard and the browser: tests set the date
// and read what the window copied or tried to open.

#include <QDate>
#include <QStringList>

#include "util/Clipboard.h"
#include "util/Clock.h"
#include "util/UrlOpener.h"

namespace qv::test {

class FakeClock : public Clock {
 public:
  explicit FakeClock(QDate today) : today_(today) {}
  QDate Today() const override { return today_; }
  void Set(QDate today) { today_ = today; }

 private:
  QDate today_;
};

class FakeClipboard : public Clipboard {
 public:
  void SetText(const QString& text) override { texts.append(text); }
  QStringList texts;  // every text put on the clipboard, oldest first
};

class FakeUrlOpener : public UrlOpener {
 public:
  void Open(const QString& address) override { opened.append(address); }
  QStringList opened;
};

}  // namespace qv::test
