import kit

// Stands between two scenes, behind the loading overlay, so that the first is freed before the second is built.
Group {}
