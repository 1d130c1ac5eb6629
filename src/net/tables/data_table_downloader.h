#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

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

  // One queued download.
  struct DownLoadDataBase {
    virtual ~DownLoadDataBase() = default;
    // The table that a downloaded document holds. Throws when it holds none.
    virtual std::shared_ptr<DataTableList> Parse(std::string_view /*msg*/) const { return nullptr; }
    std::string URL;
  };
  template <class T>
  struct DownLoadData final : DownLoadDataBase {
    std::shared_ptr<DataTableList> Parse(std::string_view msg) const override {
      auto table = std::make_shared<T>();
      table->JsonConvert(msg);
      return table;
    }
  };

  template <class T>
  void DownLoad(std::string url) {
    auto data = std::make_unique<DownLoadData<T>>();
    data->URL = std::move(url);
    DownLoad(std::move(data));
  }

 private:
  void DownLoad(std::unique_ptr<DownLoadDataBase> data);
  void StartNext();
  void Send();
  void Received(const HttpResponse& response);
  void Failed(const std::string& why);
  void Complete(std::shared_ptr<DataTableList> table);

  std::deque<std::unique_ptr<DownLoadDataBase>> _downLoadQueue;
  std::unique_ptr<DownLoadDataBase> _curDownLoadData;
  bool _send = false;
  int _retryCount = 0;
};

}  // namespace Trovi
