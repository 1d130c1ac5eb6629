#pragma once

#include <algorithm>

#include "server/call.h"

namespace sandbox {

// The rows from `first` up to, but without, `end` of a list of `total`.
struct Page {
  int64_t first;
  int64_t end;
  int64_t size;
  int64_t total;

  int64_t Number() const { return first / size + 1; }
  int64_t Count() const { return (total + size - 1) / size; }
  bool HasNext() const { return end < total; }
};

inline Page PageFrom(int64_t first, int64_t size, int64_t total) {
  return {first, std::min(first + size, total), size, total};
}

inline int64_t PageSize(const Call& call) { return std::clamp<int64_t>(call.Integer("limit"), 1, 255); }

// By "page" and "limit". Some screens ask for the first page as 0, others as 1.
inline Page NumberedPage(const Call& call, int64_t total) {
  const int64_t number = std::clamp<int64_t>(call.Integer("page"), 1, 1'000'000);
  return PageFrom((number - 1) * PageSize(call), PageSize(call), total);
}

// By "end_cursor" and "limit", for a list that grows at its head. The cursor is the number of rows left, which new
// rows do not shift.
inline Page CursorPage(const Call& call, int64_t total) {
  const int64_t left = call.Text("end_cursor").empty() ? total : call.Integer("end_cursor");
  return PageFrom(total - std::clamp<int64_t>(left, 0, total), PageSize(call), total);
}

inline Json PageInfo(const Page& page) {
  return {{"next_page", Flag(page.HasNext())}, {"end_cursor", std::to_string(page.total - page.end)}};
}

}  // namespace sandbox
