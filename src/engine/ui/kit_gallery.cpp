/*
 * Lists the kit's gallery pages, each a name paired with a function that instantiates a prefab
 * from "gallery/kit/" when the page is shown. Some functions then find a child and put it in a
 * particular state, such as an open drop-down.
 */
#include "engine/ui/kit_gallery.h"

#include "engine/scene/gallery.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

Ref<SceneObject> Show(const std::string& page) { return SceneObject::Instantiate("gallery/kit/" + page); }

void ShowOverBackdrop(const std::string& popup) {
  Show("Backdrop");
  Show(popup);
}

void ShowType() {
  Show("Type")
      ->Child<Text>("Markup_Txt")
      ->SetText("다음 등급까지 <color=#5B4BFF><size=40>520</size> LP</color> 남았어요");
}

}  // namespace

void AddKitToGallery() {
  AddToGallery({"kit/type", &ShowType});
  AddToGallery({"kit/buttons", [] { Show("Buttons"); }});
  // This page and the next share the "Fields" prefab and differ only in which control is active.
  AddToGallery({"kit/fields", [] { Show("Fields")->Child<InputField>("Nick_Input")->Focus(); }});
  AddToGallery({"kit/drop_down", [] { Show("Fields")->Child<DropDown>("Region_Drop")->Open(); }});
  AddToGallery({"kit/choices", [] { Show("Choices"); }});
  AddToGallery({"kit/states", [] { Show("States"); }});
  AddToGallery({"kit/dark", [] { Show("Dark"); }});
  AddToGallery({"kit/dialog", [] { ShowOverBackdrop("Reward"); }});
  AddToGallery({"kit/sheet", [] { ShowOverBackdrop("Report"); }});
}

}  // namespace engine
