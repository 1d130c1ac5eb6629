import QtQuick
import QtQuick.Layouts
import kit

// The video page: the two feeds, the tabs over them, the double-tap heart and the record button.
Panel {
    id: page

    script: "UISpreadPage"
    dark: true
    anchors.fill: parent
    color: Theme.black

    Item {
        objectName: "list_follow"
        anchors.fill: parent
        clip: true
        visible: false

        property string script: "UISpreadVideoList"
        property bool blocksPointer: true
        property int listType: 1
        property string emptyMessage: "label_emptyMsg_follow"
        property string listItemRef: "ui/prefab/spread/UISpreadVideoListItem"
        property int i_wNum: 1
        property bool b_snapSlide: true
        property real f_snapSlideMoveTimePerOne: 0.35
        property real f_springMargin: 0.5
    }
    Item {
        objectName: "list_recommend"
        anchors.fill: parent
        clip: true
        visible: false

        property string script: "UISpreadVideoList"
        property bool blocksPointer: true
        property int listType: 2
        property string emptyMessage: "label_emptyMsg_recommend"
        property string listItemRef: "ui/prefab/spread/UISpreadVideoListItem"
        property int i_wNum: 1
        property bool b_snapSlide: true
        property real f_snapSlideMoveTimePerOne: 0.35
        property real f_springMargin: 0.5
    }
    EmptyState {
        objectName: "label_emptyMsg_follow"
        anchors.centerIn: parent
        width: 560
        visible: false
        art: "video"
        text: "아직 팔로잉한 친구의 영상이 없어요"
        detail: "추천 영상에서 마음에 드는 친구를 팔로우해 보세요."
    }
    EmptyState {
        objectName: "label_emptyMsg_recommend"
        anchors.centerIn: parent
        width: 560
        visible: false
        art: "video"
        text: "추천할 영상이 아직 없어요"
        detail: "첫 번째 영상의 주인공이 되어 보세요."
    }

    Item {
        objectName: "recommendHeart"
        property string script: "UISpreadPageRecommendHeart"
        width: 1
        height: 1
        // The bounce as the heart sets off, on an item of its own: the flight shrinks the icon itself, so the two
        // scales multiply instead of one writing over the other.
        Item {
            objectName: "heartBounce"
            property string script: "QuarnoElasticScaleUGUI"
            property var aniXCurve: [[0, 1], [0.2, 1.24], [0.45, 0.9], [0.7, 1.05], [1, 1]]
            property var aniYCurve: [[0, 1], [0.2, 0.84], [0.45, 1.12], [0.7, 0.97], [1, 1]]
            anchors.centerIn: parent
            width: 1
            height: 1
            Icon {
                objectName: "img_recommendHeartIcon"
                anchors.centerIn: parent
                name: "favorite"
                size: 200
                color: Theme.danger
                style: Text.Outline
                styleColor: Theme.white
                visible: false
            }
        }
    }

    // A light shade under the tabs that is gone before a video's own title begins; the tabs' words read over any
    // video by their outline.
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 144
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.glass }
            GradientStop { position: 1; color: Theme.clear }
        }
    }
    Item {
        objectName: "Topmenu"
        property string script: "UISpreadPageTopmenu"
        property color c_activeToggleColor: Theme.white
        property color c_deactiveToggleColor: Theme.darkSoftInk
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.gap; rightMargin: Theme.gap; topMargin: Theme.gap }
        height: 112

        RowLayout {
            anchors.fill: parent
            spacing: 0

            IconButton { objectName: "btn_hashtag"; icon: "tag"; dark: true; Layout.preferredWidth: Theme.touchSize; Layout.preferredHeight: Theme.touchSize }
            Item { Layout.fillWidth: true }
            Tabs {
                objectName: "Tab_Group"
                Layout.fillWidth: false
                Layout.preferredWidth: 360
                overPicture: true
                Tab { objectName: "Following_Tab"; script: "UISpreadTabRepress"; labelName: "label_follow"; text: "팔로잉" }
                Tab { objectName: "Recommend_Tab"; script: "UISpreadTabRepress"; labelName: "label_recomment"; text: "추천"; isOn: true }
            }
            Item { Layout.fillWidth: true }
            IconButton { objectName: "btn_profile"; icon: "person"; dark: true; Layout.preferredWidth: Theme.touchSize; Layout.preferredHeight: Theme.touchSize }
        }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 176 + Theme.footInset
        color: Theme.alpha(Theme.black, 0.55)

        Rectangle {
            objectName: "obj_tooltip"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 8 }
            width: tip.implicitWidth + 2 * Theme.margin
            height: 64
            radius: 32
            color: Theme.white
            Caption { id: tip; anchors.centerIn: parent; text: "나만의 영상을 찍어 보세요!"; dark: false }
        }
        TapArea {
            objectName: "btn_gotoRecordScene"
            script: "BottomCameraBtn"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
            width: 128
            height: 128
            Rectangle { anchors.fill: parent; radius: 64; color: Theme.white }
            Rectangle { anchors.centerIn: parent; width: 104; height: 104; radius: 52; color: Theme.danger }
            Icon { anchors.centerIn: parent; name: "videocam"; size: 56; color: Theme.white }
        }
    }
}
