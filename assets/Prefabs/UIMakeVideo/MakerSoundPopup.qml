import QtQuick
import QtQuick.Layouts
import kit

// The background sounds to choose from: the chosen one's album at the top, the list below. A tap plays a row, its
// check chooses it.
Item {
    property string script: "UIMakeVideo_popupSelectSnd"
    property real f_bgAlpha: 0.95
    property bool blocksPointer: true
    property bool dark: true

    // Opaque: the popup dims by its opacity alone, f_bgAlpha when fully open.
    Rectangle { objectName: "bg"; anchors.fill: parent; color: Theme.darkPage }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1040
        radius: Theme.cardRadius
        color: Theme.darkPage

        ColumnLayout {
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.gap

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap
                Item {
                    Layout.preferredWidth: 112
                    Layout.preferredHeight: 112
                    Rectangle {
                        objectName: "obj_defaultAlbumInfo"
                        anchors.fill: parent
                        radius: 20
                        color: Theme.darkCard
                        Icon { anchors.centerIn: parent; name: "library_music"; color: Theme.darkSoftInk; size: 56 }
                    }
                    Item {
                        objectName: "obj_selectedAlbumInfo"
                        anchors.fill: parent
                        visible: false
                        UrlPicture { objectName: "img_selectedAlbumIcon"; anchors.fill: parent; radius: 20 }
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Caption { text: "배경 사운드"; color: Theme.darkSoftInk }
                    Title { objectName: "label_selectedAlbum"; text: "사운드 선택"; lines: 1; Layout.fillWidth: true }
                }
                Icon {
                    objectName: "img_loadProgressIcon"
                    name: "autorenew"
                    color: Theme.brandLight
                    size: 48
                    visible: false
                }
                IconButton { objectName: "btn_exit"; icon: "close" }
            }
            Divider { Layout.fillWidth: true }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Item {
                    objectName: "sndList"
                    anchors.fill: parent
                    clip: true
                    visible: false

                    property string script: "UIMakeVideo_popupSndViewlist QuarnoViewListInitMotionUGUI"
                    property bool blocksPointer: true
                    property string listItemRef: "Prefabs/UIMakeVideo/MakerSoundCell"
                    property int i_wNum: 1
                }
            }
        }
    }
}
