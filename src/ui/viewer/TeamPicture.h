// SPDX-License-Identifier: MIT
#pragma once
// The contact window's picture: the maker's team, one portrait card each.

#include <QPixmap>

namespace qv {

inline constexpr int kTeamPictureWidth = 644;
inline constexpr int kTeamPictureHeight = 274;

QPixmap TeamPicture();

}  // namespace qv
