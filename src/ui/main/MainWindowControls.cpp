// SPDX-License-Identifier: MIT
#include "MainWindowControls.h"

#include <QFrame>
#include <QLineEdit>

#include "MainLayout.h"
#include "core/card/Card.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/CaptionLabel.h"
#include "ui/widgets/ControlTable.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/QtText.h"

namespace qv {
namespace {

// For each press feedback entry, scans every CaptionButton of the window. An array entry matches
// each element whose name starts with the array name and an underscore, so "LLLSimilar" covers
// "LLLSimilar_0" and the rest. Any other entry matches only the button of exactly that name. An
// entry that matches no button is passed over.
void ApplyPressFeedback(QWidget& window) {
  for (const auto& feedback : MainPressFeedback()) {
    const QString name = FromUtf8(feedback.control);
    for (auto* button : window.findChildren<CaptionButton*>()) {
      const QString buttonName = button->objectName();
      const bool matches = feedback.array ? buttonName.startsWith(name + QLatin1Char('_')) : buttonName == name;
      if (matches) button->SetPressFeedback(feedback.press, feedback.release);
    }
  }
}

}  // namespace

MainWindowControls BuildMainWindowControls(QWidget& window) {
  // BuildControls must run first: both ApplyPressFeedback and every lookup below search the
  // window's children by object name, so they find only what has already been built.
  BuildControls(window, MainControls());
  ApplyPressFeedback(window);
  // Each helper finds one control by name as the type asked for. `auto` lets it take a literal, an
  // ArrayName result or a name from a table alike.
  auto button = [&window](auto name) -> CaptionButton* { return &RequireControl<CaptionButton>(window, name); };
  auto caption = [&window](auto name) -> CaptionLabel* { return &RequireControl<CaptionLabel>(window, name); };
  // A caption or a button: a heading that opens a panel is one.
  auto heading = [&window](auto name) -> QWidget* { return &RequireControl<QWidget>(window, name); };
  auto box = [&window](auto name) -> QLineEdit* { return &RequireControl<QLineEdit>(window, name); };

  // Value-initialised: every pointer starts null, and the maps and the vector start empty.
  MainWindowControls controls{};
  controls.close = button("Label6");
  controls.minimise = button("Label17");
  for (int index = 0; index < kBannerHolders; ++index)
    controls.bannerHolders[index] = caption(ArrayName("PPPArr", index));

  // Slot i holds the box of Box value i, which is the order Box() relies on when it indexes by the
  // enum.
  for (int index = 0; index < kBoxCount; ++index) controls.boxes[index] = box(BoxName(static_cast<Box>(index)));
  controls.searchMode = button("LLLSearchAt");

  controls.banner = caption("PPPAddElinMana");
  controls.downloadBanner = button("Picture4");
  controls.update = button("Label15");
  controls.skin = button("LLLSkin");
  controls.pharmacology = button("Label14");
  controls.about = button("Label24");
  controls.arabic = button("Label22");
  // Kept in kArabicCaptions order, because SwitchToArabic pairs switchedCaptions[i] with
  // kArabicCaptions[i].
  for (std::size_t i = 0; i < kArabicCaptions.size(); ++i)
    controls.switchedCaptions[i] = heading(kArabicCaptions[i].control);

  controls.list = &RequireControl<ListBox>(window, "List1");
  // Keyed by the line's number n, not by its place in kCardLines.
  for (int index : kCardLines) controls.cardLines[index] = button(ArrayName("LLL", index));

  for (AlternativeKind kind : kAlternativeKinds) controls.alternatives[kind] = button(AlternativeButtonName(kind));
  controls.info = button("Label23");
  for (std::size_t i = 0; i < kSimilarButtons.size(); ++i) {
    // The slot follows the entry's place in kSimilarButtons; the name follows its `index` field.
    controls.similar[i] = button(ArrayName("LLLSimilar", kSimilarButtons[i].index));
  }

  controls.advertisement = button("PPPAds");
  controls.pricePanel = &RequireControl<QFrame>(window, "PPPPrice");
  controls.priceButton = button("Label5");
  controls.priceFrom = box("TTTPriceFrom");
  controls.priceTo = box("TTTPriceTo");
  controls.priceOk = button("Label18");
  // One pair for each MainBoxHeadings entry, in its order. The heading is taken as a plain QWidget
  // because it may be a caption or the "Price" button.
  for (const auto& [boxName, headingName] : MainBoxHeadings()) {
    controls.boxHeadings.emplace_back(box(boxName), heading(headingName));
  }
  return controls;
}

}  // namespace qv
