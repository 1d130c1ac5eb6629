/*
 * Writes recorded voice clips as WAV files, remembers the path of each recorded segment in order,
 * and loads a file back into an audio source. SavePartAudio adds to the end of the list and
 * RemovePrevSegment takes from that end, so undo runs latest first. Reset drops list and folder
 * together. Failures while deleting are shown in a message box, while those of a save pass to the
 * caller.
 */
#include "video_maker/wav/save_load_wav.h"

#include <filesystem>

#include "core/overlay/message_box.h"
#include "core/util/file_util.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "engine/scene/time.h"
#include "platform/files.h"
#include "video_maker/record/ui_make_video_record_video.h"

namespace Trovi {
namespace {

bool EndsWith(const std::string& text, std::string_view end) {
  // The size test must come first: with a shorter text the unsigned subtraction would wrap and
  // compare would throw.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string SaveLoadWav::WavFolder() { return UIMakeVideo_recordVideo::GetSaveWavFileDirectoryPath(); }

std::string SaveLoadWav::GetPath(const std::string& filename) {
  // The match is case-sensitive: "a.wav" stays, "a" becomes "a.wav" and "a.WAV" becomes
  // "a.WAV.wav".
  const std::string name = EndsWith(filename, ".wav") ? filename : filename + ".wav";
  if (std::filesystem::path(name).is_absolute()) return name;
  return Use<DataFolders>().persistent + "/" + name;
}

void SaveLoadWav::Save(const std::string& filename, const WavClip& clip, bool makeClipShort) {
  if (filename.empty()) return;
  // A threshold of 0 cuts only frames that are exactly zero in every channel; faint noise stays.
  SavWav::Save(GetPath(filename), makeClipShort ? WavFormat::TrimSilence(clip, 0) : clip);
}

void SaveLoadWav::SavePartAudio(const WavClip& clip, const std::string& /*s_videoFileDirectoryPath*/) {
  const std::string folder = WavFolder();
  Files::CreateFolder(folder);
  const std::string path = folder + "/" + Format("voice_{0}.wav", Time::Now());
  // Listed before the write, so a path may have no file if Save throws; RemovePrevSegment
  // therefore checks that it exists.
  a_saveWavPaths.push_back(path);
  Save(path, clip, true);
}

void SaveLoadWav::RemovePrevSegment() {
  if (a_saveWavPaths.empty()) return;
  const std::string path = a_saveWavPaths.back();
  // Leaves the list before the file is deleted, so a failed deletion does not block the next undo.
  a_saveWavPaths.pop_back();
  try {
    if (Files::Exists(path)) Files::Remove(path);
  } catch (const std::exception& error) {
    ShowMessageBox(error.what());
  }
}

void SaveLoadWav::Reset() {
  a_saveWavPaths.clear();
  try {
    const std::string folder = WavFolder();
    if (Files::FolderExists(folder)) FileUtil::DeleteFolder(folder);
  } catch (const std::exception& error) {
    ShowMessageBox(Format("SaveLoadWav>InitSaveDirectory exception:{0}", error.what()));
  }
}

// The arguments are taken by value because a coroutine can outlive the caller's variables.
Routine SaveLoadWav::Load(std::string filename, Ref<AudioSource> audioSource) {
  if (filename.empty() || !audioSource) co_return;
  const std::string path = GetPath(filename);
  if (!Files::Exists(path)) co_return;
  const std::optional<Bytes> bytes = Files::TryRead(path);
  // An unreadable file and undecodable bytes both end as a null clip and share the message below;
  // the source then keeps its current clip.
  AudioClipPtr clip = bytes ? AudioClip::Decode(*bytes, filename) : nullptr;
  if (!clip) {
    ShowMessageBox("file:" + path + " : the sound could not be read");
    co_return;
  }
  audioSource->SetClip(std::move(clip));
}

void SaveLoadWav::CombineWavFile(Action /*callback*/) {}

}  // namespace Trovi
