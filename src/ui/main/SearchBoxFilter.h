// SPDX-License-Identifier: MIT
#pragma once
// The key preview of the main window's text boxes, installed on those boxes
// only: Down in any of them moves on (into "Did you mean:" or the result
// list) and the key still reaches the box; Alt with a letter types nothing
// (it is a key of the window, or no key); entering a search box asks the
// window what entering it does, and may hand the focus elsewhere instead.

#include <QObject>
#include <functional>

class QLineEdit;

namespace qv {

class SearchBoxFilter : public QObject {
  Q_OBJECT
 public:
  struct Handlers {
    std::function<void()> down;  // Down pressed in a watched box
    // The user entered `box` (not the window coming back to it): true when
    // the focus went elsewhere instead and the entering is dropped.
    std::function<bool(QLineEdit& box)> entered;
  };

  SearchBoxFilter(Handlers handlers, QObject* parent);

  // Down moves on from `box`; `searchBox` also reports its entering.
  void Watch(QLineEdit& box, bool searchBox);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Handlers handlers_;
};

}  // namespace qv
