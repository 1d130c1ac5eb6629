import QtQuick
import QtQuick.Layouts
import kit
import "../../mainpage"

Dialog {
    script: "UIMyInfoPopUp"
    title: "팔로워를 모아 보세요"
    closable: true

    UIMyProfile { objectName: "MyProfile"; Layout.alignment: Qt.AlignHCenter }
    Label { text: "동네 친구를 팔로우하면 그 친구의 영상과 소식이 내 피드에 올라와요."; centered: true }
    Card {
        color: Theme.page
        spacing: 12

        ListRow { icon: "search"; text: "친구 찾기에서 닉네임 검색"; chevron: false; padding: 0 }
        ListRow { icon: "person_add"; text: "프로필에서 팔로우 누르기"; chevron: false; padding: 0 }
        ListRow { icon: "favorite"; text: "영상에 좋아요와 댓글 남기기"; chevron: false; padding: 0 }
    }
    Caption { text: "나를 팔로우한 친구가 늘면 미션이 채워져요."; centered: true }
}
