import QtQuick
import QtQuick.Layouts
import kit
import "../../findingtoken"

// An airdrop's token: what one game gives, and how much of the month's reserve is left.
Sheet {
    script: "UIRandomTokenPopUp"
    title: "토큰 에어드랍"
    closeName: "Back_Btn"
    buttons: TokenStartButton {}

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 360
        radius: Theme.cardRadius
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.brandLight }
            GradientStop { position: 1; color: Theme.brandTint }
        }
        Picture { anchors.centerIn: coin; width: 320; height: 320; source: "art/particles/rays"; opacity: 0.6 }
        UrlPicture {
            id: coin
            objectName: "Token_RawImg"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            width: 200; height: 200
            radius: 100
        }
        Title {
            objectName: "TokenName_Text"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        }
    }
    Card {
        color: Theme.pointsTint
        radius: Theme.buttonRadius
        padding: 24
        Heading { objectName: "TokenMinMax_Text"; Layout.fillWidth: true; color: Theme.pointsDeep }
        Label { objectName: "MonthlyTokenCount_Text"; Layout.fillWidth: true; soft: true; size: Theme.secondarySize }
    }
    TokenStartParts {}
}
