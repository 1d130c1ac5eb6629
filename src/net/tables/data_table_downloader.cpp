#include "net/tables/data_table_downloader.h"

#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "net/command/ui_progress_bar_popup.h"
#include "net/links.h"
#include "platform/application.h"
#include "platform/http.h"

namespace Trovi {
namespace {

// Far above any table; an answer that runs on past it would otherwise fill the memory.
constexpr size_t kMaxDocumentBytes = 16 << 20;

}  // namespace

void DataTableDownLoader::DownLoad(std::unique_ptr<DownLoadDataBase> data) {
  _downLoadQueue.push_back(std::move(data));
  if (!_send) StartNext();
}

void DataTableDownLoader::StartNext() {
  _send = !_downLoadQueue.empty();
  if (!_send) return;
  _curDownLoadData = std::move(_downLoadQueue.front());
  _downLoadQueue.pop_front();
  _retryCount = 0;
  Send();
}

// A URL is sent as the server names it, but the client refuses every scheme but http and https: a "file://" from the
// reply would otherwise read a file of the phone in as a table.
void DataTableDownLoader::Send() {
  Http::Client().Send({.url = _curDownLoadData->URL, .timeOut = kTimeOut, .maxBytes = kMaxDocumentBytes},
                      {this, &DataTableDownLoader::Received});
}

void DataTableDownLoader::Received(const HttpResponse& response) {
  if (!response.Ok()) return Failed(response.error);
  std::shared_ptr<DataTableList> table;
  try {
    table = _curDownLoadData->Parse(response.Text());
  } catch (const std::runtime_error& error) {
    return Failed(error.what());  // most likely cut short, or a captive portal's page
  }
  Complete(std::move(table));
}

void DataTableDownLoader::Failed(const std::string& why) {
  Log::Debug("!!!" + std::to_string(_retryCount));
  if (_retryCount < MAX_RETRY) {
    ++_retryCount;
    return Send();
  }
  // Without this line a table that failed for good would leave no trace of which one or why: the notice names none,
  // and while the video maker is open there is no notice at all.
  Log::Error(_curDownLoadData->URL + " could not be downloaded: " + why);
  const auto* videoMaker = TryUse<VideoMakerPresence>();
  if (videoMaker && videoMaker->IsActive()) return;
  ShowNoticeOnTop("현재 네트워크 가 불안정합니다.\n잠시 후 다시 이용해 주세요", [] { Use<Application>().Quit(); });
}

void DataTableDownLoader::Complete(std::shared_ptr<DataTableList> table) {
  const auto finished = std::move(_curDownLoadData);
  CompleteMsg(std::move(table), finished->URL, static_cast<int>(_downLoadQueue.size()));
  if (_downLoadQueue.empty()) HidePopup<UIProgressBarPopUp>();
  StartNext();
}

}  // namespace Trovi
