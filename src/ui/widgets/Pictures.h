#pragma once
// The program's pictures, drawn when first asked for: nothing ships as an
// image file. Sizes are the ones the windows were laid out for.

#include <QIcon>
#include <QPixmap>

namespace qv {

QPixmap HeaderBanner();           // 884 x 91: product name, version, maker's mark
QPixmap BannerPicture(int index);  // 0: space offered to advertisers (330 x 67); 1 (330 x 67), 2 (329 x 66): advertisements
QPixmap DownloadBanner();         // 541 x 37: the sister product's download
QPixmap AdvertisementPicture();   // 628 x 396
QPixmap ProgramIconPixmap();      // 64 x 64
QIcon ProgramIcon();

}  // namespace qv
