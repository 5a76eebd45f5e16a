// SPDX-License-Identifier: MIT
#pragma once
// The program's pictures: PNG files built into the program, rendered from
// the SVG files of src/ui/resources at 1x, 1.5x and 2x when it is built
// (resources/Pictures.cmake). Each comes at the scale that fits the finest
// screen: the one for its ratio, or the next finer one, which Qt makes
// smaller as it draws. Sizes are the ones the windows were laid out for, in
// device-independent pixels.

#include <QIcon>
#include <QPixmap>

namespace qv {

// What the download banner says, filled into its picture when it is built.
inline constexpr const char* kDownloadBannerName = "Download Zavo free";

QPixmap HeaderBanner();           // 884 x 91: product name, version, maker's mark
QPixmap BannerPicture(int index);  // 0: space offered to advertisers (330 x 67); 1 (330 x 67), 2 (329 x 66): advertisements
QPixmap DownloadBanner();         // 541 x 37: the sister product's download
QPixmap AdvertisementPicture();   // 628 x 396
QPixmap TeamPicture();            // 644 x 274: the contact window's picture
QPixmap ViewerFramePicture();     // 540 x 425: the text viewer's background
// What the two pictures that act as buttons say, for screen readers.
QString DownloadBannerName();
QString AdvertisementName();
QIcon ProgramIcon();  // 64 x 64, the desktop icon's picture, for ratios 1 and 2

}  // namespace qv
