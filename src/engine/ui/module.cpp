/*
 * Brings the UI layer into the engine: it hooks pointer dispatch to the current engine's input
 * event, registers the component types, the media ones included, and adds the gallery pages. It
 * works on Engine::Current(), so it has to run once that engine exists.
 */
#include "engine/ui/module.h"

#include "engine/media/media_player.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/kit_gallery.h"
#include "engine/ui/list_gallery.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {

void RegisterUiModule() {
  Engine::Current().OnInput.Add(&PointerEvents::Dispatch);
  RegisterComponents<RectTransform, Canvas>();
  RegisterComponents<Text, Button, Toggle, ToggleGroup, InputField, Slider, DropDown>();
  RegisterComponents<Image, ScrollView, RecyclingList>();
  RegisterComponents<MediaPlayer, MediaDisplay>();
  AddKitToGallery();
  AddListsToGallery();
}

}  // namespace engine
