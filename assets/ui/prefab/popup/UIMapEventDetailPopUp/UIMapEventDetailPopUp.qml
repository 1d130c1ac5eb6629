import QtQuick
import QtQuick.Layouts
import kit

// One store event in full, and the way to see its pins alone on the map.
Sheet {
    script: "UIMapEventDetailPopUp"
    title: "이벤트 상세"
    closeName: "Back_Btn"
    buttons: PrimaryButton { objectName: "Map_Btn"; text: "지도에서 이 이벤트만 보기"; icon: "map" }

    Scroll {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: body.implicitHeight
        padding: 0

        ColumnLayout {
            id: body
            spacing: Theme.gap

            Panel {
                Layout.fillWidth: true
                Layout.preferredHeight: 280
                radius: Theme.cardRadius
                color: Theme.fill
                Icon { anchors.centerIn: parent; name: "image"; size: 72; color: Theme.faintInk }
                UrlPicture { objectName: "EventThumb_Img"; anchors.fill: parent; radius: Theme.cardRadius }
            }
            RowLayout {
                spacing: Theme.gap
                RowLayout {
                    objectName: "EventPin_Group"
                    spacing: 0
                    PinPicture { objectName: "MonsterPin_Img"; source: "art/pins/event_monster_frame" }
                    PinPicture { objectName: "ARTokenPin_Img"; source: "art/pins/event_token_frame" }
                    PinPicture { objectName: "RecognitionPin_Img"; source: "art/pins/recognition_frame" }
                    PinPicture { objectName: "BossPin_Img"; source: "art/pins/boss"; framed: false }
                }
                Title { objectName: "EventTitle_Text"; Layout.fillWidth: true; lines: 2 }
            }
            Card {
                color: Theme.page
                padding: 24
                spacing: 8
                RowLayout {
                    spacing: 8
                    Icon { name: "event"; color: Theme.brand; size: 36 }
                    Label { objectName: "EventDay_Text"; Layout.fillWidth: true; bold: true; size: Theme.secondarySize }
                }
                Label { objectName: "EventParticipate_Text"; soft: true; size: Theme.secondarySize }
            }
        }
    }
}
