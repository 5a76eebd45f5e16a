// SPDX-License-Identifier: MIT
#include "Fonts.h"

#include <QApplication>
#include <QStringList>

namespace qv {
namespace {

#ifdef _WIN32
// The design's faces as today's Windows has them: MS Sans Serif is a bitmap
// face without Arabic letters, Microsoft Sans Serif its TrueType successor
// of the same widths; Windows itself maps Arabic Transparent to Arial.
constexpr const char* kMsSansSerif = "Microsoft Sans Serif";
constexpr const char* kArabicTransparent = "Arial";
#else
constexpr const char* kMsSansSerif = "MS Sans Serif";
constexpr const char* kArabicTransparent = "Arabic Transparent";
#endif

}  // namespace

void InstallFontSubstitutes() {
  static const bool installed = [] {
#ifdef _WIN32
    // Where a face lacks a letter: Tahoma and Segoe UI have the Arabic ones.
    const QStringList substitutes = {"Tahoma", "Segoe UI", "Arial"};
#else
    // Liberation Sans has Arial's widths, the closest match to both faces;
    // the Noto and DejaVu faces supply the Arabic letters Liberation lacks.
    const QStringList substitutes = {"Liberation Sans", "Noto Sans Arabic", "DejaVu Sans"};
#endif
    QFont::insertSubstitutions(kMsSansSerif, substitutes);
    QFont::insertSubstitutions(kArabicTransparent, substitutes);
    return true;
  }();
  (void)installed;
}

QFont DesignFont(const FontSpec& design) {
  InstallFontSubstitutes();
  QFont font = QApplication::font();
  // The primary family sets the line height; Arabic letters come from the
  // substitutes after it, whose taller lines would not fit the boxes.
  if (design.face == Face::MsSansSerif) font.setFamily(kMsSansSerif);
  if (design.face == Face::ArabicTransparent) font.setFamily(kArabicTransparent);
  if (design.points > 0) font.setPointSizeF(design.points);
  font.setBold(design.bold);
  return font;
}

QFont WithPointSize(QFont font, double points) {
  font.setPointSizeF(points);
  return font;
}

}  // namespace qv
