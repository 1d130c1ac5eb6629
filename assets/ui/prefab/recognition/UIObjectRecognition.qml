import QtQuick
import QtQuick.Layouts
import kit

// The store product hunt over the camera: the way out on top, then one panel at a time: the camera getting ready,
// the intro with the product, the search with its clock, and the outcome with the way back.
Canvas {
    objectName: "MainCanvas"
    sortingOrder: 5

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 300
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(Theme.darkPage, 0.6) }
            GradientStop { position: 1; color: Theme.clear }
        }
    }
    IconButton {
        objectName: "Back_Btn"
        anchors { left: parent.left; top: parent.top; margins: Theme.gap }
        icon: "arrow_back"; ink: Theme.white; fill: Theme.glass
    }

    Card {
        objectName: "InitDeviceBackGround_Img"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
        RowLayout {
            spacing: Theme.gap
            Spinner {}
            Label { Layout.fillWidth: true; text: "카메라를 준비하고 있어요…"; lines: 2 }
        }
    }

    Item {
        objectName: "StartBackGround_Img"
        anchors.fill: parent
        Card {
            objectName: "IconBackGround_Img"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
            Title { text: "이 상품을 찾아 주세요"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }
            Picture {
                objectName: "BigItem_Img"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 360; Layout.preferredHeight: 360
                radius: Theme.cardRadius
            }
            Label {
                Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter
                text: "카메라로 상품 포장을 비추면 피보가 나타나요."; size: Theme.secondarySize; color: Theme.softInk; lines: 2
            }
        }
        Badge {
            objectName: "StartBack_Img"
            anchors.centerIn: parent
            text: "찾기 시작!"; tone: Theme.brand; solid: true
        }
    }

    Item {
        objectName: "Play_Group"
        anchors.fill: parent
        Rectangle {
            anchors { right: parent.right; top: parent.top; margins: Theme.gap }
            width: 200; height: 88; radius: 44
            color: Theme.glass
            RowLayout {
                anchors.centerIn: parent
                spacing: 12
                Icon { name: "timer"; color: Theme.points; size: 44 }
                Label { objectName: "Time_Text"; text: "60"; bold: true; size: Theme.titleSize; color: Theme.white }
            }
        }
        // The product to look for, at the foot; the result cards stand above it.
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 96 }
            height: 168; radius: Theme.cardRadius
            color: Theme.glass
            RowLayout {
                anchors { fill: parent; margins: Theme.gap }
                spacing: Theme.gap
                Picture { objectName: "SmallItem_Img"; Layout.preferredWidth: 136; Layout.preferredHeight: 136; radius: 24 }
                Label {
                    objectName: "Hint_Text"
                    Layout.fillWidth: true
                    text: "상품을 화면 가운데에 비춰 주세요"; color: Theme.white; size: Theme.secondarySize; lines: 2
                }
            }
        }
        Badge {
            objectName: "Tourch_Text"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.verticalCenter; topMargin: 240 }
            text: "나타난 상자를 터치하세요!"; tone: Theme.points; solid: true
        }
    }

    Card {
        objectName: "ResultWinBackGround_Img"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 288 }
        Item {
            objectName: "Item_Back"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 200; Layout.preferredHeight: 200
            // Clear until the reward's own picture comes: a win of neither tokens nor a coupon shows none.
            Picture { objectName: "Reward_Img"; anchors.fill: parent; tint: Theme.alpha(Theme.white, 0) }
        }
        Label {
            objectName: "Msg_Text"
            Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter
            text: "축하합니다!"; bold: true; lines: 3
        }
    }
    Card {
        objectName: "ResultLoseBackGround_Img"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 288 }
        Pibbo { pose: "sad"; size: 160; Layout.alignment: Qt.AlignHCenter }
        Label {
            Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter
            text: "아쉽게도 시간 안에 상품을 찾지 못했어요."; lines: 2
        }
    }

    // Over the product card, which stays up after the outcome, so that no edge of it shows around the button.
    Item {
        objectName: "Exit_Img"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 96 }
        height: 168
        Rectangle { anchors.fill: parent; radius: Theme.cardRadius; color: Theme.darkPage }
        PrimaryButton {
            objectName: "Exit_Btn"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
            icon: "home"; text: "메인으로"
        }
    }
}
