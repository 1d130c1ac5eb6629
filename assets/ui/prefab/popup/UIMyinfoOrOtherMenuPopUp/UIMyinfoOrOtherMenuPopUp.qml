import QtQuick
import QtQuick.Layouts
import kit

Page {
    script: "UIMyinfoOrOtherMenuPopUp"
    title: "내 정보"

    Scroll {
        objectName: "Menu_Scroll"
        anchors.fill: parent
        padding: Theme.margin
        paddingStart: 0
        spacing: Theme.gap

        Card {
            padding: 0
            spacing: 0

            ListRow {
                objectName: "ID_Btn"
                icon: "mail"
                text: "아이디"
                chevron: false
                divider: true
                Label { objectName: "Value_Text"; Layout.maximumWidth: 400; soft: true; lines: 1 }
            }
            ListRow {
                objectName: "NickName_Btn"
                icon: "badge"
                text: "닉네임"
                divider: true
                Label { objectName: "Value_Text"; Layout.maximumWidth: 360; bold: true; lines: 1 }
            }
            ListRow { objectName: "PhoneNumberChange_Btn"; icon: "smartphone"; text: "휴대폰 번호 변경"; divider: true }
            ListRow { objectName: "PasswordChange_Btn"; icon: "lock"; text: "비밀번호 변경"; divider: true }
            ListRow { objectName: "Tutorial_Btn"; icon: "menu_book"; text: "이용 가이드"; divider: true }
            ListRow { objectName: "Option_Btn"; icon: "settings"; text: "설정"; divider: true }
            ListRow { objectName: "Withdrawal_Btn"; icon: "person_remove"; tone: Theme.danger; ink: Theme.danger; text: "회원 탈퇴" }
        }
        Caption { Layout.topMargin: 8; text: "소리" }
        Card {
            spacing: 20

            Label { text: "배경음" }
            Slider { objectName: "BGSound_Slider"; minValue: 0; maxValue: 1 }
            Label { text: "효과음" }
            Slider { objectName: "EffectSound_Slider"; minValue: 0; maxValue: 1 }
            SecondaryButton { objectName: "Save_Btn"; text: "소리 저장" }
        }
        Card {
            Switch { objectName: "AD_Toggle"; text: "광고성 푸시 알림 받기" }
            Note { objectName: "ADToggle_BG"; icon: "notifications_off"; text: "지금은 이벤트와 혜택 소식을 받지 않아요."; visible: false }
        }
    }
}
