import QtQuick
import QtQuick.Layouts
import kit

// The full-video leaflet screen: the videos, the balance above them, the leaflet banner below and the mascot's note.
// The scene names the panel's script and the background tracks, played from Sounds/FullVideoListBG/.
Canvas {
    id: panel

    property bool dark: true
    property var randomAudioNames: ["LeafletWalk", "LeafletBreeze", "LeafletMarket"]

    objectName: "FullVideoPanel"

    Rectangle { anchors.fill: parent; color: Theme.darkPage }
    Item {
        objectName: "Video_List"
        anchors.fill: parent
        clip: true

        property string script: "QuarnoViewListUGUI"
        property bool blocksPointer: true
        property string listItemRef: "ui/prefab/fullvideo/FullVideoListItem"
        property int i_wNum: 1
        property bool b_snapSlide: true
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 200
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.glass }
            GradientStop { position: 1; color: Theme.clear }
        }
    }
    RowLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap; leftMargin: Theme.gap; rightMargin: Theme.margin }
        spacing: Theme.gap

        IconButton { objectName: "Back_Btn"; icon: "arrow_back"; fill: Theme.glass }
        Title { text: "전단 영상"; Layout.fillWidth: true; lines: 1 }
        Rectangle {
            implicitWidth: balance.implicitWidth + 40
            implicitHeight: 68
            radius: height / 2
            color: Theme.glass

            RowLayout {
                id: balance

                anchors.centerIn: parent
                spacing: 8

                Picture { source: "art/coins/tp"; Layout.preferredWidth: 40; Layout.preferredHeight: 40 }
                Label { objectName: "LeafletPoint_Text"; text: "0"; bold: true; lines: 1; color: Theme.points }
                Label { text: "TP"; size: Theme.secondarySize; soft: true; lines: 1 }
            }
        }
    }

    FullVideoBottomBanner {
        objectName: "BottomBanner"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap; bottomMargin: Theme.margin }
    }
    LeafletCoinBurst {
        objectName: "Particle"
        z: 3
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 200 }
    }
    Item { objectName: "BottomCoupon"; property string script: "FullVideoListBottomCoupon" }

    Rectangle {
        objectName: "PibboGirlPopup"
        property bool blocksPointer: true
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        height: note.implicitHeight + 2 * Theme.margin
        radius: Theme.cardRadius
        color: Theme.card
        visible: false

        ColumnLayout {
            id: note

            property bool dark: false
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: Theme.gap

            Picture { source: "art/pibbo/point"; Layout.preferredWidth: 200; Layout.preferredHeight: 200; Layout.alignment: Qt.AlignHCenter }
            Heading { text: "영상 보고 포인트 받아요"; centered: true }
            Label { text: "아래 전단의 잠금이 풀리면 포인트 받기를 눌러 보세요."; soft: true; centered: true }
            PrimaryButton { objectName: "ClosePibboGirl_Btn"; text: "알겠어요" }
        }
    }
}
