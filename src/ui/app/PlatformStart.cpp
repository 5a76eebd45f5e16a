// SPDX-License-Identifier: MIT
#include "PlatformStart.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace qv {
namespace {

QStringList& HeldMessages() {
  static QStringList messages;
  return messages;
}

void HoldMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) {
    HeldMessages() << message;
    return;
  }
  // The first message names the cause (no display, no such plugin); Qt's own
  // fatal text only lists plugins.
  const QString cause = HeldMessages().isEmpty() ? message.section(QLatin1Char('\n'), 0, 0) : HeldMessages().first();
  std::fprintf(stderr,
               "qorvanta: no windowing system could be started (%s); on Wayland install qt6-wayland, "
               "on X11 check DISPLAY\n",
               cause.simplified().toLocal8Bit().constData());
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

void BeginPlatformStart() { qInstallMessageHandler(HoldMessage); }

void EndPlatformStart() {
  qInstallMessageHandler(nullptr);
  for (const QString& message : HeldMessages()) std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  HeldMessages().clear();
}

}  // namespace qv
