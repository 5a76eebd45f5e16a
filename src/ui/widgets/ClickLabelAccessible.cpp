// SPDX-License-Identifier: MIT
#include "ClickLabelAccessible.h"

#include <QAccessibleWidget>

#include "ClickLabel.h"

namespace qv {
namespace {

class AccessibleClickLabel : public QAccessibleWidget {
 public:
  explicit AccessibleClickLabel(ClickLabel* label) : QAccessibleWidget(label) {}

  QAccessible::Role role() const override {
    // Button whenever something listens to clicked; otherwise Graphic only for a label with no
    // text and a picture. A label with both text and a picture is StaticText.
    if (Label().ActsAsButton()) return QAccessible::Button;
    return Label().text().isEmpty() && !Label().pixmap().isNull() ? QAccessible::Graphic : QAccessible::StaticText;
  }

  QString text(QAccessible::Text kind) const override {
    // An accessible name set on the widget takes precedence; otherwise the caption is the name.
    if (kind == QAccessible::Name && Label().accessibleName().isEmpty()) return Label().text();
    return QAccessibleWidget::text(kind);
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    // The press action is put at the front of the inherited action names.
    if (Label().ActsAsButton()) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& action) override {
    if (action == pressAction() && Label().ActsAsButton()) {
      // Emits only clicked: no pressed, no released, and no font feedback.
      emit Label().clicked();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  // The cast holds because DescribeClickLabel builds this interface only for ClickLabel objects.
  ClickLabel& Label() const { return *static_cast<ClickLabel*>(widget()); }
};

QAccessibleInterface* DescribeClickLabel(const QString& className, QObject* object) {
  // Any other class name, a null object, or an object that is not a widget gets nullptr.
  if (className == QLatin1String(ClickLabel::staticMetaObject.className()) && object != nullptr &&
      object->isWidgetType()) {
    return new AccessibleClickLabel(static_cast<ClickLabel*>(object));
  }
  return nullptr;
}

}  // namespace

void InstallClickLabelAccessible() {
  // The static's initializer runs once, even when labels are made on several threads.
  static const bool installed = [] {
    QAccessible::installFactory(DescribeClickLabel);
    return true;
  }();
  (void)installed;
}

}  // namespace qv
