/*
 * Polls every 10 ms for the active modal window. Each visible one is recorded by name, title and
 * text, the text being read from a QMessageBox or from the children LLLH and LLLD. The record then
 * goes to seen and to whileOpen, and the window is closed.
 */
#include "ModalWatcher.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QVariant>
#include <QWidget>

namespace qv::test {
namespace {

QString PropertyOfChild(const QWidget& window, const char* child, const char* property) {
  const QWidget* widget = window.findChild<QWidget*>(QLatin1String(child));
  return widget != nullptr ? widget->property(property).toString() : QString();
}

}  // namespace

ModalWatcher::ModalWatcher() {
  connect(&timer_, &QTimer::timeout, this, &ModalWatcher::Poll);
  timer_.start(10);
}

void ModalWatcher::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) return;
  SeenModal record{modal->objectName(), modal->windowTitle(), {}, {}};
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    record.text = box->text();
  } else {
    record.heading = PropertyOfChild(*modal, "LLLH", "text");
    record.text = PropertyOfChild(*modal, "LLLD", "plainText");
  }
  seen.append(record);
  if (whileOpen) whileOpen(record);
  // A QDialog is rejected, which ends its exec() loop, and any other widget is closed.
  if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->reject();
  } else {
    modal->close();
  }
}

}  // namespace qv::test
