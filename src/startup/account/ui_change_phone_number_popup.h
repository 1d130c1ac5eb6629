#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/popup/ui_popup_base.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace Trovi {

namespace API {
struct ChangeMemberHPResponse;
}

// Changes the member's phone number: the new number gets a texted code, which must come back within three minutes.
class UIChangePhoneNumberPopUp final : public UIPopupBase {
 public:
  static constexpr char LAYER[] = "Layer_";
  static constexpr char BACK_BTN[] = "Back_Btn";

  // MAX_TYPE is also the finished state.
  enum class LAYER_TYPE { PHONE_NUMBER_TYPE, CERTIRY_TYPE, MAX_TYPE };
  using Data = std::vector<std::string>;

  struct UIChangePhoneNumberPopUpParam : UIPopUpParameterBase {
    Ref<UIPopupBase> parent;
  };
  static UIChangePhoneNumberPopUpParam& Param() { return PerRun<UIChangePhoneNumberPopUpParam>(); }

  // One step of the popup.
  class LayerBase : public Tracked {
   public:
    using OnReceiveMsg = Callback<void(LAYER_TYPE layer, bool success, const Data& data)>;
    using OnSendMsg = Callback<void(LAYER_TYPE layer)>;

    LayerBase(Ref<UIChangePhoneNumberPopUp> parentPopUp, LAYER_TYPE layerType);
    virtual ~LayerBase() = default;

    virtual void SetActive(bool active) { _gameObject->SetActive(active); }
    virtual void Update() {}
    virtual void SetData(const Data& /*data*/) {}

    OnReceiveMsg ReceieveCallBack;
    OnSendMsg SendCallBack;

   protected:
    std::string Typed() const;
    void Send(const std::string& phone, const std::string& code);
    virtual void Received(const API::ChangeMemberHPResponse& reply) = 0;

    LAYER_TYPE _layerType;
    Ref<SceneObject> _gameObject;
    Ref<UIChangePhoneNumberPopUp> _parentPopUp;
    Ref<InputField> _inputField;
  };

  class PhoneNumberLayer;
  class CertiryLayer;

  void Init() override;
  void Show();
  void HIde(bool fromEscapeKey) override;

  void ChangeLayer(LAYER_TYPE layer, const Data& data);
  void ReceieveCallBack(LAYER_TYPE layer, bool success, const Data& data);
  LAYER_TYPE CurrentLayer() const { return _layerType; }

 private:
  void Update() override;

  LAYER_TYPE _layerType = LAYER_TYPE::MAX_TYPE;
  std::array<std::unique_ptr<LayerBase>, 2> _layerObject;
  Ref<LayerBase> _curLayerObject;
};

}  // namespace Trovi
