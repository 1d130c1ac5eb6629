import QtQuick
import QtQuick.Layouts
import kit

// The wallet page: making the token wallet, or its tokens and the doors to paying, the TP history, OTP help and staking.
Panel {
    script: "WalletPage"
    anchors.fill: parent
    color: Theme.page

    Header { id: header; width: parent.width; title: "지갑"; back: false }

    Panel {
        objectName: "WalletCreate_Group"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }

        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            EmptyState {
                Layout.fillWidth: true
                art: "wallet"
                text: "아직 전자지갑이 없어요"
                detail: "지갑을 만들면 모은 토큰을 보관하고\nTP로 바꾸거나 보낼 수 있어요."
            }
            PrimaryButton { objectName: "Create_Btn"; Layout.topMargin: 8; text: "전자지갑 만들기"; icon: "add" }
        }
    }

    Panel {
        objectName: "WalletList_Group"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }

        GridLayout {
            id: doors
            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.margin; rightMargin: Theme.margin }
            columns: 4
            columnSpacing: Theme.gap
            rowSpacing: 0

            WalletDoor { objectName: "UsingBarcode_Btn"; icon: "qr_code_2"; text: "바코드" }
            WalletDoor { objectName: "LPUsageHistory_Btn"; icon: "receipt_long"; text: "TP 내역" }
            WalletDoor { objectName: "OTP_Reset_Btn"; icon: "lock_reset"; text: "OTP 재설정" }
            WalletDoor { objectName: "Staking_Btn"; icon: "savings"; text: "스테이킹" }
        }
        RecycleList {
            objectName: "WalletList"
            anchors { left: parent.left; right: parent.right; top: doors.bottom; bottom: parent.bottom; topMargin: Theme.gap }
            paddingSides: Theme.margin
            paddingEnd: Theme.margin
            spacing: Theme.gap
        }
        Spinner { objectName: "Loading_Group"; anchors.centerIn: parent }
    }
}
