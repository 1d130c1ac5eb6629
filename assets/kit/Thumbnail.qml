import QtQuick
import kit

// The picture of the video-sharing lists, with a spinner while it is slow and a mark when it fails. Give it a size.
Rectangle {
    id: thumbnail

    // As ImageUtil::IMAGE_SIZE_OPTION.
    enum SizeOption { BaseWidth, BaseHeight, Fit, Inside, Outside, SizeUpInside, SizeUpOutside }

    readonly property string widget: "QuarnoImageLoader"
    property string script
    property int sizeOption: Thumbnail.SizeUpOutside
    property bool b_loadAlphaEffect: true
    property real f_loadAlphaTweenTime: 0.4
    property alias failIcon: failMark.name
    readonly property int markSize: Math.min(64, width / 2, height / 2)

    color: Theme.isDark(parent) ? Theme.darkFill : Theme.fill

    Picture {
        objectName: "img_thumbnail"
        anchors.centerIn: parent
        width: thumbnail.width
        height: thumbnail.height
        radius: thumbnail.radius
        fit: thumbnail.sizeOption === Thumbnail.Fit ? "stretch" : "cover"
    }
    Icon {
        id: failMark

        objectName: "img_failLoadingIcon"
        anchors.centerIn: parent
        name: "image"
        size: Math.max(1, thumbnail.markSize)
        color: dark ? Theme.darkFaintInk : Theme.faintInk
        visible: false
    }
    Spinner {
        objectName: "img_progressIcon"
        anchors.centerIn: parent
        size: thumbnail.markSize
        visible: false
    }
}
