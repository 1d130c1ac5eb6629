import QtQuick
import kit

// One page of the wizard, with its own back and next buttons.
Panel {
    id: page

    default property alias content: step.content
    property alias number: step.number
    property alias question: step.question
    property string nextText: "다음"

    anchors.fill: parent
    color: Theme.card
    visible: false

    Header { id: header; width: parent.width; title: "회원가입"; backName: "btn_back" }
    FormStep {
        id: step
        anchors { fill: parent; topMargin: header.height }
        steps: 4
        footer: PrimaryButton { objectName: "btn_next"; text: page.nextText }
    }
}
