#pragma once

#include <string>

namespace Trovi {

// With TROVI_MARKS set, prints "trovi-mark first-frame WIDTHxHEIGHT" when the first scene first draws and "trovi-mark
// home" when a home page first draws, each on a line of standard output, so that a measuring program can time a start.
void PrintMarksIfAsked();

// "trovi-mark TEXT" on a line of its own, at once.
void PrintMark(const std::string& text);
// A home page is shown and no scene change is under way.
bool HomeIsUp();

}  // namespace Trovi
