// SPDX-License-Identifier: MIT
#include "InfoTexts.h"

#include "../Maker.h"

namespace qv {
namespace {
// The separator that JoinLines puts between lines, and that InfoText and UpdateText also append
// once after their last line.
constexpr std::string_view kCrLf = "\r\n";

// Puts kCrLf between consecutive lines but not before the first or after the last, so {"a", "",
// "b"} gives "a\r\n\r\nb", where the empty entry becomes a blank line; an empty list gives an
// empty string.
std::string JoinLines(std::initializer_list<std::string_view> lines) {
  std::string out;
  bool first = true;
  for (auto line : lines) {
    if (!first) out += kCrLf;
    out += line;
    first = false;
  }
  return out;
}

// Reads kPhones[0] to kPhones[2], so that array must hold at least three numbers;
// ContactPhonesCaption joins only the first two.
std::string AllPhones() {
  return std::string(maker::kPhones[0]) + "-" + std::string(maker::kPhones[1]) + "-" + std::string(maker::kPhones[2]);
}
}  // namespace

// A plain integer comparison works because yyyymmdd numbers sort in calendar order; the cutoff day
// itself is not yet due.
bool StartupNoticeDue(int yyyymmdd) { return yyyymmdd > 20150101; }

// Each "\r\n\r\n" leaves a blank line between the parts; the maker's host is followed by a fixed
// path.
std::string StartupNoticeText() {
  return std::string("the current version  became very old ") + "\r\n\r\n" +
         "search about new version of qorvanta at our site " + "\r\n\r\n" + std::string(maker::kHost) + "/qorvanta";
}

// Ends with a line break after the last line, unlike DownloadText and ViewerHintText.
std::string InfoText() {
  return JoinLines({
             "You can Copy Trade name or Generic name or company or any entry by just click on it and go to any "
             "place then Paste ",
             "",
             " F5 show general information about the current drug",
             " F5 Hide general information about the current drug",
             "",
             "New in this version",
             "we add drug information about each drug",
             "you can search by price range by clicking  F7",
             "we add about 500 new drug in april 2014 version",
         }) +
         std::string(kCrLf);
}

std::string UpdateText() {
  return JoinLines({
             "You can download the last version of Qorvanta from this link ",
             "",
             maker::kDownloadPage,
             "",
             "Or Contact us on facebook",
             "",
             maker::kSocialPage,
             maker::kTeamMemberPage,
             "",
             "Or Call us",
             AllPhones(),
         }) +
         std::string(kCrLf);
}

// No line end after the last line.
std::string DownloadText() {
  return JoinLines({"You can download Freely the last version of ZAVO from this link ", "", maker::kSisterProductPage});
}

// The same page that UpdateText shows as its third line.
std::string_view UpdateDownloadAddress() { return maker::kDownloadPage; }

std::string ViewerHintText() {
  return JoinLines({" للخروج من شاشة المعلومات اضغط مفتاح الاسكيب او مفتاح الانتر",
                    " اذا كان حجم المعلومات المعروضة علي الشاشة اكبر من مساحتها فاستخدم اتجاهات لوحة المفاتيح "
                    "لاظهار كافة المعلومات"});
}

std::string ContactPhonesCaption() { return std::string(maker::kPhones[0]) + "-" + std::string(maker::kPhones[1]); }

}  // namespace qv
