// SPDX-License-Identifier: MIT
#pragma once
// Qt ends the process with abort() when no platform plugin can start: no
// display can be reached, or the Wayland plugin is not installed. While the
// application object is being made, Qt's messages are held back; a fatal one
// becomes one clear line on stderr and exit status 1.

namespace qv {

// Call right before making the QApplication, and EndPlatformStart() right
// after: the messages held back in between are then written as Qt would have.
void BeginPlatformStart();
void EndPlatformStart();

}  // namespace qv
