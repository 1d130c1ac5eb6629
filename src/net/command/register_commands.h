#pragma once

#include "engine/base/reflect.h"
#include "net/command/api_container.h"
#include "net/command/web_net_data.h"

// Include this only where a family of commands is registered: here their records' forms and readers are compiled, so
// that no screen has to.
namespace Trovi {

class CommandCodec {
 public:
  template <class T>
  static std::unique_ptr<ApiDataBase> Make() {
    using Container = ApiContainer<typename T::RequestType, typename T::ResponseType>;
    Container* command = new T();
    command->_info = T::kInfo;
    command->_codec = {&MakeRequest<typename T::RequestType>, &Receive<Container>,
                       &ReadReply<typename T::ResponseType>};
    command->_ownRecord = &command->_requestData;
    command->_requestData.api_code = WireCode(static_cast<int>(T::kInfo.type));
    command->_requestData.return_type = "json";
    return std::unique_ptr<ApiDataBase>(command);
  }

 private:
  // The form or the sections as the record holds them now: a change to the record after this reaches no request.
  template <class Record>
  static std::unique_ptr<WebNetDataBase> MakeRequest(const void* written) {
    [[maybe_unused]] const Record& record = *static_cast<const Record*>(written);
    if constexpr (std::is_base_of_v<MultisectionRequestBase, Record>) {
      auto upload = std::make_unique<WebNetMultiSectionData>();
      ForEachField(record, [&](std::string_view key, const auto& value) { AddPart(upload->PostData, key, value); });
      return upload;
    } else {
      // An empty form goes as a plain GET.
      auto request = std::make_unique<WebNetData>();
      if constexpr (!std::is_base_of_v<GetRequestBase, Record>) {
        // Each value is escaped when the form is encoded, once, not by its caller: a "&", "=" or "+" that a player
        // typed would otherwise split the form or change the value.
        ForEachField(record, [&](std::string_view key, const auto& value) { request->PostData.Set(key, value); });
      }
      return request;
    }
  }

  template <class Container>
  static void Receive(ApiDataBase& command, const Json& answer) {
    static_cast<Container&>(command).OnReceive(FromJson<typename Container::ResponseType>(answer));
  }

  template <class Reply>
  static void ReadReply(const Json& answer, void* reply) {
    *static_cast<Reply*>(reply) = FromJson<Reply>(answer);
  }

  static void AddPart(std::vector<HttpPart>& parts, std::string_view key, const std::string& text);
  static void AddPart(std::vector<HttpPart>& parts, std::string_view key, const FormFile& file);
  static void AddPart(std::vector<HttpPart>& parts, std::string_view key, const OptionalFormFile& file);
};

template <class... T>
void RegisterCommands() {
  (AddCommandFactory(&CommandCodec::Make<T>), ...);
}

}  // namespace Trovi
