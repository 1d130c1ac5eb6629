import QtQuick
import kit
import "../ui/prefab/mainpage"
import "../ui/prefab/spread"
import "../ui/prefab/barscene"

// The map-first main scene: four pages switched from bottom bars, the member's figures above three of them, and the
// rolling notices just above the bar.
Group {
    Group { objectName: "UIPopupManager"; script: "UIPopupManager" }
    Group { objectName: "ApplicationPauseManager"; script: "ApplicationPauseManager" }
    Group { objectName: "EventBannerManager"; script: "EventBannerManager" }
    Group { objectName: "RedDotManager"; script: "RedDotManager" }
    Group {
        objectName: "PlayTutorialManager"
        script: "PlayTutorialManager"
        property string tutorialScene: "MainScene"
        property bool firstVisits: false  // the first-visit overlays describe the other main scene's pages
    }
    Group { objectName: "AdNetworkManager"; script: "AdNetworkManager" }
    Group { objectName: "TroviNativePlugin"; script: "PluginManager" }
    Group { objectName: "MediaPlayerPullManager"; script: "MediaPlayerPullManager" }
    Group { objectName: "VideoListDownLoadManager"; script: "VideoListDownLoadManager" }
    Group { objectName: "VideoCommentDownLoadManager"; script: "VideoCommentDownLoadManager" }
    Group { objectName: "SearchManager"; script: "SearchManager" }
    Group { objectName: "PopularityHashTagManager"; script: "PopularityHashTagManager" }
    Group { objectName: "FollowNFollowingManager"; script: "FollowNFollowingManager" }
    Group { objectName: "LevelUpEffect_Dummy" }

    Canvas {
        id: canvas
        objectName: "UICanvas"
        script: "MainSceneManager"
        property string tag: "UICanvas"
        property var pages: [
            {page: "CollectPage", bottomBar: "BlueBottomBar", topBar: "WhiteTopBar"},
            {page: "ErectPage", bottomBar: "BlueBottomBar", topBar: "WhiteTopBar"},
            {page: "SprinkledPage", bottomBar: "BlackBottomBar", topBar: ""},
            {page: "ShopPage", bottomBar: "BlueBottomBar", topBar: "WhiteTopBar"}
        ]
        // The notice bar's tint over each page, in the same order: brand over the map and sectors, dark over videos.
        property var noticeBarColors: [Theme.brand.toString(), Theme.brand.toString(), Theme.darkCard.toString(), Theme.points.toString()]

        // The map lies below the canvas: the collect page leaves it uncovered.
        Rectangle { anchors.fill: parent; color: Theme.page; visible: !collect.visible }

        // The pages under the white top bar.
        Item {
            anchors { left: parent.left; right: parent.right; top: whiteBar.bottom; bottom: notices.top }

            Collect_Page { id: collect; objectName: "CollectPage" }
            Erect_Page { objectName: "ErectPage" }
            MallTabs_Page { objectName: "ShopPage" }
            Wallet_Page { objectName: "WalletPage" }
        }
        // The videos take the whole height above the notices.
        Item {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: notices.top }

            UISpreadPage { objectName: "SprinkledPage" }
        }

        WhiteTopBar { id: whiteBar }

        // A white band that the manager tints for each page.
        Picture {
            id: notices
            objectName: "UINoticeController"
            script: "UINoticeController UIAlphaFadeIn"
            property real fadeSeconds: 0.5

            anchors { left: parent.left; right: parent.right; bottom: blueBar.top }
            height: 56
            source: "art/brand/band"
            fit: "stretch"
            tint: Theme.brand
            clip: true

            Label {
                objectName: "Notice_Text"
                anchors.centerIn: parent
                wrapMode: Text.NoWrap
                color: Theme.white
                bold: true
                size: Theme.captionSize
            }
        }

        BlueBottomBar { id: blueBar }
        BlackBottomBar { id: blackBar }

        // Holds every touch of the scene while a popup waits to open over it.
        Item {
            objectName: "BlockImg"
            anchors.fill: parent
            visible: false
            property bool blocksPointer: true
        }
    }
}
