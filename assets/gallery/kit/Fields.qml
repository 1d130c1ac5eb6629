import QtQuick
import QtQuick.Layouts
import kit

KitPage {
    title: "입력"
    color: Theme.card
    footer: PrimaryButton { objectName: "Save_Btn"; text: "저장" }

    Field { objectName: "Search_Input"; icon: "search"; placeholder: "가게나 친구 찾기" }
    Field { objectName: "Nick_Input"; text: "산책하는 고양이"; placeholder: "닉네임"; characterLimit: 10 }
    Field { objectName: "Password_Input"; text: "walk1234"; contentType: "Password"; invalid: true }
    Caption { Layout.topMargin: -8; leftPadding: 8; text: "특수 문자를 하나 이상 넣어 주세요."; color: Theme.danger }
    Field {
        objectName: "Code_Input"
        placeholder: "인증 번호 6자리"
        contentType: "Digits"
        characterLimit: 6

        SubLabel { text: "2:59"; color: Theme.danger }
        TextButton { objectName: "Resend_Btn"; text: "재전송" }
    }
    Field { objectName: "Address_Input"; text: "서울특별시 중구 세종대로 110"; readOnly: true }
    DropDown {
        objectName: "Region_Drop"
        placeholder: "지역 선택"
        value: -1
        options: ["서울", "부산", "대구", "인천", "광주", "대전", "울산", "세종", "경기", "강원", "제주"]
    }
    MultiLineField { objectName: "Story_Input"; placeholder: "나를 소개해 주세요"; characterLimit: 200 }
}
