#pragma once

#include <string>

#include <boost/describe/enum.hpp>

#include "engine/base/callback.h"

namespace platform {

// The phone's gallery: `Use<MediaPicker>()`.
class MediaPicker {
 public:
  enum class Kind { Image, Video };
  enum class Permission { Denied, Granted, ShouldAsk };
  BOOST_DESCRIBE_NESTED_ENUM(Permission, Denied, Granted, ShouldAsk)
  // Gets the file's path, or an empty one when the player chose nothing.
  using Picked = engine::Callback<void(const std::string&)>;

  virtual ~MediaPicker() = default;
  // Only with Granted is `picked` called, in a later frame.
  virtual Permission Pick(Kind kind, const std::string& title, Picked picked) = 0;
  // Opens the screen where the permission can be given; false when there is none.
  virtual bool OpenSettings() = 0;
};

}  // namespace platform
