import QtQuick
import kit

// An AR scene's screen as the camera fills it, with the snapshot strip along its foot.
Group {
    Canvas {
        objectName: "ArGameCanvas"
        Picture { anchors.fill: parent; source: "art/scenes/street_panorama"; fit: "cover" }
        RecycleList {
            objectName: "Snapshot_List"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 160 }
            height: 312
            horizontal: true
            spacing: Theme.gap
            emptyText: "주변에 영상이 없어요"
        }
    }
}
