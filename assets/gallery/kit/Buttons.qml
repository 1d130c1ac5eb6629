import QtQuick
import QtQuick.Layouts
import kit

KitPage {
    title: "버튼"
    actions: [
        IconButton { objectName: "Search_Btn"; icon: "search" },
        IconButton { objectName: "More_Btn"; icon: "more_vert" }
    ]
    footer: PrimaryButton { objectName: "Start_Btn"; text: "사냥 시작하기"; icon: "explore" }

    RowLayout {
        spacing: Theme.gap

        SecondaryButton { objectName: "Later_Btn"; text: "나중에"; neutral: true }
        PrimaryButton { objectName: "Take_Btn"; text: "받기" }
    }
    RowLayout {
        spacing: Theme.gap

        SecondaryButton { objectName: "Share_Btn"; text: "공유"; icon: "share" }
        DangerButton { objectName: "Delete_Btn"; text: "삭제" }
    }
    PrimaryButton { objectName: "Disabled_Btn"; text: "배터리가 부족해요"; interactable: false }
    RowLayout {
        spacing: 12

        PrimaryButton { objectName: "Follow_Btn"; text: "팔로우"; small: true }
        SecondaryButton { objectName: "Copy_Btn"; text: "복사"; icon: "content_copy"; small: true }
        TextButton { objectName: "All_Btn"; text: "전체 보기"; icon: "chevron_right"; iconAfter: true }
        Spacer {}
        IconButton { objectName: "Locate_Btn"; icon: "my_location"; raised: true }
    }
    Card {
        padding: 0
        spacing: 0

        ListRow { objectName: "Wallet_Row"; icon: "account_balance_wallet"; text: "내 지갑"; value: "1,203 QRB" }
        ListRow {
            objectName: "Coupon_Row"
            icon: "local_activity"
            tone: Theme.points
            text: "쿠폰함"
            detail: "곧 만료되는 쿠폰이 2장 있어요"

            RedDot {}
        }
        ListRow {
            objectName: "Friend_Row"
            leading: Avatar { size: 72 }
            text: "산책하는 고양이"
            chevron: false

            SecondaryButton { objectName: "Following_Btn"; text: "팔로잉"; small: true; neutral: true }
        }
    }
    Card {
        objectName: "Mission_Card"
        tappable: true
        raised: true

        InfoRow { label: "오늘의 미션"; text: "3 / 5" }
        ProgressBar { value: 0.6 }
    }
}
