// SPDX-License-Identifier: MIT
#include "MainWindowControls.h"

#include <QFrame>
#include <QLineEdit>

#include "MainLayout.h"
#include "core/card/Card.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/ControlTable.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/QtText.h"

namespace qv {
namespace {

void ApplyPressFeedback(QWidget& window) {
  for (const auto& feedback : MainPressFeedback()) {
    const QString name = FromUtf8(feedback.control);
    for (auto* label : window.findChildren<ClickLabel*>()) {
      const QString labelName = label->objectName();
      const bool matches = feedback.array ? labelName.startsWith(name + QLatin1Char('_')) : labelName == name;
      if (matches) label->SetPressFeedback(feedback.press, feedback.release);
    }
  }
}

}  // namespace

MainWindowControls BuildMainWindowControls(QWidget& window) {
  BuildControls(window, MainControls());
  ApplyPressFeedback(window);
  auto label = [&window](auto name) -> ClickLabel* { return &RequireControl<ClickLabel>(window, name); };
  auto box = [&window](auto name) -> QLineEdit* { return &RequireControl<QLineEdit>(window, name); };

  MainWindowControls controls{};
  controls.close = label("Label6");
  controls.minimise = label("Label17");
  for (int index = 0; index < kBannerHolders; ++index) controls.bannerHolders[index] = label(ArrayName("PPPArr", index));

  for (int index = 0; index < kBoxCount; ++index) controls.boxes[index] = box(BoxName(static_cast<Box>(index)));
  controls.searchMode = label("LLLSearchAt");

  controls.banner = label("PPPAddElinMana");
  controls.downloadBanner = label("Picture4");
  controls.update = label("Label15");
  controls.skin = label("LLLSkin");
  controls.pharmacology = label("Label14");
  controls.about = label("Label24");
  controls.arabic = label("Label22");
  for (std::size_t i = 0; i < kArabicCaptions.size(); ++i) controls.switchedCaptions[i] = label(kArabicCaptions[i].control);

  controls.list = &RequireControl<ListBox>(window, "List1");
  for (int index : kCardLines) controls.cardLines[index] = label(ArrayName("LLL", index));

  controls.sameClass = label("Label1");
  controls.sameCompany = label("Label4");
  controls.sameConcentration = label("LLLConc");
  controls.info = label("Label23");
  for (std::size_t i = 0; i < kSimilarButtons.size(); ++i) {
    controls.similar[i] = label(ArrayName("LLLSimilar", kSimilarButtons[i].index));
  }

  controls.advertisement = label("PPPAds");
  controls.pricePanel = &RequireControl<QFrame>(window, "PPPPrice");
  controls.priceButton = label("Label5");
  controls.priceFrom = box("TTTPriceFrom");
  controls.priceTo = box("TTTPriceTo");
  controls.priceOk = label("Label18");
  for (const auto& [boxName, headingName] : MainBoxHeadings()) {
    controls.boxHeadings.emplace_back(box(boxName), label(headingName));
  }
  return controls;
}

}  // namespace qv
