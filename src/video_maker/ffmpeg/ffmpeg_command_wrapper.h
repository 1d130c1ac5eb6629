#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "video_maker/ffmpeg/ffmpeg_handler_wrapper.h"

namespace Trovi {

// The video maker's FFmpeg jobs, run one after the other, each caller told of its own job only.
class FFmpegCommandWrapper final : public FFmpegHandlerWrapper {
 public:
  using Completion = Callback<void(bool, std::string)>;

  struct DATA_EXTRACT_SNAPSHOT {
    std::string s_targetPath;
    std::string s_snapshotPath;
  };
  struct DATA_EXTRACT_ALBUM_IMG {
    std::string s_targetPath;
    std::string s_extractImgFolderPath;
    int i_thumbW = 0;
    int i_thumbH = 0;
  };
  struct DATA_APPEND_VIDEO {
    std::vector<std::string> a_inputFilePaths;
    std::string s_outputPath;
    // Writes the concat list beside the first input.
    std::string GetInputFilePath() const;
  };
  struct DATA_MERGE_DUET_AUDIO {
    std::string s_targetPath;
    std::string s_duetMoviePath;
    std::string s_tempOutputPath;
    std::string s_outputPath;
  };
  struct DATA_ENCODE_INFO {
    std::string s_targetPath;
    std::string s_audioFilePath;
    float f_trimLeftTime = 0;
    float f_trimRightTime = 0;
    int i_sizeW = 0;
    int i_sizeH = 0;
    std::string s_bitrate;
    std::string s_tempOutputPath;
    std::string s_outputPath;
  };
  struct DATA_MERGE_CHALLENGE {
    std::string s_targetPath;
    std::string s_gifPath;
    std::string s_tempOutputPath;
    std::string s_outputPath;
    float f_xRatio = 0;
    float f_yRatio = 0;
    float f_scaleRatio = 1;
  };

  // One frame of the frame-by-frame extraction: the frame at i_index × 0.1 s, as "image<i_index>.jpg".
  struct ExtractImageParam {
    DATA_EXTRACT_ALBUM_IMG encodeInfo;
    int i_index = 0;
    void Run(FFmpegHandlerWrapper& receiver) const;
  };

  // The queue of the scene, or null.
  static Ref<FFmpegCommandWrapper> instance();

  // The music merge runs first when the maker has a background sound chosen; the record panel writes it to
  // bgAudio.mp3.
  void EncodeVideo(DATA_ENCODE_INFO encodeInfo, Completion completion);
  // Lays the duet partner's sound under the working video, once the partner's copy is in. Outside a duet, or with a
  // partner that has no sound, nothing runs, and the completion hears (true, "") at once.
  void MergeDuetAudio(Completion completion);
  void StartExtractMyalbum(DATA_EXTRACT_ALBUM_IMG encodeInfo, Completion completion, Action start = nullptr);
  void StartExtractMainThumbnail(DATA_EXTRACT_SNAPSHOT encodeInfo, Completion completion);
  void MergeChallengeMark(DATA_MERGE_CHALLENGE encodeInfo, Completion completion);
  // The overlay job reads the record as it runs, so this changes an overlay already waiting in the queue.
  void SetChallengeMarkInfo(DATA_MERGE_CHALLENGE encodeInfo) { encodeChallengeMergeInfo = std::move(encodeInfo); }
  void AppendVideo(DATA_APPEND_VIDEO info, Completion completion);
  // Outside the queue, for developers only.
  void DirectCommand(const std::string& commandText, Completion completion);
  // Also outside the queue: the first `count` frames one command each, the import popup's extraction interval
  // apart. The completion hears each frame's end.
  void ImsiExstractTest(DATA_EXTRACT_ALBUM_IMG encodeInfo, int count, Completion completion, Action start);

