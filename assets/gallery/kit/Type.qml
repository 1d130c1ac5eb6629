import QtQuick
import QtQuick.Layouts
import kit

KitPage {
    title: "글자와 색"

    Card {
        spacing: 8

        SubLabel { text: "오늘 모은 포인트" }
        Figure { text: "12,480 LP" }
        Title { text: "동네를 걸으며 몬스터를 잡아요" }
        Heading { text: "이번 주 미션" }
        Label { text: "지도에서 핀을 누르면 사냥이 시작돼요. 가까이 다가갈수록 보상이 커져요." }
        Label { text: "한 줄에 다 들어가지 않는 아주 긴 가게 이름은 끝을 줄여서 보여 줍니다"; lines: 1 }
        Label { objectName: "Markup_Txt" }
        Caption { text: "2026.03.14 오후 2:30" }
    }
    Card {
        RowLayout {
            spacing: 12

            Badge { text: "진행 중" }
            Badge { text: "+120 LP"; tone: Theme.points }
            Badge { text: "완료"; tone: Theme.good }
            Badge { text: "만료"; tone: Theme.softInk }
            Badge { text: "99+"; tone: Theme.danger; solid: true }
            RedDot {}
        }
        RowLayout {
            spacing: Theme.gap

            IconTile { icon: "explore" }
            IconTile { icon: "stars"; tone: Theme.points }
            IconTile { icon: "verified_user"; tone: Theme.good }
            IconTile { icon: "favorite"; tone: Theme.danger }
            IconTile { icon: "notifications"; tone: Theme.info }
            Avatar { size: 80 }
        }
    }
    Card {
        InfoRow { label: "보낼 수량"; text: "1,200 QRB" }
        InfoRow { label: "수수료"; text: "3 QRB" }
        Divider {}
        InfoRow { label: "합계"; text: "1,203 QRB"; size: Theme.titleSize; color: Theme.brand }
    }
    Note { text: "포인트는 받은 날부터 1년 동안 쓸 수 있어요." }
    Note { text: "보낸 토큰은 되돌릴 수 없어요."; tone: Theme.danger; icon: "error" }
}
