/*
 * Draws the shared heart system's count and charge on a row of hearts and hands a press of the pay
 * button to that system. Events and a check in each frame both lead to Refresh, which picks the
 * heart that blinks, while Update redraws the fills.
 */
#include "main/older/hearts/ui_main_heart_gauge_popup.h"

#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "main/older/hearts/ui_heart_system.h"
#include "main/older/hearts/ui_main_heart_obj.h"

namespace Trovi {

void UIMainHeartGaugePopUp::Init() {
  _hearts = UIHeartSystem::GetInstance();
  for (int i = 1; i <= UIHeartSystem::i_maxHeartCnt; ++i)
    _heartObjs.push_back(Child<UIMainHeartObj>(Format("Heart_{0}", i)));
  Child<Button>("Close_Btn")->OnClick.Add(this, &UIMainHeartGaugePopUp::Close);
  Child<Button>("Pay_Btn")->OnClick.Add(_hearts.Get(), &UIHeartSystem::PayHeart);
  _hearts->AddEventListener(UIHeartSystem::S_INCRESE_HEART, this, &UIMainHeartGaugePopUp::HeartAdded);
  for (const char* type : {UIHeartSystem::S_PAY_HEAERT, UIHeartSystem::S_LOAD_CONFIGDATA})
    _hearts->AddEventListener(type, this, &UIMainHeartGaugePopUp::Refresh);
}

void UIMainHeartGaugePopUp::Show() {
  UIPopupBase::Show();
  for (const auto& heart : _heartObjs) heart->Reset();
  Refresh();
}

void UIMainHeartGaugePopUp::OnDestroy() {
  // The heart system outlives scene loads, so this popup's listeners must be taken off it; the
  // check covers a popup destroyed before Init.
  if (_hearts) _hearts->RemoveEventListenerObj(Object());
  UIPopupBase::OnDestroy();
}

void UIMainHeartGaugePopUp::HeartAdded() {
  Refresh();
  const int32_t count = _hearts->_i_haveHeartCnt();
  // Guards the index below: a count of 0 would wrap around. Going from 1 heart to 2 bounces index
  // 1.
  if (count > 0 && count <= UIHeartSystem::i_maxHeartCnt)
    _heartObjs[static_cast<size_t>(count - 1)]->UpdateHeartPercentNPulse(1);
}

// The charge moves every second, so the gauge is read every frame; the charge effects change only with the count.
void UIMainHeartGaugePopUp::Update() {
  std::vector<Ref<Image>> images;
  for (const auto& heart : _heartObjs) images.push_back(heart->ActiveHeart());
  _hearts->DispHeartUI(images);
  // Setting the count directly on the heart system dispatches none of the events heard here, so
  // such a change is noticed by comparison.
  if (_hearts->_i_haveHeartCnt() != _shownCount) Refresh();
}

void UIMainHeartGaugePopUp::Refresh() {
  _shownCount = _hearts->_i_haveHeartCnt();
  for (size_t i = 0; i < _heartObjs.size(); ++i) {
    const bool charging = std::cmp_equal(i, _shownCount) && _shownCount < UIHeartSystem::i_maxHeartCnt;
    if (charging)
      _heartObjs[i]->DisplayCharginEffect(0.8f);
    else
      _heartObjs[i]->Reset();
  }
}

}  // namespace Trovi
