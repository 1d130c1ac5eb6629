#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "net/tables/data_table_list.h"

namespace platform {
struct HttpResponse;
}

namespace Trovi {

// Fetches table documents one after another. When one has failed for good it tells the player and fetches no more.
class DataTableDownLoader final : public Component {
 public:
  static constexpr int MAX_RETRY = 3;
  // A stalled download would otherwise hold start-up on its splash for ever.
  static constexpr double kTimeOut = 15;

  // `queueCnt` is the number of downloads still waiting.
  using CompleteCallBack = Callback<void(std::shared_ptr<DataTableList> table, const std::string& url, int queueCnt)>;
  CompleteCallBack CompleteMsg;

  template <class T>
  void DownLoad(std::string url) {
    DownLoad(std::make_shared<T>(), std::move(url));
  }
  void DownLoad(std::shared_ptr<DataTableList> emptyTable, std::string url);

 private:
  struct DownLoadData {
    std::shared_ptr<DataTableList> table;
    std::string URL;
  };

  void StartNext();
  void Send();
  void Received(const HttpResponse& response);
  void Failed(const std::string& why);
  void Complete();

  std::deque<DownLoadData> _downLoadQueue;
  DownLoadData _curDownLoadData;
  bool _send = false;
  int _retryCount = 0;
};

}  // namespace Trovi
