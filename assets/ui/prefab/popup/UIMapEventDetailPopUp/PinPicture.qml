import QtQuick
import QtQuick.Layouts
import kit

// A pin of one kind of event, with the store's logo in its frame.
Picture {
    id: pin

    property bool framed: true
    Layout.preferredWidth: 96
    Layout.preferredHeight: 120
    visible: false

    // The frame's window is 96 across, centred 64 from the top of the 128 × 160 pin.
    UrlPicture {
        objectName: pin.framed ? "Logo_Img" : ""
        visible: pin.framed
        x: pin.width * 16 / 128
        y: pin.height * 16 / 160
        width: pin.width * 96 / 128
        height: width
        radius: width / 2
        fit: "cover"
    }
}
