#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "ar_games/token_finding/black_hole_trovi.h"
#include "ar_games/token_finding/finding_token_manager.h"
#include "ar_games/token_finding/ui_finding_token.h"
#include "engine/world/camera.h"
#include "journeys/hunt_steps.h"
#include "platform/configuration.h"
#include "platform/motion.h"
#include "support/app/sandbox.h"

namespace Trovi::TokenSteps {

using GameState = FindingTokenManager::GameState;

// One quiz, whose answer is O.
inline constexpr char kOneQuiz[] = R"({"content": {"quizzes": [
    {"quiz_id": 3000000000, "quiz_type": 1, "question": "피보는 보라색이다.", "answer": 1}]}})";

// What `openssl` makes of an enciphered field, with the sandbox's pass phrase and vector.
inline std::string DecipherWithOpenSsl(const std::string& base64) {
  const auto& configuration = Use<platform::Configuration>();
  const std::string command = "printf '%s' '" + base64 + "' | openssl enc -d -aes-256-cbc -a -A -K $(printf '%s' '" +
                              configuration.Text("request_pass_phrase") +
                              "' | openssl dgst -sha256 -r | cut -d' ' -f1) -iv " + configuration.Text("request_iv") +
                              " 2>/dev/null";
  const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
  std::string read;
  char chunk[256];
  while (output && fgets(chunk, sizeof chunk, output.get())) read += chunk;
  return read;
}

inline Ref<BlackHoleTrovi> Portal(const Ref<FindingTokenManager>& game) {
  for (const Ref<BlackHoleTrovi>& portal : game->Screen()->Pool()) {
    if (portal->Object()->ActiveSelf()) return portal;
  }
  return nullptr;
}

// From home to the nearest token spot's popup, on the map.
inline void OpenTheNearestSpot(Driver& app, ScriptedPhone& phone) {
  HuntSteps::OnTheMap onMap(app, phone);
  onMap.OpenFromHome();
  const Ref<MapPinBase> pin = onMap.WalkToNearest(MapPinBase::PIN_TYPE::TOKEN_TYPE);
  const std::optional<Vector2> point = pin ? UncoveredPointOf(*pin) : std::nullopt;
  if (!point) throw std::runtime_error("No token spot can be tapped");
  app.TapAt(*point);
  app.WaitFor("UIFixTokenPopUp");
  app.Wait(0.5);
  app.Shot("token-spot");
}

// The popup's start, Pibbo's summon and the search, to a lucky tap on the first portal (made certain) and the quiz.
inline Ref<FindingTokenManager> PlayToTheQuiz(Driver& app) {
  app.Tap("Start_Btn");
  Ref<FindingTokenManager> game;
  app.WaitUntil([&] { return (game = FindingTokenManager::Instance()) && game->CurrentState() == GameState::Start; });
  app.WaitFor("피보 소환하기");
  app.Shot("token-help");
  app.Tap("피보 소환하기");
  app.WaitFor("토큰 찾기 시작");
  app.Tap("토큰 찾기 시작");
  app.WaitUntil([&] { return game->CurrentState() == GameState::Playing; }, 5);
  app.WaitUntil([&] { return Portal(game) != nullptr; }, 6);
  // The phone turns to the portal, which may have come beside the mascot, out of view.
  const Ref<SceneObject> camera = game->ArCamera->Object();
  Use<platform::PhoneAim>().LookAlong(Portal(game)->Object()->Position() - camera->Position(), camera->Rotation());
  app.Wait(0.6);
  app.Shot("token-search");
  FindingTokenManager::FindingTokenGameData().CouponProbability = 1.1f;
  const Vector3 point = game->ArCamera->WorldToScreen(Portal(game)->Object()->Position());
  app.TapAt({point.x, point.y});
  app.WaitFor("QuizPanel", 10);
  app.Shot("token-quiz");
  return game;
}

}  // namespace Trovi::TokenSteps
