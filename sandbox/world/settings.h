#pragma once

#include <functional>
#include <string>

namespace sandbox {

// Where the server is and where its files are.
struct Settings {
  std::string address;         // "http://127.0.0.1:8720"
  std::string config_file;     // Shared with the app.
  std::string content_folder;  // sandbox/data; never written.
  std::string assets_folder;   // The app's art, which some pictures borrow.
  std::string data_folder;     // The saved state and the uploads.
  std::string cache_folder;    // Pictures already drawn.
  std::string clip_folder;     // The video clips and their thumbnails.
  std::function<void(const std::string& line)> print;
  // The map tiles are kept in at most this many files, below the cache folder's tiles/.
  size_t drawn_tiles_kept = 512;
};

}  // namespace sandbox
