#pragma once

namespace Trovi {

// With TROVI_BENCH naming a scenario, the app plays it by itself once the home page is up, prints what it measured as
// marks and quits. It is for the benchmark only, and a player never sees it.
//
//   popups   opens every screen of the gallery once; the costliest first opening of each popup
//   list     flings the kit's long list at 100 rows and at 100,000: the frames' costs of each
//   map      pans the map among the pins while tiles arrive: the frames' costs
//   hunt     a boss battle: the frames' costs
//   rounds   home, map, hunt and back, over and over: resident memory after the warm-up and at the end
//   feed     the spread feed against the server's clips: flicks from the release to the next video's first frame on
//            screen, a 720 by 1280 video's frame costs as it plays, and resident memory over 200 swipes
//
// A frame's cost is the main thread's work for it, drawing aside (engine/qt/frame_costs.h).
void StartBenchScenarioIfAsked();

}  // namespace Trovi
