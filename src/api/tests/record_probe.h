/*
 * Turns a command type into a row of the command table. Case stores plain function pointers made
 * for that type, so the sweeps can fill, listen to and decode a command without naming its
 * records. FillRequest and the listener both work on the object that GetApi returns, so sample
 * values stay in it after the call.
 */
#pragma once

#include <limits>

#include "api/tests/command_table.h"
#include "api/tests/samples.h"
#include "engine/base/reflect.h"
#include "net/command/api_container.h"

// The part of a command's case that has to know its records.
namespace Trovi::API {

// Const strings bind here and keep their value; assigning to them would not compile.
inline void FillField(const std::string& /*fixed*/, std::string_view) {}
inline void FillField(std::string& field, std::string_view key) { field = SampleText(key); }
inline void FillField(Escaped& field, std::string_view key) { field = Escaped::Of(SampleText(key)); }
inline void FillField(FormFile& field, std::string_view key) {
  field = {ToBytes(SampleText(key)), "a.png", "image/png"};
}
template <std::integral T>
void FillField(T& field, std::string_view) {
  // The extreme values expose a wrong width or sign: a uint8_t gets 255, an int32_t -2147483648.
  field = std::is_signed_v<T> ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <class T>
ApiDataBase& FillRequest() {
  T& command = GetApi<T>();
  if constexpr (Reflected<typename T::RequestType>) {
    ForEachField(command.RequestData(), [](std::string_view key, auto& field) {
      if (key != "api_code" && key != "return_type") FillField(field, key);
    });
  }
  return command;
}

template <class Response>
void Forward(Handlers<const Response&>& handlers, Callback<void(const Json&)> heard) {
  // The lambda keeps its own copy of the callback because the reply comes after this function has
  // returned.
  handlers = Callback<void(const Response&)>::Unowned([heard](const Response& reply) { heard(ToJson(reply)); });
}

template <class Response>
Json Decode(const Json& answer) {
  return ToJson(FromJson<Response>(answer));
}

template <class T>
CommandCase Case(std::string code, CommandCase::Manner manner, std::string keys, std::string reply) {
  CommandCase row{std::move(code),
                  manner,
                  std::move(keys),
                  std::move(reply),
                  &FillRequest<T>,
                  nullptr,
                  &Decode<typename T::ResponseType>,
                  T::kInfo.unsureNotice};
  // Without CompleteMsg the listener stays null, and the test checks the reply through Decode
  // instead.
  if constexpr (requires(T & command) { command.CompleteMsg; }) {
    row.listen = [](Callback<void(const Json&)> heard) { Forward(GetApi<T>().CompleteMsg, std::move(heard)); };
  }
  return row;
}

}  // namespace Trovi::API
