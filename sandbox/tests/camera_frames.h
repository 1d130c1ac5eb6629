#pragma once

#include <string>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "base/files.h"

namespace sandbox {

// A street-like frame of random blocks on a grey wall, with the product's picture turned 30 degrees and shrunk, a
// third covered. The wall is painted, so that the same product makes the same frame every time.
inline std::string CloudFrame(const std::string& product) {
  cv::Mat frame(480, 640, CV_8UC3, cv::Scalar(120, 130, 140));
  cv::RNG dice(7);
  for (int i = 0; i < 160; ++i) {
    const cv::Point corner(dice.uniform(0, 640), dice.uniform(0, 480));
    cv::rectangle(frame, corner, corner + cv::Point(dice.uniform(8, 60), dice.uniform(8, 60)),
                  cv::Scalar(dice.uniform(0, 255), dice.uniform(0, 255), dice.uniform(0, 255)), cv::FILLED);
  }
  if (!product.empty()) {
    const cv::Mat picture = cv::imread(BuildFolder() + "/assets/Icon/TroviStoreProducts/" + product + ".jpg");
    cv::Mat turn = cv::getRotationMatrix2D({picture.cols / 2.f, picture.rows / 2.f}, -30, 0.6);
    turn.at<double>(0, 2) += 320 - picture.cols / 2.0;
    turn.at<double>(1, 2) += 240 - picture.rows / 2.0;
    cv::warpAffine(picture, frame, turn, frame.size(), cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
    cv::rectangle(frame, {380, 0}, {640, 480}, cv::Scalar(70, 60, 50), cv::FILLED);
  }
  std::vector<unsigned char> jpeg;
  cv::imencode(".jpg", frame, jpeg);
  return {jpeg.begin(), jpeg.end()};
}

}  // namespace sandbox
