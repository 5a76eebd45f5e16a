// SPDX-License-Identifier: MIT
#pragma once
// The fixed texts the program shows in its text viewer and message boxes
// (UTF-8; lines joined by CR LF).

#include <string>
#include <string_view>

namespace qv {

inline constexpr std::string_view kVersionMessage = "اصدار قاعدة بيانات غير متوافق مع البرنامج";

// The start-up notice is due when today (yyyymmdd) is after 2015-01-01.
bool StartupNoticeDue(int yyyymmdd);
inline constexpr std::string_view kNoticeHeading = "qorvanta find update";
std::string StartupNoticeText();

inline constexpr std::string_view kDrugInformationHeading = "Drug Information";
inline constexpr std::string_view kInfoHeading = "Info";
inline constexpr std::string_view kUpdateHeading = "Updating";
inline constexpr std::string_view kDownloadHeading = "Zavo download";
std::string InfoText();
std::string UpdateText();
std::string DownloadText();
// The address "Update" opens once its viewer has closed.
std::string_view UpdateDownloadAddress();

// The viewer's F1 hint: two lines joined by CR LF.
std::string ViewerHintText();

// The contact window's telephone label: the first two numbers joined by "-".
std::string ContactPhonesCaption();

}  // namespace qv
