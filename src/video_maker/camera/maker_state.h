#pragma once

#include <string>

namespace Trovi::MakerState {

// What the camera picture reads of the open maker.
bool IsMakerOpen();
bool IsDuet();
bool IsRecordPanel();
bool HasCameraPermission();
// The hashtag of the challenge the maker was opened to take part in; empty when it was not.
std::string ChallengeHashtag();

}  // namespace Trovi::MakerState

namespace Trovi::MakerState {

// Shows a filter's title on the record panel for a moment, when there is one.
void ShowFilterTitle(const std::string& title);

}  // namespace Trovi::MakerState
