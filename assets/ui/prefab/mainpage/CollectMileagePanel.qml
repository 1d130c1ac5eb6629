import QtQuick
import QtQuick.Layouts
import engine
import kit
import kit3d

// The daily-monster challenge over the collect page's map: the mileage to charge, and the four monsters it unlocks.
Panel {
    id: panel

    script: "UIMileagePanel"
    implicitWidth: card.implicitWidth
    implicitHeight: card.implicitHeight
    color: Theme.clear

    // One daily monster: its plate, its picture, what is still missing and its reward.
    component LevelButton: TapArea {
        id: level

        property string lpName: "LpBG_Img"
        property string lpSprite: "bar_score"

        implicitWidth: 112
        implicitHeight: 156
        Picture { objectName: "Back_Img"; anchors.horizontalCenter: parent.horizontalCenter; y: 0; width: 100; height: 100 }
        // Shown while the gold Pibbo waits at full mileage; it beats once a second.
        Picture {
            objectName: "Glow_Img"
            anchors.centerIn: parent
            width: 132
            height: 132
            source: "art/particles/ring"
            visible: false
            scale: Stage.ambientTime % 2 ? 1.1 : 0.95
        }
        Picture { objectName: "Lobby_Ring01"; anchors.horizontalCenter: parent.horizontalCenter; y: -8; width: 116; height: 116; source: "art/particles/ring" }
        Picture { objectName: "Monster_Img"; anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 80; height: 80 }
        Icon { objectName: "CheckBox_Img"; anchors.right: parent.right; anchors.top: parent.top; name: "check_circle"; size: 36; color: Theme.good }
        ProgressBar {
            objectName: "Mileage_Slider"
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 96 }
            implicitHeight: 24
            tone: Theme.points
            Caption { objectName: "Mileage_Text"; anchors.centerIn: parent; color: Theme.ink; font.bold: true }
        }
        Picture {
            objectName: level.lpName
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 108
            height: 34
            // The code changes it for the first three levels; the last keeps this one.
            source: "ui/atlas/uimainscene/renewal/UIMainSceneRenewal/" + level.lpSprite
            Caption { objectName: "Lp_Text"; anchors.centerIn: parent; color: Theme.ink; font.bold: true; lines: 1 }
        }
    }

    Card {
        id: card
        raised: true
        padding: Theme.gap
        spacing: 0

        RowLayout {
            spacing: 8

            TapArea {
                objectName: "ChargeMileage_Btn"
                implicitWidth: 104
                implicitHeight: 156
                Panel {
                    anchors.fill: parent
                    radius: 24
                    color: Theme.brandTint
                    ColumnLayout {
                        anchors.centerIn: parent
                        spacing: 0
                        Heading { objectName: "CurMileage_Text"; Layout.alignment: Qt.AlignHCenter; color: Theme.brand }
                        Caption { Layout.alignment: Qt.AlignHCenter; text: "마일리지"; soft: true }
                        Icon { Layout.alignment: Qt.AlignHCenter; name: "add_circle"; size: 36; color: Theme.brand }
                    }
                }
            }
            LevelButton { objectName: "MileageLv1_Btn" }
            LevelButton { objectName: "MileageLv2_Btn" }
            LevelButton { objectName: "MileageLv3_Btn" }
            LevelButton { objectName: "MileageLv4_Btn"; lpSprite: "bar_score_top" }
        }
        // Room in the card's foot for the map's attribution.
        Item { Layout.preferredHeight: 30 }
    }
    // The map's attribution, on the card's foot rather than over the map, where it would cover the names of pins.
    MapAttribution { anchors { right: card.right; bottom: card.bottom; margins: 6; rightMargin: Theme.gap } }

    // The ghosts' way to the charge button, in the panel's own frame.
    Item { objectName: "GhostEffectPath_1"; x: 560; y: 40 }
    Item { objectName: "GhostEffectPath_2_1"; x: 420; y: -60 }
    Item { objectName: "GhostEffectPath_2_2"; x: 320; y: 120 }
    Item { objectName: "GhostEffectPath_2_3"; x: 200; y: -20 }
    Item { objectName: "GhostEffectPath_3"; x: 140; y: 60 }
}
