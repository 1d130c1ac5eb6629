#pragma once

#include <string>

namespace Trovi::MakerState {

// What the camera picture reads of the open maker.
bool IsMakerOpen();
bool IsDuet();
bool IsRecordPanel();
bool HasCameraPermission();
// Whether the maker was opened to take part in a hashtag's challenge, and that hashtag; empty when it was not.
bool IsChallenge();
std::string ChallengeHashtag();

}  // namespace Trovi::MakerState

namespace Trovi::MakerState {

// Shows a filter's title on the record panel for a moment, when there is one.
void ShowFilterTitle(const std::string& title);

}  // namespace Trovi::MakerState
