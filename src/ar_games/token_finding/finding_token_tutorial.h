#pragma once

// The token hunt's tutorial is one class with the main page's part of it.
#include "main/bar_scene/main_scene_tutorials.h"
