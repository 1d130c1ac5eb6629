import QtQuick
import QtQuick.Layouts
import kit

// One contact found by the invitation search; it acts as the invitation page's rows do.
Panel {
    script: "UIInviteSearchPopupListItem"
    blocksPointer: true
    width: 656
    height: 128
    radius: Theme.cardRadius
    color: Theme.card

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        Avatar { objectName: "img_profile"; size: 80 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Label { objectName: "label_nick"; bold: true; lines: 1 }
            SubLabel { objectName: "label_phoneNum"; lines: 1 }
        }
        IconButton { objectName: "btn_reInvite"; icon: "refresh"; visible: false }
        PrimaryButton {
            id: invite
            objectName: "btn_invite"
            // 0 invite, 1 invited, 2 joined: the reward waits, 3 rewarded.
            property int inviteState: 0
            // The row counts its bindings. A binding that brings a new state moves the colour over half a second; one
            // that keeps the state sets a colour still on its way at once.
            property int bindings: 0
            property int boundState: 0
            readonly property color stateFill: [Theme.brand, Theme.brandTint, Theme.points, Theme.good][inviteState]

            small: true
            text: "초대하기"
            fill: Theme.brand
            ink: inviteState === 1 ? Theme.brand : Theme.white
            disabledFill: fill
            onBindingsChanged: {
                if (inviteState !== boundState) {
                    boundState = inviteState
                    fillMove.from = fill
                    fillMove.to = stateFill
                    fillMove.restart()
                } else {
                    fillMove.stop()
                    fill = stateFill
                }
            }
        }
        ColorAnimation { id: fillMove; target: invite; property: "fill"; duration: 500; easing.type: Easing.InOutSine }
    }
}
