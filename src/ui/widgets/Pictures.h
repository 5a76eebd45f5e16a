// SPDX-License-Identifier: MIT
#pragma once
// The program's pictures, drawn when first asked for: nothing ships as an
// image file. Sizes are the ones the windows were laid out for, in
// device-independent pixels.

#include <QIcon>
#include <QPixmap>

namespace qv {

// The device pixel ratio of the finest screen: pictures drawn for it are made
// smaller for a coarser screen, never larger.
qreal FinestScreenRatio();
// A transparent picture of `size` device-independent pixels with `ratio`
// device pixels to each: whatever is painted on it is drawn at that resolution.
QPixmap PictureCanvas(QSize size, qreal ratio = FinestScreenRatio());

QPixmap HeaderBanner();           // 884 x 91: product name, version, maker's mark
QPixmap BannerPicture(int index);  // 0: space offered to advertisers (330 x 67); 1 (330 x 67), 2 (329 x 66): advertisements
QPixmap DownloadBanner();         // 541 x 37: the sister product's download
QPixmap AdvertisementPicture();   // 628 x 396
// What the two pictures that act as buttons say, for screen readers.
QString DownloadBannerName();
QString AdvertisementName();
QPixmap ProgramIconPixmap();  // 64 x 64
QIcon ProgramIcon();

}  // namespace qv
