import QtQuick
import QtQuick.Layouts
import kit

// What a list shows when it has nothing. Its children follow the words: a button that helps.
ColumnLayout {
    id: empty

    property string script
    // A picture of art/empty: list, search, notice, coupon, video, wallet, ranking or offline.
    property string art: "list"
    property string text
    property string detail

    Layout.alignment: Qt.AlignCenter
    Layout.fillHeight: false
    width: 592
    spacing: 8

    Picture {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 360
        Layout.preferredHeight: 280
        Layout.bottomMargin: 8
        source: "art/empty/" + empty.art
    }
    Heading { text: empty.text; centered: true }
    SubLabel { visible: text !== ""; text: empty.detail; centered: true }
}
