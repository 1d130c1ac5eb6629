import QtQuick
import QtQuick.Layouts
import kit

Page {
    id: page

    readonly property int tile: 176

    title: "내려받는 그림"

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; margins: Theme.margin }
        spacing: Theme.gap

        Card {
            Heading { text: "UrlPicture" }
            RowLayout {
                spacing: Theme.margin

                UrlPicture { objectName: "Coupon_Img"; Layout.preferredWidth: page.tile; Layout.preferredHeight: page.tile; radius: Theme.buttonRadius }
                Avatar { objectName: "Avatar_Img"; script: "UrlPicture"; size: page.tile }
                UrlPicture { Layout.preferredWidth: page.tile; Layout.preferredHeight: page.tile; radius: Theme.buttonRadius }
            }
        }
        Card {
            Heading { text: "Thumbnail" }
            RowLayout {
                spacing: Theme.margin

                Thumbnail { objectName: "Loaded_Img"; implicitWidth: page.tile; implicitHeight: 1.5 * page.tile; radius: Theme.buttonRadius }
                Thumbnail { objectName: "Waiting_Img"; implicitWidth: page.tile; implicitHeight: 1.5 * page.tile; radius: Theme.buttonRadius }
                Thumbnail { objectName: "Failed_Img"; implicitWidth: page.tile; implicitHeight: 1.5 * page.tile; radius: Theme.buttonRadius }
            }
        }
    }
}
