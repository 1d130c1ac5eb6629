#pragma once

namespace bench {

// The floor every start is compared with: a bare Qt Quick window of that size showing one Korean label. It marks its
// first frame as the app does.
int RunFloor(int argc, char** argv, int width, int height);

// Saves the whole screen of the display as a PNG, to show what a run measured.
int SaveScreen(int argc, char** argv, const char* file);

}  // namespace bench
