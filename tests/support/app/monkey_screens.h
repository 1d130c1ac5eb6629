#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Trovi {

// The name of what the player sees now: the video maker's panel; the top popup; else the scene, with the page and tab
// that show in the main scenes, as "MainScene/Home/VIDEO_TYPE" or "BarMainScene/CollectPage".
std::string CurrentScreen();

// The short warning, which shows above the popups and outside their stack, while it shows.
std::optional<std::string> WarningShown();

// Not a panel: it stands for an upload that the server took, which ends the maker.
extern const char* const kUploadedVideo;

// Every screen the app has: its popups and pages, its scenes, the pages and tabs of the two main scenes, and the video
// maker's panels.
std::vector<std::string> AllScreens();

// Of all screens, those that no name in `reached` stands for.
std::vector<std::string> ScreensNotIn(const std::set<std::string>& reached);

}  // namespace Trovi
