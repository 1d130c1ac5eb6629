#pragma once

#include <string>

#include "engine/base/bytes.h"
#include "engine/base/callback.h"

// What the record panel asks of the maker's parts built apart from it. Each is implemented by a component on the
// maker's template, which the maker finds by its interface (UIMakeVideo::FindLink).
namespace Trovi {

// The background sound chosen in the sound popup, and the volumes set in the volume popup.
class MakerSoundChoice {
 public:
  virtual ~MakerSoundChoice() = default;
  virtual bool IsSelectedBGSnd() const = 0;
  // The chosen sound's MP3 bytes: never a previewed one.
  virtual const Bytes& ChosenSoundBytes() const = 0;
  // The chosen sound is heard while a segment records, from that point of the clip, and stops when it pauses.
  virtual void PlayChosenFrom(float seconds) = 0;
  virtual void StopChosen() = 0;
};

// The duet partner's video beside the camera.
class MakerDuetPartner {
 public:
  virtual ~MakerDuetPartner() = default;
  // The record panel is shown or hidden; the partner then follows the panel's record state and segment removals.
  virtual void LaunchPanel(bool b_showFlag) = 0;
  // The partner video's file, whose sound goes under the combined clip; empty while it is not there.
  virtual std::string PartnerVideoFile() const = 0;
  // Answered with (true, the file) once the partner's copy has come, or (false, why) once it has failed: at once when
  // that is known, else when it is.
  virtual void ChkRemoveDownloadVideo(engine::Callback<void(bool, std::string)> ready) {
    const std::string file = PartnerVideoFile();
    ready(!file.empty(), file);
  }
  virtual bool PartnerHasSound() const = 0;
};

// The media import popup: a video from the phone's gallery.
class MakerMediaImport {
 public:
  virtual ~MakerMediaImport() = default;
  // Opens the phone's picker, the gallery permission being granted.
  virtual void SelectLocalMedia() = 0;
  // The imported file the clip is made from; empty before one is accepted.
  virtual std::string ImportedFile() const = 0;
};

}  // namespace Trovi
