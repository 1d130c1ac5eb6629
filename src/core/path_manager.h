#pragma once

#include <string>
#include <string_view>

// Where resources lie. A prefix is joined directly with a relative name.
namespace Trovi::PathManager {

inline const std::string UI_ATLAS_PATH = "ui/atlas/";
inline const std::string UI_ATLAS_NEW_PATH = "ui/atlas_new/";
inline const std::string UI_POPUP_PATH = "ui/prefab/popup/";
inline const std::string UI_PREAFAB_PATH = "ui/prefab/";
inline const std::string UI_MAINPAGE_PREAFAB_PATH = "ui/prefab/mainpage/";
// The main pages and their cells lie in lower-case folders, one spelling for all: on a disk that tells letter case
// apart, a "MainPage/UIPageCell/" beside it would split the templates between two folders.
inline const std::string UI_MAINPAGE_CELL_PREAFAB_PATH = "ui/prefab/mainpage/uipagecell/";
inline const std::string ARVIEW_SOUND_PATH = "sounds/arview/";
inline const std::string BASKETBALL_SOUND_PATH = "sounds/basketball/";
inline const std::string FINDING_TOKEN_PATH = "sounds/findingtoken/";
inline const std::string BGM_SOUND_PATH = "sounds/bgm/";
inline const std::string CHARACTER_PATH = "character/";
inline const std::string EFFECT_PATH = "effect/";
inline const std::string OBJECT_PATH = "object/";
inline const std::string PORTAL_PATH = "portal/";
inline const std::string MAP_PIN_PATH = "object/mappin/";
inline const std::string SAHDER_PATH = "shader/";
inline const std::string COMMON = "common/";
inline const std::string ANIMATION_PATH = "animation/";

// Sounds and sprite sheets lie in lower-case folders: "Sounds/Common/Click" is found at "sounds/common/Click".
std::string WithLowerCaseFolder(std::string_view path);

}  // namespace Trovi::PathManager
