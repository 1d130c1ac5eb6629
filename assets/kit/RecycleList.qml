import QtQuick
import QtQuick.Layouts
import kit

// A list whose cells come from code. Each cell template gives only its own length; the list sets the rest.
// Fed by rows of one type, it shows its own spinner while they load and its own empty state when there are none.
Scrolling {
    id: list

    readonly property string widget: "RecyclingList"
    // The first row follows the last.
    property bool looping: false
    // A flick moves by one row, no more.
    property bool paging: false
    // It comes to rest on a row, once it is slower than snapVelocity.
    property bool snapping: paging
    property real snapVelocity: 400
    property real snapSeconds: 0.25
    // Where that row rests: 0 at the start of the view, 0.5 in the middle, 1 at the end.
    property real snapAlign: 0
    // What it says when it has no rows; none, when this is empty.
    property string emptyText: ""
    property string emptyDetail: ""
    property string emptyArt: "list"
    // What it says under its spinner; nothing, when this is empty.
    property string loadingText: ""

    // The length that shows its rows, or its look while it has none, whole: for a list as long as what it holds.
    readonly property real fitLength: emptyLook.visible ? emptyLook.implicitHeight
                                      : loadingLook.visible ? loadingLook.implicitHeight : contentLength

    indicator: !horizontal && !paging

    EmptyState {
        id: emptyLook
        objectName: "ListEmpty"
        anchors.centerIn: parent
        z: 2
        visible: false
        // A list shorter than its empty look, such as a strip, shows it smaller.
        scale: Math.min(1, list.height / Math.max(1, implicitHeight))
        art: list.emptyArt
        text: list.emptyText
        detail: list.emptyDetail
    }
    ColumnLayout {
        id: loadingLook
        objectName: "ListLoading"
        anchors.centerIn: parent
        z: 2
        visible: false
        // Its words go with its spinner while the busy popup stands for the whole screen.
        opacity: Theme.screenWaits > 0 ? 0 : 1
        spacing: Theme.gap

        Spinner { Layout.alignment: Qt.AlignHCenter }
        SubLabel { visible: text !== ""; text: list.loadingText; centered: true }
    }
}
