#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/popup/ui_popup_base.h"

namespace Trovi {

// Sets a new password for whoever proves the member's phone number: the number, the texted code, the password.
class UIPasswordFindPopUp final : public UIPopupBase {
 public:
  static constexpr char LAYER[] = "Layer_";
  static constexpr char BACK_BTN[] = "Back_Btn";

  // MAX_TYPE is also the state before the first showing and after the last layer.
  enum class LAYER_TYPE { PHONE_NUMBER_TYPE, CERTIRY_TYPE, PASSWORD_TYPE, MAX_TYPE };
  // What a layer hands to the next: [phone] after the number, [phone, code, member id] after the code.
  using Data = std::vector<std::string>;

  // One step of the popup: its object, its send button and the request behind it.
  class LayerBase : public Tracked {
   public:
    using OnSendMsg = Callback<void(LAYER_TYPE layer)>;
    using OnReceiveMsg = Callback<void(LAYER_TYPE layer, bool success, const Data& data)>;

    LayerBase(Ref<UIPasswordFindPopUp> parentPopUp, LAYER_TYPE layerType);
    virtual ~LayerBase() = default;

    virtual void SetActive(bool active) { _gameObject->SetActive(active); }
    virtual void Update() {}
    virtual void SetData(const Data& /*data*/) {}

    OnSendMsg SendCallBack;         // raised before the layer sends its request
    OnReceiveMsg ReceieveCallBack;  // raised when that request succeeded

   protected:
    LAYER_TYPE _layerType;
    Ref<SceneObject> _gameObject;
    Ref<UIPasswordFindPopUp> _parentPopUp;
  };

  class PhoneNumberLayer;
  class CertiryLayer;
  class PasswordLayer;

  void Init() override;
  void Show();

  void ChangeLayer(LAYER_TYPE layer, const Data& data);
  void ReceieveCallBack(LAYER_TYPE layer, bool success, const Data& data);
  void SendCallBack(LAYER_TYPE layer);
  LAYER_TYPE CurrentLayer() const { return _layerType; }

 private:
  void Update() override;

  LAYER_TYPE _layerType = LAYER_TYPE::MAX_TYPE;
  std::array<std::unique_ptr<LayerBase>, 3> _layerObject;
  Ref<LayerBase> _curLayerObject;
};

}  // namespace Trovi
