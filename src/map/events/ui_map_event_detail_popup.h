#pragma once

#include <array>

#include "core/popup/ui_popup_base.h"
#include "map/popup/ui_map_popup.h"
#include "records/map.h"

namespace engine {
class Text;
}

namespace Trovi {

class UrlPicture;

// One store event in full. Its map button shows the map with that event's pins alone.
class UIMapEventDetailPopUp final : public UIPopupBase {
 public:
  enum class PIN_TYPE { MONSTER_TYPE, TOKEN_TYPE, RECOGNITON_TYPE, BOSS_TYPE, MAX_TYPE };

  static constexpr char DAY_FORMAT[] = "{0} ~ {1}";
  static constexpr std::array<std::string_view, 4> PIN_NAME_ARRAY{"MonsterPin_Img", "ARTokenPin_Img",
                                                                  "RecognitionPin_Img", "BossPin_Img"};

  struct UIMapEventDetailPopUpParam : UIPopUpParameterBase {
    API::GetAllStoreEventDatasResponse::ListData ListData;
    Ref<UIMapPopUp::NormalState> NormalState;
  };
  static UIMapEventDetailPopUpParam& Param() { return PerRun<UIMapEventDetailPopUpParam>(); }

  // One of the pictures of a pin kind, with the store's logo in its frame where it has one.
  class PinData {
   public:
    static constexpr char LOGO_IMG[] = "Logo_Img";

    PinData() = default;
    explicit PinData(Ref<SceneObject> pinObject);
    void Active() { _pinObject->SetActive(true); }
    void DeActive() { _pinObject->SetActive(false); }
    // Nothing for a picture without a frame.
    void InitLogo(const std::string& url);
    void ReleaseLogo();

   private:
    Ref<SceneObject> _pinObject;
    // Holds the address asked for and its claim on the cache, as the event's picture does, and for the same reason.
    Ref<UrlPicture> _logo;
  };

  UIMapEventDetailPopUp();
  ~UIMapEventDetailPopUp() override;

  void Init() override;
  void Show(const UIMapEventDetailPopUpParam& parameter);
  void HIde(bool fromEscapeKey) override;
  void URLClick();
  void BackClick();

 private:
  PinData* PinOf(std::string_view eventType);

  Ref<Text> _eventTitle;
  Ref<Text> _eventDayDesc;
  Ref<Text> _eventParticipateDesc;
  // Each picture holds one claim on the cache and gives it up for the next address: shown again over another event,
  // the popup would otherwise keep that event's hold for ever and show its picture when it arrived late.
  Ref<UrlPicture> _eventThumb;
  std::array<PinData, PIN_NAME_ARRAY.size()> _pinDatas;
  Ref<UIMapPopUp::NormalState> _normalState;
  std::optional<API::GetAllStoreEventDatasResponse::ListData> _listData;
};

}  // namespace Trovi
