import QtQuick
import QtQuick.Layouts
import kit

// A friend's card with nothing filled in by code.
Dialog {
    script: "UIFriendInfoPopUp"
    title: "친구 정보"
    art: "art/pibbo/wave"

    Label { Layout.fillWidth: true; centered: true; soft: true; text: "친구의 프로필은 프로필 화면에서 볼 수 있어요." }
}
