/*
 * Plays an offer provider on the desktop: a wall adds points to a balance, and a points object
 * reads and spends it. SheetOfferwall makes both for a user id, and they meet only in PointsOf, so
 * a wall and a points object of the same user share one balance. Their answers come through
 * CallNextFrame, so a caller has returned from its request before it hears the result; closing the
 * sheet is answered at once.
 */
#include "platform/desktop/sheet_offerwall.h"

#include <map>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/background.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace platform {

using namespace engine;

namespace {

constexpr char kSheet[] = "ui/phone/OfferwallSheet";
constexpr int kSheetOrder = 29500;  // with the other adverts, over the app
// Added at each press of the offer button, which leaves the sheet open: two presses give 600.
constexpr int kOfferPoints = 300;

// Each member's points at the provider, by user id, for this run.
int& PointsOf(const std::string& userId) { return PerRun<std::map<std::string, int>>()[userId]; }

class SheetWall final : public Offerwall {
 public:
  explicit SheetWall(std::string userId) : _userId(std::move(userId)) {}
  // The sheet is kept across scenes, so it has to be destroyed with its wall.
  ~SheetWall() override { Release(); }

  void Show(const OfferwallOptions& /*options*/) override {
    // A second call while the sheet is open does nothing and raises no event.
    if (_sheet) return;
    _sheet = SceneObject::Instantiate(kSheet);
    if (!_sheet) {
      Log::Warning("Offerwall: the sheet cannot be shown");
      return CallNextFrame({this, [this] { OnLoadError(); }});
    }
    _sheet->KeepAcrossScenes();
    _sheet->Set("sortingOrder", kSheetOrder);
    _sheet->Child<Text>("Member_Text")->SetPlainText("회원 " + _userId);
    _sheet->Child<Button>("Offer_Btn")->OnClick.Add(this, [this] { PointsOf(_userId) += kOfferPoints; });
    _sheet->Child<Button>("Close_Btn")->OnClick.Add(this, &SheetWall::Close);
    CallNextFrame({this, [this] { OnLoaded(); }});
  }
  void Release() override {
    if (_sheet) _sheet->Destroy();
    _sheet = nullptr;
  }

 private:
  void Close() {
    // The sheet goes first, so a handler of OnClosed may call Show again and get a new one.
    Release();
    OnClosed();
  }

  std::string _userId;
  Ref<SceneObject> _sheet;
};

class SheetPoints final : public OfferPoints {
 public:
  explicit SheetPoints(std::string userId) : _userId(std::move(userId)) {}

  void RequestMyPoint() override {
    CallNextFrame({this, [this] { OnPointReceived(PointsOf(_userId)); }});
  }
  void UsePoint(int points) override {
    CallNextFrame({this, [this, points] {
                     int& held = PointsOf(_userId);
                     // Checked when the request is carried out, against the balance of that
                     // moment: with 300 held, two requests for 200 leave 100 and one error. A
                     // negative amount would otherwise add points.
                     if (points <= 0 || points > held) return OnUseError("not enough points");
                     held -= points;
                     OnUseResult(held);
                   }});
  }

 private:
  std::string _userId;
};

class SheetOfferwall final : public OfferwallService {
 public:
  std::shared_ptr<Offerwall> MakeOfferwall(const std::string& /*publisherKey*/, const std::string& userId) override {
    return std::make_shared<SheetWall>(userId);
  }
  std::shared_ptr<OfferPoints> MakePoints(const std::string& /*publisherKey*/, const std::string& userId) override {
    return std::make_shared<SheetPoints>(userId);
  }
};

}  // namespace

std::shared_ptr<OfferwallService> MakeSheetOfferwall() { return std::make_shared<SheetOfferwall>(); }

}  // namespace platform
