#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/singleton.h"
#include "records/random_box.h"

namespace Trovi {

// The daily random box: whether it may be opened now, and why not.
class RandomBoxManager final : public MonoDontDestroySingleton<RandomBoxManager> {
 public:
  using UpdateRandomboxState = Event<>;

  // Until the reply there is no box.
  void RequestGetRandomBoxes();
  // With `reason`, a refusal is explained in a notice.
  bool IsRandomBox(bool reason);
  // Opens the box when it may be opened, without an advert.
  void OpenRandomBox();
  // The home page's way: the reason it may not be opened, or the offer of an advert before it is.
  void OfferRandomBox();
  // 0 when there is no box.
  uint64_t ID() const { return Box() ? Box()->id : 0; }

  // A cool-down has started or ended.
  UpdateRandomboxState UpdateRandomboxStateCallback;

 private:
  static constexpr float kReady = -1;

  void CompleteGetRandomBoxes(const API::GetRandomBoxesResponse& response);
  // The first box of the last reply; null before it, while a request is pending, or when it held none.
  const API::GetRandomBoxesResponse::RandomBoxData* Box() const;
  Routine CheckRemainTime(int remainTime);
  bool IsEventOpen() const;
  // Nothing when the box may be opened.
  std::optional<std::string> Refusal() const;

  std::optional<API::GetRandomBoxesResponse> _response;
  float _deltaAcc = kReady;  // seconds of the cool-down that have passed
};

}  // namespace Trovi
