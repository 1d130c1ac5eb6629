import QtQuick
import QtQuick.Layouts
import kit
import kit3d

// The end of a hunt: the win with its reward and a shower of stars, or the defeat with what was missed.
Popup {
    id: popup

    script: "UIARViewResultPopUp"
    dark: true

    // Stars fall behind the card of a win.
    Repeater {
        model: 14
        Picture {
            required property int index
            visible: winTitle.visible
            x: (index * 97) % popup.width
            width: 40 + (index % 3) * 16; height: width
            source: "art/particles/star"
            tint: index % 2 ? Theme.points : Theme.brandLight
            NumberAnimation on y {
                running: visible
                loops: Animation.Infinite
                from: -80 - (index % 5) * 140
                to: popup.height + 80
                duration: 2600 + (index % 4) * 500
            }
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        height: column.implicitHeight + 2 * Theme.margin
        radius: Theme.cardRadius
        color: Theme.darkCard
        scale: 0.85 + 0.15 * popup.entrance

        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: Theme.gap

            ColumnLayout {
                objectName: "Win_Panel"
                Layout.fillWidth: true
                spacing: Theme.gap
                FlatAnimator {
                    objectName: "FontPanel"
                    Layout.fillWidth: true
                    implicitHeight: winTitle.implicitHeight
                    controller: ({
                        states: [{ name: "ResultFontPanelIn" }, { name: "ResultFontPanelIdle" }],
                        transitions: [{ from: "ResultFontPanelIn", to: "ResultFontPanelIdle", exitTime: 1 }]
                    })
                    Label {
                        id: winTitle
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "사냥 성공!"
                        color: Theme.points
                        bold: true
                        size: Theme.heroSize
                    }
                    Clip {
                        name: "ResultFontPanelIn"; duration: 0.62
                        Track { target: winTitle; property: "scale"; keys: [[0, 0.3], [0.42, 1.15, Easing.OutBack], [0.62, 1]] }
                    }
                    Clip { name: "ResultFontPanelIdle"; duration: 1; loop: true }
                }
                Pibbo { objectName: "Result_Win"; Layout.alignment: Qt.AlignHCenter; pose: "happy"; size: 260 }
                ResultReward { Layout.fillWidth: true; tone: Theme.points }
            }
            ColumnLayout {
                objectName: "Defeat_Panel"
                Layout.fillWidth: true
                spacing: Theme.gap
                FlatAnimator {
                    objectName: "FontPanel"
                    Layout.fillWidth: true
                    implicitHeight: loseTitle.implicitHeight
                    controller: ({
                        states: [{ name: "ResultFontPanelIn" }, { name: "ResultFontPanelIdle" }],
                        transitions: [{ from: "ResultFontPanelIn", to: "ResultFontPanelIdle", exitTime: 1 }]
                    })
                    Label {
                        id: loseTitle
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "사냥 실패"
                        color: Theme.darkSoftInk
                        bold: true
                        size: Theme.heroSize
                    }
                    Clip {
                        name: "ResultFontPanelIn"; duration: 0.6
                        Track { target: loseTitle; property: "opacity"; keys: [[0, 0], [0.6, 1]] }
                    }
                    Clip { name: "ResultFontPanelIdle"; duration: 1; loop: true }
                }
                Pibbo { objectName: "Result_Lose"; Layout.alignment: Qt.AlignHCenter; pose: "sad"; size: 260 }
                // Without it, the prize of a lost hunt would read as won.
                Label { Layout.fillWidth: true; centered: true; soft: true; text: "아쉽게 놓친 보상" }
                ResultReward { Layout.fillWidth: true; tone: Theme.darkSoftInk }
            }
            PrimaryButton { objectName: "SuccessExit_Btn"; Layout.fillWidth: true; text: "지도로 돌아가기" }
            SecondaryButton { objectName: "FailExit_Btn"; Layout.fillWidth: true; text: "지도로 돌아가기" }
        }
    }
}
