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

}  // namespace qv