  Ref<ProgressLoading> GetProgressLoading() const { return progressLoading(); }
  // Beside the working video, its stem with the postfix: makeVideo_<postfix>.mp4.
  static std::string GetEncodeTempVideoFilePath(const std::string& s_postFix);
  static bool IsExists(const std::vector<std::string>& paths);
  // The frames of an album extraction in the order of their numbers.
  static std::vector<std::string> AlbumFrames(const std::string& folder);

  bool IsProceeding() const { return b_proceedingEncoding; }
  size_t QueuedJobs() const { return a_processList.size(); }

 private:
  // A job's own completion step hears the runner's result before the callers do, and gives the result they hear:
  // it turns a success into a failure only where FFmpeg ends well without having made what the job is for.
  using OwnCompletion = std::function<bool(bool success, std::string& message)>;

  // A job's work step builds its command and hands it to the runner, or throws for a precondition that fails. Its
  // record is held in the step as it was queued, not as JSON text: the JSON writer replaces bytes that are not UTF-8,
  // and a path holding them would then name another file.
  struct PROCESS_LIST_INFO {
    std::string s_processTitle;
    std::function<void()> toDoFunc;
    Action cb_start;
    OwnCompletion ownCompletion;
    std::vector<Completion> cb_complete;
    bool b_showProgress = true;
    double f_startTime = 0;

    // Records the start time and runs the work step; throws as the step does.
    void Start();
    // The job's own completion step, then the callers, with the result the own step gives; returns that result.
    bool Complete(bool b_success, std::string& s_errMsg) const;
  };

  void Awake() override;
  void OnDestroy() override;
  void Queue(PROCESS_LIST_INFO job);

  // The jobs' work and completion steps.
  static std::vector<std::string> StartExtractThumbnail(const DATA_EXTRACT_SNAPSHOT& encodeInfo);
  static bool CompleteStartExtractThumbnail(const DATA_EXTRACT_SNAPSHOT& encodeInfo, bool b_success,
                                            std::string& s_errMsg);
  static std::vector<std::string> StartExtractMyalbum(const DATA_EXTRACT_ALBUM_IMG& encodeInfo);
  static bool CompleteExtractMyalbum(bool b_success, const std::string& s_errMsg);
  // Throws when the chosen sound cannot be written.
  std::vector<std::string> StartMergeAudio();
  bool CompleteMergeAudio(bool b_success, const std::string& s_errMsg);
  std::vector<std::string> StartEncodeVideo();
  bool CompleteEncodeVideo(bool b_success);
  void StartMergeDuetAudio();
  void PartnerDownloaded(bool downloaded, std::string partnerFile);
  bool CompleteStartMergeDuetAudio(bool b_success);
  std::vector<std::string> StartMergeChallengeMark();
  static std::vector<std::string> MergeMark(const DATA_MERGE_CHALLENGE& config);
  bool CompleteMergeChallengeMark(bool b_success);
  static std::vector<std::string> StartAppendVideo(const DATA_APPEND_VIDEO& info);
  static bool CompleteAppendVideo(const DATA_APPEND_VIDEO& info, bool b_success, std::string& s_errMsg);

  void TakeOverHooks(std::string title, Action start, Completion completion);
  Routine TestF(DATA_EXTRACT_ALBUM_IMG encodeInfo, int count);
  void Test(const DATA_EXTRACT_ALBUM_IMG& encodeInfo, int index);
  void StartProcessList();
  void CompleteStartProcessList(bool b_success, std::string s_errMsg);

  bool b_proceedingEncoding = false;
  // The duet job is running and waits for the partner's copy before its command.
  bool b_waitingDuetDownload = false;
  // The last record of each kind; the jobs read them as they run, so that an earlier job's change reaches a later one.
  DATA_ENCODE_INFO encodeVideoInfo;
  DATA_MERGE_DUET_AUDIO encodeDuetAudioInfo;
  DATA_MERGE_CHALLENGE encodeChallengeMergeInfo;
  std::string s_mergeFailure;
  std::deque<PROCESS_LIST_INFO> a_processList;
};

}  // namespace Trovi
