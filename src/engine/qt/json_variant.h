#pragma once

#include <QVariant>

#include "engine/base/json.h"

namespace engine {

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An array of numbers becomes a point, size, vector or rectangle when `wanted` is one.
QVariant ToVariant(const Json& value, QMetaType wanted = {});
Json FromVariant(const QVariant& value);

}  // namespace engine
