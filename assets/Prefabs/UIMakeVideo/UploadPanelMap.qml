import QtQuick
import QtQuick.Layouts
import kit
import kit3d

// Where the video was made: the town map under a marker that keeps to its centre, and a button back to the phone's
// position.
Group {
    Canvas {
        sortingOrder: -1

        Rectangle { anchors.fill: parent; color: Theme.page }
        WorldView { smoothEdges: false }
    }
    Canvas {
        Item {
            anchors.fill: parent

            property string script: "UploadPanelMap"
            property bool blocksPointer: true

            Item {
                objectName: "ownMarker"
                width: 120
                height: 140
                property point pivot: Qt.point(0.5, 0)

                Rectangle {
                    id: pin
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 96; height: 96; radius: 48
                    color: Theme.brand
                    border.color: Theme.white
                    border.width: 6
                    Icon { anchors.centerIn: parent; name: "videocam"; color: Theme.white; size: 48 }
                }
                Badge {
                    anchors { horizontalCenter: parent.horizontalCenter; top: pin.bottom; topMargin: 4 }
                    text: "Own"
                    solid: true
                }
            }
            IconButton {
                objectName: "btn_myLocation"
                anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
                icon: "my_location"
                raised: true
            }
            MapAttribution { anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gap } }
        }
    }
    Camera3D { objectName: "MapCamera"; nearClip: 10; farClip: 5000 }
    SlippyMap { objectName: "Map"; script: "BoxCollider" }
}
