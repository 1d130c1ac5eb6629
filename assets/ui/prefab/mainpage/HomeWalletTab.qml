import QtQuick
import QtQuick.Layouts
import kit

// The home page's second tab: making the token wallet, or its tokens.
Item {
    Panel {
        objectName: "WalletCreate"
        anchors.fill: parent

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
        objectName: "WalletList"
        anchors.fill: parent

        RowLayout {
            id: bar
            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.margin; rightMargin: Theme.margin }
            spacing: 8

            Heading { Layout.fillWidth: true; text: "보유 토큰"; lines: 1 }
            TextButton { objectName: "Otp_Btn"; text: "OTP 안내"; icon: "help_outline" }
            IconButton { objectName: "Refresh_Btn"; icon: "refresh" }
        }
        RecycleList {
            objectName: "Wallet_List"
            anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; topMargin: Theme.gap }
            paddingSides: Theme.margin
            paddingEnd: Theme.margin
            spacing: Theme.gap
            // Every list has an empty look, so that a wallet without tokens does not show a blank tab.
            emptyArt: "wallet"
            emptyText: "지갑에 토큰이 없어요"
            emptyDetail: "지도에서 토큰을 찾아 모아 보세요."
        }
    }
}
