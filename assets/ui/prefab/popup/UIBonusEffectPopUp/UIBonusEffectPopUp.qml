import QtQuick
import QtQuick.Layouts
import kit
import kit3d

// The points a map bonus won, grown into place by the animator; the button comes once it idles.
Dialog {
    script: "UIBonusEffectPopUp"
    title: "보너스 획득!"
    buttons: [
        PrimaryButton { objectName: "Exit_Btn"; text: "확인" }
    ]

    FlatAnimator {
        objectName: "ResultAnimator"
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: Math.max(mascot.implicitWidth, panel.implicitWidth)
        implicitHeight: column.implicitHeight
        controller: ({
            states: [{ name: "ResultFontPanelIn" }, { name: "ResultFontPanelIdle" }],
            transitions: [{ from: "ResultFontPanelIn", to: "ResultFontPanelIdle", exitTime: 1 }]
        })

        ColumnLayout {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            // The win effect: the mascot, and a burst of stars and confetti flying out from behind it each time it
            // comes on.
            Item {
                id: win
                objectName: "Result_Win"
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: mascot.implicitWidth
                implicitHeight: mascot.implicitHeight

                property real burst: 1
                onVisibleChanged: if (visible) flight.restart()
                NumberAnimation on burst { id: flight; from: 0; to: 1; duration: 900; easing.type: Easing.OutCubic; running: false }

                Repeater {
                    model: 14
                    Picture {
                        readonly property real angle: index * 2 * Math.PI / 14 + (index % 2) * 0.2
                        readonly property real reach: 90 + (index % 2 ? 110 : 70) * win.burst
                        width: index % 3 ? 40 : 56
                        height: width
                        x: win.width / 2 - width / 2 + Math.cos(angle) * reach
                        y: win.height / 2 - height / 2 + Math.sin(angle) * reach
                        rotation: win.burst * (index % 2 ? 180 : -120)
                        opacity: win.burst < 1 ? 1 - win.burst * win.burst * win.burst : 0
                        source: index % 2 ? "art/particles/confetti" : "art/particles/star"
                        tint: [Theme.points, Theme.brand, Theme.good, Theme.danger][index % 4]
                    }
                }
                Pibbo { id: mascot; anchors.centerIn: parent; pose: "happy"; size: 220 }
            }
            Panel {
                id: panel
                objectName: "ResultFontPanel"
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: points.implicitWidth
                implicitHeight: points.implicitHeight
                color: Theme.clear
                RowLayout {
                    id: points
                    spacing: 8
                    Picture { source: "art/coins/lp"; Layout.preferredWidth: 64; Layout.preferredHeight: 64 }
                    Figure { objectName: "LP_Text"; color: Theme.pointsDeep }
                    Heading { text: "LP"; color: Theme.pointsDeep }
                }
            }
        }

        Clip {
            name: "ResultFontPanelIn"; duration: 0.8
            Track { target: panel; property: "scale"; keys: [[0, 0.2], [0.6, 1.08, Easing.OutBack], [0.8, 1]] }
            Track { target: panel; property: "opacity"; keys: [[0, 0], [0.3, 1]] }
        }
        Clip {
            name: "ResultFontPanelIdle"; duration: 2; loop: true
            Track { target: panel; property: "scale"; keys: [[0, 1], [1, 1.04], [2, 1]] }
        }
    }
}
