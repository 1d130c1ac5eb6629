#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"

namespace Trovi {

// Gathers the secrets that a run hands out (passwords and codes the app sends, sessions and tokens the server gives,
// OTP secrets) and everything the run writes where others can read it: every log line, of every level, and the
// phone's outbox. Check fails the test for each secret found there.
class SecretsWatch : public engine::Log::Sink, public engine::Tracked {
 public:
  SecretsWatch();
  ~SecretsWatch() override;
  SecretsWatch(const SecretsWatch&) = delete;
  SecretsWatch& operator=(const SecretsWatch&) = delete;

  void Keep(std::string_view secret);
  // The secret values of a request's form and of an answer, by their members' names.
  void TakeFromForm(std::string_view form);
  void TakeFromAnswer(std::string_view body);

  void Check(const std::string& outboxFile) const;

 private:
  void OnLine(engine::Log::Level level, std::string_view line) override;

  mutable std::mutex _mutex;
  std::set<std::string> _secrets;
  std::vector<std::string> _lines;
};

}  // namespace Trovi
