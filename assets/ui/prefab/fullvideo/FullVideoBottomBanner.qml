import QtQuick
import QtQuick.Layouts
import kit

// The leaflet event under the videos. `grade` picks the frame and the earn button's colour: 0 normal, 1 bronze,
// 2 silver. The coins of an earned leaflet fly from a LeafletCoinBurst beside it, named "Particle".
Item {
    id: banner

    property int grade: 0
    property var aniXCurve: [[0, 1], [0.25, 1.06], [0.5, 0.98], [0.75, 1.01], [1, 1]]
    property var aniYCurve: [[0, 1], [0.25, 0.95], [0.5, 1.02], [0.75, 0.99], [1, 1]]
    property bool b_touchEnabled: false
    readonly property int gradeIndex: Math.max(0, Math.min(2, grade))
    readonly property color gradeColor: [Theme.brand, Theme.pointsDeep, Theme.softInk][gradeIndex]

    property string script: "FullVideoBottomBanner QuarnoElasticScaleUGUI"
    implicitHeight: card.implicitHeight

    Card {
        id: card

        anchors { left: parent.left; right: parent.right; top: parent.top }
        padding: 24
        raised: true

        RowLayout {
            Layout.fillWidth: true
            spacing: 24

            Rectangle {
                objectName: "FrameBG_Img"
                Layout.preferredWidth: 200
                Layout.preferredHeight: 200
                Layout.alignment: Qt.AlignTop
                radius: Theme.cardRadius
                color: banner.gradeColor

                Rectangle {
                    anchors { fill: parent; margins: 6 }
                    radius: Theme.cardRadius - 6
                    color: Theme.fill
                    clip: true

                    Picture { anchors.centerIn: parent; source: "art/items/coupon"; width: 128; height: 128 }
                    UrlPicture { objectName: "Adver_Img"; anchors.fill: parent; radius: Theme.cardRadius - 6 }
                    Spinner { objectName: "ProgressBar_Img"; anchors.centerIn: parent; size: 56; selfTurning: false }
                }
            }
            Item {
                objectName: "LeafletInfo"
                property string script: "QuarnoButtonScale"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                implicitHeight: info.implicitHeight

                ColumnLayout {
                    id: info

                    anchors { left: parent.left; right: parent.right }
                    spacing: 4

                    Heading { objectName: "Title_Text"; lines: 1; Layout.rightMargin: Theme.touchSize - 24 }
                    Caption { objectName: "Date_Text"; lines: 1 }
                    Label { objectName: "Sale_Text"; size: Theme.secondarySize; lines: 2 }
                    Caption { objectName: "Guide_Text"; lines: 1; color: banner.gradeColor }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            SecondaryButton { objectName: "Link_Btn"; text: "자세히 보기"; small: true; icon: "open_in_new" }
            Item {
                Layout.fillWidth: true
                implicitHeight: earn.implicitHeight

                PrimaryButton {
                    id: earn

                    objectName: "GetEarn_Btn"
                    anchors.fill: parent
                    small: true
                    text: "포인트 받기"
                    icon: "savings"
                    fill: [Theme.points, Theme.pointsDeep, Theme.softInk][banner.gradeIndex]
                }
                // The lock: while any of it is left it covers the button's whole touch area and takes its presses;
                // its bar fills as the cool time passes.
                TapArea {
                    objectName: "GetEarnDeactive_Img"
                    property real fillAmount: 1
                    anchors.fill: parent
                    visible: fillAmount > 0

                    Rectangle {
                        anchors { fill: parent; topMargin: 10; bottomMargin: 10 }
                        radius: 20
                        color: Theme.darkFill
                        clip: true

                        Rectangle {
                            anchors { top: parent.top; bottom: parent.bottom; left: parent.left }
                            width: parent.width * (1 - parent.parent.fillAmount)
                            radius: 20
                            color: Theme.pointsDeep
                        }
                        RowLayout {
                            anchors.centerIn: parent
                            spacing: 8

                            Icon { name: "lock_clock"; size: 32; color: Theme.darkInk }
                            Label { text: "영상을 보면 열려요"; size: Theme.secondarySize; bold: true; lines: 1; dark: true }
                        }
                    }
                }
            }
        }
    }
    IconButton { objectName: "Close_Btn"; icon: "close"; size: 36; anchors { top: parent.top; right: parent.right; margins: 4 } }
}
