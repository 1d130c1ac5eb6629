import QtQuick
import QtQuick.Layouts
import kit
import "../ui/prefab/mainpage"

Group {
    Group { objectName: "UIPopupManager"; script: "UIPopupManager" }
    Group { objectName: "ApplicationPauseManager"; script: "ApplicationPauseManager" }
    Group { objectName: "EventBannerManager"; script: "EventBannerManager" }
    Group { objectName: "RedDotManager"; script: "RedDotManager" }
    Group { objectName: "PlayTutorialManager"; script: "PlayTutorialManager" }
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
        objectName: "UIMainPageManager"
        script: "UIMainPageManager"

        Panel {
            objectName: "PageParent"
            anchors { fill: parent; bottomMargin: bar.height + bar.anchors.bottomMargin }
            color: Theme.page
        }
        // While an advert strip shows, the bar stands on it.
        Panel {
            id: bar
            objectName: "PageToggleGroup"
            script: "ToggleGroup"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            anchors.bottomMargin: Theme.adverts > 0 ? Theme.advertHeight : 0
            height: 120
            color: Theme.card
            blocksPointer: true

            Divider { width: parent.width }
            RowLayout {
                anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.gap; rightMargin: Theme.gap }
                height: 120
                spacing: 0

                PageToggle { objectName: "Home_Toggle"; text: "홈"; icon: "home" }
                PageToggle { objectName: "QRBPay_Toggle"; text: "페이"; icon: "payment" }
                PageToggle { objectName: "Coupon_Toggle"; text: "커뮤니티"; icon: "forum" }
                PageToggle { objectName: "Shop_Toggle"; text: "소식"; icon: "notifications" }
            }
        }
    }
}
