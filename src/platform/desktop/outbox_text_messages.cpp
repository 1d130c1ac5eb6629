/*
 * Turns a composed message into an "sms" record in the outbox and a toast. One pass over the
 * recipients builds both the record's JSON array and the toast's readable line.
 */
#include "platform/desktop/outbox_text_messages.h"

#include "engine/base/json.h"
#include "platform/desktop/head_up_toast.h"
#include "platform/desktop/outbox.h"

namespace platform {

using namespace engine;

namespace {

constexpr std::string_view kComposed = "문자 메시지를 보냈어요";

class OutboxTextMessages final : public TextMessages {
 public:
  void Compose(const TextMessage& message) override {
    Json recipients = Json::Array();
    std::string to;
    for (const std::string& recipient : message.recipients) {
      recipients.Push(recipient);
      // The recipients "A" and "B" become "A, B"; without recipients the line stays empty.
      to += (to.empty() ? "" : ", ") + recipient;
    }
    WriteToOutbox("sms", Json::Object({{"recipients", recipients}, {"body", message.body}}));
    ShowHeadUpToast(std::string(kComposed), to);
  }
};

}  // namespace

std::shared_ptr<TextMessages> MakeOutboxTextMessages() { return std::make_shared<OutboxTextMessages>(); }

}  // namespace platform
