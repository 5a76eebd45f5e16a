// SPDX-License-Identifier: MIT
#pragma once
// The sixteen captions that the "Arabic" label switches, in the order it sets them.

#include <array>
#include <string_view>

namespace qv {

struct SwitchedCaption {
  std::string_view control;  // object name
  std::string_view english;  // at start
  std::string_view arabic;   // after the switch (UTF-8, no direction marks)
};

inline constexpr std::array<SwitchedCaption, 16> kArabicCaptions = {{
    {"Label2", "Trade name", "بالاسم التجاري"},
    {"Label3", "InterNational name", "بالاسم العلمي"},
    {"Label5", "Price", "بالسعر"},
    {"Label7", "pharmacology Class", "بالتصنيف الفارماكولوجي"},
    {"Label16", "GI", "م.ع"},
    {"Label9", "Company", "بالشركة"},
    {"Label10", "Search at", "البحث من"},
    {"Label8", "Trade name+Pharmaceutical shape", "بالاسم التجاري والشكل الصيدلي"},
    {"Label11", "Trade name+Conc", "بالاسم التجاري والتركيز"},
    {"Label12", "International+Concentration", "بالاسم العلمي والتركيز"},
    {"Label13", "International+Pharmaceutical shape", "بالاسم العلمي والشكل الصيدلي"},
    {"Label1", "Therapeutic alternatives", "البدائل الوظيفيه"},
    {"Label4", "Products of the company", "منتجات هذه الشركة"},
    {"LLLConc", "The same concentration", "بدائل بنفس التركيز"},
    {"Label15", "Update", "تحديث"},
    {"Label14", "pharmacology", "تصنيفات الفارماكولوجيا"},
}};

// The captions of the keyboard helpers: the spelling suggestions under a
// search box and the window "Recent and favourites", by object name ("&"
// marks the key of an English caption's mnemonic).
inline constexpr std::array<SwitchedCaption, 11> kKeyboardCaptions = {{
    {"LLLDidYouMean", "Did you mean:", "هل تقصد:"},
    {"FFFRecent", "Recent and favourites", "الأدوية الأخيرة والمفضلة"},
    {"LLLRecent", "&Recent", "الأخيرة"},
    {"LLLFavourites", "&Favourites", "المفضلة"},
    {"CmdShowOnCard", "&Show on card", "عرض في البطاقة"},
    {"CmdDelete", "&Delete", "حذف"},
    {"CmdClose", "Close", "إغلاق"},
    {"NotInRelease", "not in this release", "غير موجود في هذا الإصدار"},
    {"FavouriteMarked", "Marked as a favourite: %1", "أضيف إلى المفضلة: %1"},
    {"FavouriteUnmarked", "No longer a favourite: %1", "أزيل من المفضلة: %1"},
    {"FavouriteNone", "No drug on the card to mark", "لا يوجد دواء في البطاقة"},
}};

// The keyboard caption of `control`, in Arabic when asked; empty when the
// table has none.
constexpr std::string_view KeyboardCaption(std::string_view control, bool arabic) {
  for (const auto& caption : kKeyboardCaptions) {
    if (caption.control == control) return arabic ? caption.arabic : caption.english;
  }
  return {};
}

}  // namespace qv
