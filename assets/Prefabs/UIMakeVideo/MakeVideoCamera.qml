import QtQuick
import kit

// The maker's camera picture, full screen behind its controls. What it shows is composed in memory, and that same
// picture is recorded: the camera with its filter, the duet partner and the challenge badges.
Item {
    objectName: "MakeVideoCamera"
    property string script: "CameraAsBackgroundExpand UIMakeVideo_cameraPostProcess"
    anchors.fill: parent

    // The swipe's order of [title, look]; the first is the picture as it comes.
    property var profiles: [
        ["원본", "None"],
        ["흑백", "Mono"],
        ["세피아", "Sepia"],
        ["따뜻하게", "Warm"],
        ["시원하게", "Cool"],
        ["선명하게", "Sharp"],
        ["생생하게", "Vivid"],
        ["빈티지", "Vintage"]
    ]

    Rectangle { anchors.fill: parent; color: Theme.black }
    Picture {
        objectName: "CameraPicture_RawImg"
        anchors.fill: parent
        fit: "stretch"
    }
    Item {
        objectName: "ChallengeEffect"
        property string script: "UIMakeVideo_challengeEffect"
        anchors.fill: parent
        // [hashtag, picture]; the first is every other challenge's.
        property var badges: [
            ["", "art/video_maker/challenge/badge"],
            ["댄스챌린지", "art/video_maker/challenge/dance"],
            ["피보챌린지", "art/video_maker/challenge/pibbo"]
        ]
    }
}
