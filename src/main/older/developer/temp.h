#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/json.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

// A developer's check of the older start-up road: it logs each moment of its life and, a second after it starts,
// asks for the version on the video screens' request path and then tries the automatic login.
class Temp final : public Component {
 public:
  static constexpr double kDelaySeconds = 1;

  // A keyed record: equal, and hashed, by its index alone.
  struct RefData {
    int32_t i_idx = 0;
    std::string s_str;

    std::string ToString() const;
    bool operator==(const RefData& other) const { return i_idx == other.i_idx; }
    struct Hash {
      size_t operator()(const RefData& data) const { return std::hash<int32_t>()(data.i_idx); }
    };
  };

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void CheckVersion();
  void CheckedVersion(bool success, const Json& answer, const std::string& text);
};

}  // namespace Trovi
