#pragma once

#include <memory>

#include "platform/text_messages.h"

namespace platform {

// The text-message composer of a desktop: the message goes to the outbox with its recipients and body exactly as the
// composer was given them, and a head-up toast says to whom.
std::shared_ptr<TextMessages> MakeOutboxTextMessages();

}  // namespace platform
