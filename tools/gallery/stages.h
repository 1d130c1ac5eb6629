#pragma once

#include "engine/scene/gallery.h"
#include "engine/scene/routine.h"

namespace gallery {

// Registers, in the engine that has just started, whatever has gallery entries beyond the kit.
void RegisterModules();

// Brings about what an entry needs before it opens. Throws when it cannot.
engine::Routine PrepareStage(engine::GalleryEntry::Stage stage);

// Has the gallery's server answer as the entry asks.
void SetAnswers(const std::vector<engine::GalleryEntry::Answer>& answers);

// Whether the app has a use for the back key.
bool HasPanelToClose();

}  // namespace gallery
