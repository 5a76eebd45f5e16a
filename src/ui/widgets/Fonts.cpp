#include "Fonts.h"

#include <QApplication>
#include <QStringList>

namespace qv {
namespace {

constexpr const char* kMsSansSerif = "MS Sans Serif";
constexpr const char* kArabicTransparent = "Arabic Transparent";

}  // namespace

void InstallFontSubstitutes() {
  static const bool installed = [] {
    // Liberation Sans has Arial's widths, the closest match to both faces;
    // the Noto and DejaVu faces supply the Arabic letters Liberation lacks.
    const QStringList substitutes = {"Liberation Sans", "Noto Sans Arabic", "DejaVu Sans"};
    QFont::insertSubstitutions(kMsSansSerif, substitutes);
    QFont::insertSubstitutions(kArabicTransparent, substitutes);
    return true;
  }();
  (void)installed;
}

QFont DesignFont(const FontSpec& spec) {
  InstallFontSubstitutes();
  QFont font = QApplication::font();
  if (spec.face == Face::MsSansSerif) font.setFamilies({kMsSansSerif, "Noto Sans Arabic"});
  if (spec.face == Face::ArabicTransparent) font.setFamilies({kArabicTransparent, "Noto Sans Arabic"});
  if (spec.points > 0) font.setPointSizeF(spec.points);
  font.setBold(spec.bold);
  return font;
}

QFont WithPointSize(QFont font, double points) {
  font.setPointSizeF(points);
  return font;
}

}  // namespace qv
