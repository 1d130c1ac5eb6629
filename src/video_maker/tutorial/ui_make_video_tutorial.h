#pragma once

#include <string>
#include <vector>

#include "core/util/image_util.h"
#include "core/view_list/quarno_view_list_item.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class Button;
class RawImage;
}  // namespace engine

namespace Trovi {

class QuarnoViewListUGUI;
struct QuarnoViewListClickItemEvent;

// The video maker's first-use tutorial: five full-screen pages above the popups, moved one page a tap. Finishing it
// stores a flag, after which it never shows again.
class UIMakeVideo_tutorial final : public Component {
 public:
  static constexpr char kPrefab[] = "Prefabs/UIMakeVideo/prefabs_makeVideoTutorial";
  static constexpr char S_SAVE_COMPLETE_TUTORIAL_KEY[] = "completeTutorialMakeVideo$";
  static constexpr char kListName[] = "makeVideoTutorialList";
  static constexpr int kPages = 5;
  // A release farther than this from its press, in screen pixels, was a drag and turns no page.
  static constexpr float kTapTravel = 10;

  // The open tutorial, made on first use.
  static Ref<UIMakeVideo_tutorial> GetInstance();
  // The open one, never made.
  static Ref<UIMakeVideo_tutorial> Existing();
  static bool IsCompleteTutorial();
  static void ResetCompleteTutorialData();
  // Each page is one screen high.
  static float f_listInitH();

  void LaunchPanel(bool b_showFlag);
  void SaveCompleteTutorialData();
  void StartFromDescriptionList();
  bool ClosePopupPanelFromPopupListManager(bool b_fromEscapeKey);
  // The page shown now, from 0.
  int CurrentPage() const;

  Ref<QuarnoViewListUGUI> descList;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetStage();
  void ShowList();
  void BuildList();
  void OnClickDescListItem(const QuarnoViewListClickItemEvent& event);
  void OnCompleteFlickingSnap();
  void OnListLimitedFlicking();
  void ForEachRow(void (*action)(class MakeVideo_tutorialListItem&));
  void CloseWithoutSaving();
  Callback<bool(bool)> CloseEntry() { return {this, &UIMakeVideo_tutorial::ClosePopupPanelFromPopupListManager}; }

  bool _listBuilt = false;
  Vector2 _pressedAt;
};

// One page of the tutorial: its picture, and on the last page the start button.
class MakeVideo_tutorialListItem final : public QuarnoViewListItemUGUI {
 public:
  static constexpr float kFadeDistance = 1000;
  static constexpr float kButtonFadeSeconds = 1.3f;

  bool Init() override;
  bool LoadImg(int i_loadIndex, bool b_refreshFlag) override;
  void MoveUpdate(float f_moveCuePoint, bool b_refreshFlag) override;
  // A page change begins: the start button fades out.
  void LoadImgStart();
  // The page has settled: on the last page the start button fades in.
  void LoadImgSnap() override;
  void ShowPicture();

  Ref<RawImage> img;
  Ref<Button> btn;
  // The start button's graphics with their alphas in the template, which its fades go back to.
  std::vector<ImageUtil::UGUIGraphicAlphaInfo> a_btnAlphaGraphic;
};

}  // namespace Trovi
