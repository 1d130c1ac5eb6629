#pragma once

#include "engine/scene/component.h"
#include "feed/module.h"
#include "net/images/module.h"
#include "platform/prelude.h"
#include "video_maker/module.h"
#include "video_maker/shell/maker_links.h"

namespace Trovi {

// The maker with what its templates borrow from other features: the feed's player and video widget, and the pictures
// that come by address.
inline void RegisterMakerAndItsNeeds() {
  RegisterImagesModule();
  RegisterFeedModule();
  RegisterVideoMakerModule();
}

// The sound popup's choice, as the maker's link gives it: a background sound chosen, with its MP3 bytes.
struct ChosenTrack final : Component, MakerSoundChoice {
  bool IsSelectedBGSnd() const override { return true; }
  const Bytes& ChosenSoundBytes() const override { return bytes; }
  void PlayChosenFrom(float) override {}
  void StopChosen() override {}
  Bytes bytes;
};

}  // namespace Trovi
