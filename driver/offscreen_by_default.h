#pragma once

namespace driver {

// Before the application object exists: Qt's offscreen platform, unless the caller chose one
// (QT_QPA_PLATFORM). Returns true, so that it can run in a constructor's initialiser list.
bool use_offscreen_unless_chosen();

}  // namespace driver
