#pragma once

#include <memory>
#include <string>

class QGuiApplication;

namespace sandbox {

// Qt draws text only while an application object lives. The main thread holds one of these for that.
class Easel {
 public:
  Easel();
  ~Easel();

 private:
  std::unique_ptr<QGuiApplication> _application;
};

// The PNG of an SVG document, at the document's own size. Any thread may call it while an Easel lives.
std::string DrawPng(const std::string& svg);

}  // namespace sandbox
