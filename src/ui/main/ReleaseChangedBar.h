// SPDX-License-Identifier: MIT
#pragma once
// The bar across the top of the main window that says the release in use
// has changed on disk since the window loaded it ("A new release was
// installed: restart to use it", a Restart button). The window keeps
// answering from the release it loaded; nothing else changes until the user
// restarts. Hidden until then.

#include <QFrame>
#include <filesystem>
#include <string>

class QFileSystemWatcher;
class QLabel;
class QPushButton;
class QTimer;

namespace qv {

class ReleaseChangedBar : public QFrame {
  Q_OBJECT
 public:
  // Watches `dataFolder`, whose release the window loaded as `loadedHash`
  // (ReleaseContentHash), and the folder it lies in, where an install swaps it.
  ReleaseChangedBar(std::filesystem::path dataFolder, std::string loadedHash, QWidget* window);

  void SetArabic(bool arabic);
  // Reads the release on disk now and shows the bar when it is not the one
  // loaded (or cannot be read).
  void Check();

 signals:
  void RestartAsked();

 private:
  void Watch();

  std::filesystem::path dataFolder_;
  std::string loadedHash_;
  bool arabic_ = false;
  QFileSystemWatcher* watcher_;
  QTimer* settle_;  // an install changes several names: checked once they have settled
  QLabel* text_;
  QPushButton* restart_;
};

}  // namespace qv
