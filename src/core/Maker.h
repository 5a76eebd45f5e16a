// SPDX-License-Identifier: MIT
#pragma once
// Everything this program says about its maker, in one place.

#include <string_view>

namespace qv::maker {

inline constexpr std::string_view kProgramName = "Qorvanta";
inline constexpr std::string_view kHost = "qorvanta.example";            // the maker's web address
inline constexpr std::string_view kDownloadPage = "qorvanta.example/qorvanta";
inline constexpr std::string_view kSisterProductPage = "zavo.example/download";
inline constexpr std::string_view kSocialPage = "social.example/qorvanta";
inline constexpr std::string_view kTeamMemberPage = "social.example/qorvanta.team";
inline constexpr std::string_view kPhones[3] = {"0100000001", "0100000002", "0100000003"};

}  // namespace qv::maker
