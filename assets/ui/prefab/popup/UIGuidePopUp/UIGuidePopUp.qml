import QtQuick
import QtQuick.Layouts
import kit

// A guide to one AR game: its name, what to do, a tip, and the start. A line left empty takes no room.
Dialog {
    script: "UIGuidePopUp"
    buttons: PrimaryButton { objectName: "Start_Btn"; Layout.fillWidth: true; text: "시작하기" }

    Pibbo { pose: "point"; size: 200 }
    Title { objectName: "Title_Text"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: "AR 게임" }
    Label {
        objectName: "Notice_Text"
        Layout.fillWidth: true
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
        text: "카메라로 주변을 둘러보며 게임을 즐겨 보세요."
    }
    Label {
        objectName: "NoticeSub_Text"
        Layout.fillWidth: true
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
        soft: true
        size: Theme.secondarySize
        text: "배터리가 있어야 시작할 수 있어요."
    }
    Note { objectName: "Tip_Text"; visible: text !== ""; icon: "lightbulb"; tone: Theme.points; text: "밝은 곳에서 하면 더 잘 보여요." }
}
