import QtQuick
import QtQuick.Layouts
import kit

// The older token wallet: its seven popups, each hidden until the hub opens it. Later ones draw above earlier ones.
Canvas {
    script: "UIWalletPanel"
    sortingOrder: 9

    component FilterButton: BaseButton {
        property bool selected: false
        small: true
        fill: selected ? Theme.brand : Theme.fill
        ink: selected ? Theme.white : Theme.softInk
        Layout.fillWidth: true
    }
    component PasswordStep: WalletDialogFrame {
        title: "비밀번호 입력"
        visible: false
        Label { text: "로그인 비밀번호를 입력해 주세요."; soft: true }
        Field { objectName: "input_pw"; contentType: "Password"; placeholder: "비밀번호"; icon: "lock" }
        PrimaryButton { objectName: "btn_ok"; text: "확인" }
    }

    WalletPageFrame {
        objectName: "popup_makeWallet"
        script: "UIWalletMakePopup"
        title: "전자 지갑"
        visible: false

        Item { Layout.fillHeight: true }
        Pibbo { Layout.alignment: Qt.AlignHCenter; pose: "point"; size: 280 }
        Title { Layout.fillWidth: true; centered: true; text: "아직 전자 지갑이 없어요" }
        Item { Layout.fillHeight: true }
        footer: PrimaryButton { objectName: "btn_makeWallet"; text: "전자 지갑 만들기"; icon: "account_balance_wallet" }
    }

    WalletPageFrame {
        objectName: "popup_walletList"
        script: "UIWalletListPopup"
        title: "내 전자 지갑"
        visible: false

        Card {
            RowLayout {
                spacing: Theme.gap
                IconTile { icon: "paid"; tone: Theme.points }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    SubLabel { text: "QRB 시세" }
                    Figure { objectName: "label_qrbWRW"; Layout.fillWidth: true; lines: 1 }
                }
            }
            Divider {}
            InfoRow { objectName: "label_highestPrice"; label: "오늘 최고가" }
            InfoRow { objectName: "label_lowerstPrice"; label: "오늘 최저가" }
        }
        Heading { text: "보유 토큰" }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                id: walletList
                objectName: "walletList"
                anchors.fill: parent
                clip: true

                // How many tokens the last list held; none came yet while it is below zero.
                property int rows: -1
                property string script: "QuarnoViewListUGUI"
                property bool blocksPointer: true
                property string listItemRef: "ui/prefab/older/wallet/UIWalletListItem"
                property int i_wNum: 1
                property int i_ySpacing: 16
            }
            EmptyState {
                anchors.centerIn: parent
                visible: walletList.rows === 0
                text: "보유한 토큰이 없어요"
                detail: "토큰을 받으면 여기에 보여요."
            }
        }
        footer: [
            Caption { objectName: "label_exchangeGuide"; Layout.fillWidth: true; centered: true; text: "QRB를 LP로 바꿔 쇼핑에 쓸 수 있어요" },
            PrimaryButton { objectName: "btn_exchangeQRBToLP"; text: "QRB → LP 교환"; icon: "swap_horiz" }
        ]
        steps: WalletPageFrame {
            objectName: "exchangeQRBToLP"
            script: "UIWalletExchangeQBRToLP"
            title: "QRB 교환"
            visible: false

            Card {
                RowLayout {
                    spacing: Theme.gap
                    IconTile { icon: "swap_horiz" }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        SubLabel { text: "교환 비율" }
                        Title { objectName: "label_exchangeRatioGuide"; Layout.fillWidth: true; lines: 1 }
                    }
                }
                Divider {}
                InfoRow { objectName: "label_haveQRB"; label: "보유 QRB" }
                InfoRow { objectName: "label_priceBasis"; label: "1 QRB 당" }
                InfoRow { objectName: "label_bonus"; label: "보너스" }
            }
            Heading { text: "교환할 수량" }
            Field {
                objectName: "input_exchangeQRB"
                placeholder: "0"
                Heading { text: "QRB"; color: Theme.softInk }
            }
            Card {
                RowLayout {
                    spacing: Theme.gap
                    SubLabel { text: "받을 포인트"; Layout.fillWidth: true }
                    Figure { objectName: "label_totalExchanageLP"; color: Theme.pointsDeep }
                }
            }
            Item { Layout.fillHeight: true }
            footer: PrimaryButton { objectName: "btn_exchanage"; text: "교환하기" }
            steps: PasswordStep { objectName: "input_pwPanel"; script: "UIWalletExchangeQRBToLP_inputPW" }
        }
    }

    WalletPageFrame {
        objectName: "popup_walletHistory"
        script: "UIWalletHistoryPopup"
        title: "토큰 내역"
        visible: false

        Card {
            SubLabel { text: "보유 수량" }
            Figure { objectName: "label_walletValue"; Layout.fillWidth: true; lines: 1 }
            RowLayout {
                spacing: Theme.gap
                SecondaryButton { objectName: "btn_letWithdraw"; text: "출금"; icon: "north_east"; Layout.fillWidth: true }
                SecondaryButton { objectName: "btn_letDeposit"; text: "입금"; icon: "south_west"; Layout.fillWidth: true }
            }
        }
        RowLayout {
            spacing: 8
            FilterButton { objectName: "btn_all"; text: "전체"; selected: true }
            FilterButton { objectName: "btn_withdraw"; text: "출금" }
            FilterButton { objectName: "btn_deposit"; text: "입금" }
            FilterButton { objectName: "btn_failed"; text: "실패" }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                objectName: "list_history"
                anchors.fill: parent
                clip: true

                property string script: "QuarnoViewListUGUI QuarnoViewListInitMotionUGUI"
                property bool blocksPointer: true
                property string listItemRef: "ui/prefab/older/wallet/UIWalletHistoryListItem"
                property int i_wNum: 1
                property int i_ySpacing: 16
            }
            Spinner { objectName: "obj_historyLoading"; anchors.centerIn: parent; visible: false }
            EmptyState {
                objectName: "obj_historyEmpty"
                anchors.centerIn: parent
                visible: false
                text: "아직 거래 내역이 없어요"
                detail: "입금하거나 출금하면 여기에 보여요."
            }
        }
    }

    WalletDialogFrame {
        objectName: "popup_deposit"
        script: "UIWalletDepositPopup"
        title: "입금 주소"
        visible: false

        Note { objectName: "label_address"; icon: "account_balance_wallet"; tone: Theme.brand; wrapMode: Text.WrapAnywhere }
        RowLayout {
            spacing: Theme.gap
            SecondaryButton { objectName: "btn_copyWalletAddress"; text: "복사"; icon: "content_copy"; Layout.fillWidth: true }
            PrimaryButton { objectName: "btn_exportWalletAddress"; text: "공유"; icon: "share"; Layout.fillWidth: true }
        }
    }

    WalletDialogFrame {
        id: detail
        objectName: "popup_detailInfoWallet"
        script: "UIWalletDetailInfo"
        title: "거래 상세"
        visible: false

        property string status: "withdraw"
        property bool hasLink: false

        RowLayout {
            spacing: Theme.gap
            IconTile {
                objectName: "img_statusIcon"
                icon: detail.status === "deposit" ? "south_west" : detail.status === "waiting" ? "schedule"
                    : detail.status === "failed" ? "error" : "north_east"
                tone: detail.status === "deposit" ? Theme.good : detail.status === "failed" ? Theme.danger
                    : detail.status === "waiting" ? Theme.points : Theme.brand
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Heading { objectName: "label_status"; Layout.fillWidth: true }
                Figure { objectName: "label_amount"; Layout.fillWidth: true; lines: 1 }
            }
        }
        Divider {}
        InfoRow { objectName: "label_commission"; label: "수수료" }
        SubLabel { text: "받는 주소" }
        Label { objectName: "label_depositAddress"; Layout.fillWidth: true; wrapMode: Text.WrapAnywhere; size: Theme.secondarySize }
        SubLabel { text: "보낸 주소" }
        Label { objectName: "label_withdrawAddress"; Layout.fillWidth: true; wrapMode: Text.WrapAnywhere; size: Theme.secondarySize }
        InfoRow { objectName: "label_memo"; label: "메모" }
        SubLabel { text: "거래 번호" }
        Label { objectName: "label_tradeoffID"; Layout.fillWidth: true; wrapMode: Text.WrapAnywhere; size: Theme.secondarySize }
        // Only a web address is opened, so the button is off for any other link.
        SecondaryButton { objectName: "btn_moreInfo"; text: "거래 자세히 보기"; icon: "open_in_new"; interactable: detail.hasLink }
    }

    WalletPageFrame {
        objectName: "popup_withDraw"
        script: "UIWalletWithdrawPopup"
        title: "QRB 출금"
        visible: false

        Item { Layout.fillHeight: true }
        Pibbo { Layout.alignment: Qt.AlignHCenter; pose: "think"; size: 240 }
        Item { Layout.fillHeight: true }

        steps: [
            WalletDialogFrame {
                objectName: "input_panel"
                script: "UIWalletWithdraw_inputPopup"
                title: "얼마나 보낼까요?"
                visible: false

                InfoRow { objectName: "label_walletValue"; label: "보유 QRB" }
                Field {
                    objectName: "input_qrbAmount"
                    placeholder: "보낼 수량"
                    Heading { text: "QRB"; color: Theme.softInk }
                }
                Caption {
                    objectName: "label_qrbAmountFormat"
                    Layout.fillWidth: true
                    Layout.topMargin: -Theme.gap * 2
                    horizontalAlignment: Text.AlignRight
                }
                Field { objectName: "input_depositAddress"; placeholder: "받는 지갑 주소"; icon: "account_balance_wallet" }
                Field { objectName: "input_memo"; placeholder: "메모 (선택)"; icon: "edit_note" }
                Note { objectName: "label_fees" }
                PrimaryButton { objectName: "btn_requestWithdraw"; text: "다음" }
            },
            WalletDialogFrame {
                objectName: "input_confirmPanel"
                script: "UIWalletWithdraw_inputConfirmPopup"
                title: "출금 내용 확인"
                visible: false

                Figure { objectName: "label_withdrawAmount"; Layout.fillWidth: true; lines: 1 }
                InfoRow { objectName: "label_withdrawType"; label: "종류" }
                SubLabel { text: "받는 주소" }
                Label { objectName: "label_depositAddress"; Layout.fillWidth: true; wrapMode: Text.WrapAnywhere; size: Theme.secondarySize }
                SubLabel { text: "내 지갑 주소" }
                Label { objectName: "label_withdrawAddress"; Layout.fillWidth: true; wrapMode: Text.WrapAnywhere; size: Theme.secondarySize }
                Note { objectName: "label_fees" }
                PrimaryButton { objectName: "btn_next"; text: "OTP 인증하기" }
            },
            PasswordStep { objectName: "input_pwPanel"; script: "UIWalletWithdraw_inputPW" }
        ]
    }

    WalletPageFrame {
        objectName: "popup_otpPanel"
        script: "UIWalletOTPPanel"
        title: "OTP 인증"
        visible: false

        Item { Layout.fillHeight: true }
        IconTile { Layout.alignment: Qt.AlignHCenter; icon: "verified_user"; size: 160 }
        Item { Layout.fillHeight: true }

        steps: [
            WalletDialogFrame {
                objectName: "setting_panel"
                script: "UIWalletOTP_settingPanel"
                title: "OTP 앱 설치"
                visible: false

                Label { Layout.fillWidth: true; text: "1. 휴대폰에 OTP 인증 앱을 설치해 주세요." }
                RowLayout {
                    spacing: Theme.gap
                    SecondaryButton { objectName: "btn_launchOTPApp"; text: "앱 설치"; icon: "download"; Layout.fillWidth: true }
                    PrimaryButton { objectName: "btn_next"; text: "다음"; Layout.fillWidth: true }
                }
            },
            WalletDialogFrame {
                objectName: "input_2facodepanel"
                script: "UIWalletOTP_2factorInputPanel"
                title: "OTP 키 등록"
                visible: false

                Label { Layout.fillWidth: true; text: "2. 아래 키를 OTP 앱에 입력해 주세요." }
                Note {
                    objectName: "label_otpSecretKey"
                    secret: true
                    icon: "key"
                    tone: Theme.brand
                    wrapMode: Text.WrapAnywhere
                    font.bold: true
                }
                RowLayout {
                    spacing: Theme.gap
                    SecondaryButton { objectName: "btn_copy"; text: "복사"; icon: "content_copy"; Layout.fillWidth: true }
                    PrimaryButton { objectName: "btn_next"; text: "다음"; Layout.fillWidth: true }
                }
            },
            WalletDialogFrame {
                objectName: "confirm_authcodePanel"
                script: "UIWalletOTP_confirmCode"
                title: "OTP 코드 입력"
                visible: false

                component Digit: Rectangle {
                    property alias name: digitText.objectName
                    Layout.fillWidth: true
                    implicitHeight: 96
                    radius: Theme.buttonRadius
                    color: Theme.fill
                    Figure { id: digitText; anchors.centerIn: parent; secret: true }
                }
                component Dial: BaseButton {
                    fill: Theme.brandTint
                    ink: Theme.brand
                    Layout.fillWidth: true
                }

                Label { Layout.fillWidth: true; soft: true; text: "OTP 앱에 보이는 6자리 코드를 입력해 주세요." }
                RowLayout {
                    spacing: 8
                    Digit { name: "label_digit0" }
                    Digit { name: "label_digit1" }
                    Digit { name: "label_digit2" }
                    Digit { name: "label_digit3" }
                    Digit { name: "label_digit4" }
                    Digit { name: "label_digit5" }
                }
                GridLayout {
                    columns: 3
                    rowSpacing: 8
                    columnSpacing: 8
                    Dial { objectName: "btn_dial0"; text: "1" }
                    Dial { objectName: "btn_dial1"; text: "2" }
                    Dial { objectName: "btn_dial2"; text: "3" }
                    Dial { objectName: "btn_dial3"; text: "4" }
                    Dial { objectName: "btn_dial4"; text: "5" }
                    Dial { objectName: "btn_dial5"; text: "6" }
                    Dial { objectName: "btn_dial6"; text: "7" }
                    Dial { objectName: "btn_dial7"; text: "8" }
                    Dial { objectName: "btn_dial8"; text: "9" }
                    Item { Layout.fillWidth: true }
                    Dial { objectName: "btn_dial9"; text: "0" }
                    Dial { objectName: "btn_removeBack"; icon: "backspace"; fill: Theme.fill; ink: Theme.softInk }
                }
            }
        ]
    }
}
