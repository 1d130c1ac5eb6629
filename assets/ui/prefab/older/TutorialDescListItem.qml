import QtQuick
import kit

// One page of the description that follows the quiz; the last one's button, under its picture, leads into the app.
Item {
    property string script: "TutorialDescListItem"
    property bool blocksPointer: true
    width: 656
    height: 840

    Picture { objectName: "img"; anchors { left: parent.left; right: parent.right; top: parent.top } height: 720; radius: Theme.cardRadius }
    PrimaryButton {
        objectName: "btn"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        text: "트로비 시작하기"
    }
}
