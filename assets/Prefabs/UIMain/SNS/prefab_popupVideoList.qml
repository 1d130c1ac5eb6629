import QtQuick
import QtQuick.Layouts
import kit

// The full-screen list of a social grid's videos, one a screen, with the back button, the heart and the record
// button over it.
Canvas {
    id: popup

    property string script: "UIPopupVideoList"
    property bool blocksPointer: true
    property string listItemRef: "ui/prefab/spread/UISpreadVideoListItem"
    property int i_wNum: 1
    property bool b_snapSlide: true
    property real f_snapSlideMoveTimePerOne: 0.35
    property real f_springMargin: 0.5
    property bool dark: true

    Rectangle { anchors.fill: parent; color: Theme.black; z: -1 }

    Item {
        objectName: "recommendHeart"
        z: 2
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
    // The rows are made below these at run time, so these stand above them.
    IconButton {
        objectName: "btn_back"
        z: 2
        x: 12
        y: 12
        icon: "arrow_back"
        dark: true
        fill: Theme.alpha(Theme.black, 0.35)
    }
    Item {
        z: 2
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 + Theme.footInset }
        width: 128
        height: 128

        Rectangle {
            objectName: "obj_tooltip"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 8 }
            width: tip.implicitWidth + 2 * Theme.margin
            height: 64
            radius: 32
            color: Theme.white
            Caption { id: tip; anchors.centerIn: parent; text: "이 영상처럼 찍어 보세요!"; dark: false }
        }
        TapArea {
            objectName: "btn_gotoRecordScene"
            script: "BottomCameraBtn"
            anchors.fill: parent
            Rectangle { anchors.fill: parent; radius: 64; color: Theme.white }
            Rectangle { anchors.centerIn: parent; width: 104; height: 104; radius: 52; color: Theme.danger }
            Icon { anchors.centerIn: parent; name: "videocam"; size: 56; color: Theme.white }
        }
    }
}
