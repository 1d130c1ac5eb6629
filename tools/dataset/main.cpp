// Makes the stores' image-target data set from the products' pictures: the features file (.dat) and the list of its
// targets (.xml) that the recognition scene copies and loads.
//   trovi-dataset <pictures folder> <out folder> <name>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/scene/texture.h"
#include "engine/vision/image_targets.h"

namespace {

// A file that cannot be opened reads as empty bytes; nothing is thrown here.
engine::Bytes ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& path, engine::ByteView bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: trovi-dataset <pictures folder> <out folder> <name>\n");
    return 2;
  }
  std::vector<std::filesystem::path> pictures;
  for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
    // The match is exact and case-sensitive: "bun.jpg" is taken, while "bun.JPG" and "bun.jpeg"
    // are passed over.
    if (entry.path().extension() == ".jpg") pictures.push_back(entry.path());
  }
  // A directory is listed in no set order, so sorting gives the targets the same order on each run
  // over the same pictures.
  std::sort(pictures.begin(), pictures.end());
  engine::ImageTargetSet set;
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DataSet>\n";
  for (const auto& path : pictures) {
    const engine::TexturePtr picture = engine::Texture::Decode(ReadAll(path));
    const std::string name = path.stem().string();
    // The null check has to come first, since Add is given the dereferenced picture. Either
    // failure ends the run with 1 before the output folder is made, so a bad picture leaves
    // earlier output files as they were.
    if (!picture || !set.Add(name, *picture)) {
      std::fprintf(stderr, "%s: too few features\n", path.c_str());
      return 1;
    }
    // The size is width then height in pixels, parted by a space: a 512 by 384 picture gives
    // size="512 384".
    xml += "  <ImageTarget name=\"" + name + "\" size=\"" + std::to_string(picture->Width()) + " " +
           std::to_string(picture->Height()) + "\"/>\n";
  }
  xml += "</DataSet>\n";
  const std::filesystem::path out = argv[2];
  std::filesystem::create_directories(out);
  // The suffix is appended to the whole name, so one with a dot keeps it: "stores.v2" becomes
  // "stores.v2.dat".
  WriteAll(out / (std::string(argv[3]) + ".dat"), set.Save());
  const std::string_view text = xml;
  WriteAll(out / (std::string(argv[3]) + ".xml"),
           engine::ByteView(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  std::printf("%zu targets\n", set.Count());
  return 0;
}
