#pragma once

#include "engine/base/reflect.h"
#include "net/command/api_container.h"
#include "platform/http.h"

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
    command->_codec = {&WriteRequest<typename T::RequestType>, &Receive<Container>,
                       &ReadReply<typename T::ResponseType>};
    command->_ownRecord = &command->_requestData;
    command->_requestData.api_code = WireCode(static_cast<int>(T::kInfo.type));
    command->_requestData.return_type = "json";
    return std::unique_ptr<ApiDataBase>(command);
  }

 private:
  template <class Record>
  static void WriteRequest(const void* written, HttpRequest& exchange) {
    [[maybe_unused]] const Record& record = *static_cast<const Record*>(written);
    if constexpr (std::is_base_of_v<GetRequestBase, Record>) {
      exchange.method = HttpRequest::Method::Get;
    } else if constexpr (std::is_base_of_v<MultisectionRequestBase, Record>) {
      exchange.method = HttpRequest::Method::PostMultipart;
      ForEachField(record, [&](std::string_view key, const auto& value) { AddPart(exchange, key, value); });
    } else {
      // Each value is escaped here, once, not by its caller: a "&", "=" or "+" that a player typed would otherwise
      // split the form or change the value.
      Form form;
      ForEachField(record, [&](std::string_view key, const auto& value) { form.Set(key, value); });
      exchange.method = HttpRequest::Method::PostForm;
      exchange.form = form.Encode();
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

  static void AddPart(HttpRequest& exchange, std::string_view key, const std::string& text);
  static void AddPart(HttpRequest& exchange, std::string_view key, const FormFile& file);
  static void AddPart(HttpRequest& exchange, std::string_view key, const OptionalFormFile& file);
};

template <class... T>
void RegisterCommands() {
  (AddCommandFactory(&CommandCodec::Make<T>), ...);
}

}  // namespace Trovi
