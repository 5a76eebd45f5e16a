// SPDX-License-Identifier: MIT
#pragma once
// The captions that the "Arabic" label switches: the sixteen of the main
// window, in the order it sets them, and those of the windows beside it.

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

// The captions of the window "Price comparison" (title, column headers, check
// box, buttons, context menu, messages), looked up by their English text.
struct TranslatedCaption {
  std::string_view english;
  std::string_view arabic;  // UTF-8, no direction marks
};

inline constexpr std::array<TranslatedCaption, 21> kComparisonCaptions = {{
    {"Price comparison", "مقارنة الأسعار"},
    {"Trade name", "الاسم التجاري"},
    {"Strength", "التركيز"},
    {"Form", "الشكل الصيدلي"},
    {"Pack", "العبوة"},
    {"Price (LE)", "السعر (جنيه)"},
    {"Was", "السعر السابق"},
    {"Per unit", "سعر الوحدة"},
    {"Basis", "الوحدة"},
    {"Company", "الشركة"},
    {"vs card", "مقارنة بالبطاقة"},
    {"Equivalent", "مكافئ"},
    {"Only equivalents of %1", "المكافئات فقط لـ %1"},
    {"Export CSV…", "تصدير CSV…"},
    {"Export CSV", "تصدير CSV"},
    {"Copy", "نسخ"},
    {"Show on card", "عرض في البطاقة"},
    {"The file could not be written.", "تعذرت كتابة الملف."},
    {"CSV files (*.csv);;All files (*)", "ملفات CSV (*.csv);;كل الملفات (*)"},
    {"No price per unit: %1", "لا يوجد سعر للوحدة: %1"},
    {"Prices in use: %1", "الأسعار المستخدمة: %1"},
}};

// The comparison caption whose English text is `english`, in Arabic when
// asked; `english` itself when the table has no such caption.
constexpr std::string_view ComparisonCaption(std::string_view english, bool arabic) {
  if (!arabic) return english;
  for (const auto& caption : kComparisonCaptions) {
    if (caption.english == english) return caption.arabic;
  }
  return english;
}

// The captions of the windows of the release history, "What changed" and
// "Price history", and of what they print, besides those they share with
// the price comparison (column headers, "Export CSV…", ...).
inline constexpr std::array<TranslatedCaption, 40> kHistoryCaptions = {{
    {"What changed", "ما الذي تغير"},
    {"Price history", "تاريخ السعر"},
    {"From", "من"},
    {"to", "إلى"},
    {"Filter", "تصفية"},
    {"All", "الكل"},
    {"New", "جديد"},
    {"Withdrawn", "مسحوب"},
    {"Price rises", "زيادات الأسعار"},
    {"Price cuts", "تخفيضات الأسعار"},
    {"Other changes", "تغييرات أخرى"},
    {"Old price", "السعر القديم"},
    {"New price", "السعر الجديد"},
    {"Change LE", "التغير بالجنيه"},
    {"Change %", "التغير %"},
    {"Class", "التصنيف"},
    {"Changed", "ما تغير"},
    {"Release", "الإصدار"},
    {"Date of its data", "تاريخ البيانات"},
    {"Price", "السعر"},
    {"Change", "التغير"},
    {"LE", "جنيه"},
    {"%1: data of %2", "%1: بيانات %2"},
    {"Prices of %1 against %2", "أسعار %1 مقارنة بـ %2"},
    {"(prices in use: %1)", "(الأسعار المستخدمة: %1)"},
    {"No drug on the card", "لا يوجد دواء في البطاقة"},
    {"%1: in no recorded release", "%1: غير موجود في أي إصدار مسجل"},
    {"Print…", "طباعة…"},
    {"Export PDF…", "تصدير PDF…"},
    {"Export PDF", "تصدير PDF"},
    {"PDF files (*.pdf);;All files (*)", "ملفات PDF (*.pdf);;كل الملفات (*)"},
    {"Printed %1", "طبع في %1"},
    {"page %1 of %2", "صفحة %1 من %2"},
    {"Shown: %1", "المعروض: %1"},
    {"filter \"%1\"", "تصفية \"%1\""},
    {"Release in use: %1", "الإصدار المستخدم: %1"},
    {"release %1, data of %2", "الإصدار %1، بيانات %2"},
    {"not known: %1", "غير معروف: %1"},
    {"A new release was installed: restart to use it", "تم تثبيت إصدار جديد: أعد التشغيل لاستخدامه"},
    {"Restart", "إعادة التشغيل"},
}};

// The caption of the history's windows whose English text is `english`, in
// Arabic when asked: from kHistoryCaptions, else from kComparisonCaptions.
constexpr std::string_view HistoryCaption(std::string_view english, bool arabic) {
  if (!arabic) return english;
  for (const auto& caption : kHistoryCaptions) {
    if (caption.english == english) return caption.arabic;
  }
  return ComparisonCaption(english, arabic);
}

// The captions of the keyboard helpers: the spelling suggestions under a
// search box, the window "Recent and favourites" and the main window's
// status line, by object name or by what they say ("&" marks the key of an
// English caption's mnemonic).
inline constexpr std::array<SwitchedCaption, 16> kKeyboardCaptions = {{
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
    {"FavouriteAdded", "Added to favourites", "أضيف إلى المفضلة"},
    {"FavouriteRemoved", "Removed from favourites", "أزيل من المفضلة"},
    {"CardCopied", "Card copied", "نسخت البطاقة"},
    {"EntryRemoved", "Removed: %1 (Ctrl+Z puts it back)", "حذف: %1 (Ctrl+Z لإعادته)"},
    {"EntryRestored", "Put back: %1", "أعيد: %1"},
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
