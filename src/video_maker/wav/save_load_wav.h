#pragma once

#include <string>
#include <vector>

#include "engine/scene/audio.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"
#include "video_maker/wav/wav_file.h"

namespace Trovi {

// Keeps one voice file per recorded segment in the maker's WAV folder, trimmed of silence, with undo of the last and
// loading one back into an audio source.
class SaveLoadWav final : public Component {
 public:
  static constexpr int HEADER_SIZE = WavFormat::HEADER_SIZE;

  // The maker's WAV folder, below its working folder.
  static std::string WavFolder();

  // Nothing for an empty name. With makeClipShort the clip is first trimmed of silence.
  void Save(const std::string& filename, const WavClip& clip, bool makeClipShort);
  // The name with ".wav", in the app's data folder; an absolute name as it stands.
  static std::string GetPath(const std::string& filename);
  // A file "voice_<game time>.wav" in the WAV folder, trimmed; its path joins the list. The folder argument is the
  // caller's and is not read.
  void SavePartAudio(const WavClip& clip, const std::string& s_videoFileDirectoryPath);
  void RemovePrevSegment();
  // Forgets the list and empties the WAV folder.
  void Reset();
  // Loads the file into the source, named as given; nothing for a missing one.
  Routine Load(std::string filename, Ref<AudioSource> audioSource);
  // The joined file is never made; the callback is not called.
  void CombineWavFile(Action callback);

  const std::vector<std::string>& SavedPaths() const { return a_saveWavPaths; }

 private:
  std::vector<std::string> a_saveWavPaths;
};

}  // namespace Trovi
