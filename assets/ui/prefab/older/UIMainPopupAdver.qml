import QtQuick
import QtQuick.Layouts
import kit

MainPopupFrame {
    script: "UIMainPopupAdver"
    title: "트로비 혜택"

    Scroll {
        objectName: "scrollRect"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 880
        spacing: Theme.gap
        indicator: true

        Repeater {
            model: [["art/banners/rewards", "걸을수록 쌓이는 포인트"], ["art/banners/hunt", "동네 몬스터 사냥"],
                    ["art/banners/boss", "보스 주간 랭킹 보상"], ["art/banners/pay", "가맹점에서 바로 결제"]]
            delegate: ColumnLayout {
                required property var modelData
                Layout.fillWidth: true
                spacing: 8
                Picture { Layout.fillWidth: true; Layout.preferredHeight: 232; source: modelData[0]; fit: "cover"; radius: Theme.cardRadius }
                Heading { text: modelData[1] }
            }
        }
    }
}
