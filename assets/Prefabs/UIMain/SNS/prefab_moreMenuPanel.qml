import QtQuick
import QtQuick.Layouts
import kit

// Help pages, the tutorial, log-out and withdrawal, and the version of the app and of its server.
Page {
    script: "UIMoreMenuPanel"
    title: "더보기"
    backName: "btn_back"
    visibleCommonBG: false

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gap

        Card {
            Layout.fillWidth: true
            padding: 0
            ListRow { objectName: "btn_faq"; icon: "help"; text: "자주 묻는 질문" }
            ListRow { objectName: "btn_request"; icon: "mail"; text: "1:1 문의" }
            ListRow { objectName: "btn_requestBug"; icon: "bug_report"; text: "오류 신고" }
            ListRow { objectName: "btn_tems"; icon: "description"; text: "이용 약관" }
            ListRow { objectName: "btn_viewTutotial"; icon: "school"; text: "튜토리얼 다시 보기" }
        }
        Card {
            Layout.fillWidth: true
            padding: 0
            ListRow { objectName: "btn_logOut"; icon: "logout"; text: "로그아웃" }
            ListRow { objectName: "btn_withdrawal"; icon: "person_remove"; text: "회원 탈퇴" }
        }
        Caption { objectName: "label_versionInfo"; centered: true; Layout.fillWidth: true; Layout.topMargin: Theme.gap }
        Item { Layout.fillHeight: true }
    }
}
