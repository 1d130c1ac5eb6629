import QtQuick
import QtQuick.Layouts
import kit

Page {
    id: settings

    // The advert strip that the page shows takes the room of its lowest rows, so they close up while it is there: the
    // whole tab then fits above it, the withdrawal at the foot included.
    readonly property real rowHeight: Theme.adverts > 0 ? 88 : 104

    script: "UIConfigurationPopUp"
    title: "설정"

    Tabs {
        id: tabs
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: Theme.gap }
        objectName: "Panel_Tabs"
        segmented: true

        Tab { objectName: "AccountInfoAndSupport_Toggle"; text: "계정 · 고객지원"; isOn: true }
        Tab { objectName: "GameConfiguration_Toggle"; text: "게임 설정" }
    }

    // The page keeps its body clear of the advert strip that it shows.
    Item {
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap }

        Panel {
            objectName: "AccountInfoAndSupportPanel"
            anchors.fill: parent

            Scroll {
                objectName: "Account_Scroll"
                anchors.fill: parent
                padding: Theme.margin
                paddingStart: 0
                spacing: Theme.gap

                Caption { text: "계정" }
                Card {
                    padding: 0
                    spacing: 0

                    ListRow { implicitHeight: settings.rowHeight; objectName: "ChangePassword_Btn"; icon: "lock"; text: "비밀번호 변경"; divider: true }
                    ListRow { implicitHeight: settings.rowHeight; objectName: "ChangePhoneNumber_Btn"; icon: "smartphone"; text: "휴대폰 번호 변경" }
                }
                Caption { Layout.topMargin: 8; text: "고객지원" }
                Card {
                    padding: 0
                    spacing: 0

                    ListRow { implicitHeight: settings.rowHeight; objectName: "Tutorial_Btn"; icon: "menu_book"; text: "이용 가이드"; divider: true }
                    ListRow { implicitHeight: settings.rowHeight; objectName: "FAQ_Btn"; icon: "help_outline"; text: "자주 묻는 질문"; divider: true }
                    ListRow { implicitHeight: settings.rowHeight; objectName: "Question_Btn"; icon: "support_agent"; text: "1:1 문의하기"; divider: true }
                    ListRow { implicitHeight: settings.rowHeight; objectName: "BugReport_Btn"; icon: "bug_report"; text: "오류 신고"; divider: true }
                    ListRow { implicitHeight: settings.rowHeight; objectName: "Guide_Btn"; icon: "lightbulb"; text: "트로비 100% 즐기기"; divider: true }
                    ListRow { implicitHeight: settings.rowHeight; objectName: "TermsOfUse_Btn"; icon: "description"; text: "서비스 이용약관" }
                }
                Card {
                    Layout.topMargin: 8
                    padding: 0
                    spacing: 0

                    ListRow { implicitHeight: settings.rowHeight; objectName: "Logout_Btn"; icon: "logout"; tone: Theme.softInk; text: "로그아웃"; chevron: false; divider: true }
                    ListRow { implicitHeight: settings.rowHeight; objectName: "Withdraw_Btn"; icon: "person_remove"; tone: Theme.danger; ink: Theme.danger; text: "회원 탈퇴" }
                }
            }
        }
        Panel {
            objectName: "GameConfigurationPanel"
            anchors.fill: parent
            visible: false

            ColumnLayout {
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: 0 }
                spacing: Theme.gap

                Caption { text: "소리" }
                Card {
                    spacing: 24

                    RowLayout {
                        spacing: Theme.gap
                        Icon { name: "music_note"; color: Theme.brand }
                        Label { Layout.fillWidth: true; text: "배경음" }
                    }
                    Slider { objectName: "BGSound_Slider"; minValue: 0; maxValue: 1 }
                    Divider {}
                    RowLayout {
                        spacing: Theme.gap
                        Icon { name: "volume_up"; color: Theme.brand }
                        Label { Layout.fillWidth: true; text: "효과음" }
                    }
                    Slider { objectName: "EffectSound_Slider"; minValue: 0; maxValue: 1 }
                    // The sliders change nothing until Save: left unsaid, a player who leaves without it loses the volumes.
                    Note { text: "소리는 저장을 눌러야 바뀌어요."; icon: "info" }
                }
                Caption { Layout.topMargin: 8; text: "알림" }
                Card {
                    Switch { objectName: "AD_Toggle"; text: "광고성 푸시 알림 받기" }
                }
            }
            PrimaryButton {
                objectName: "Save_Btn"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
                text: "저장"
            }
        }
    }
}
