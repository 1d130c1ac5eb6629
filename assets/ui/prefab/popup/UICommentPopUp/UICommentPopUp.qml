import QtQuick
import QtQuick.Layouts
import kit

// The comments of one video, over whatever plays below, and a field to add one.
Sheet {
    script: "UICommentPopUp"
    title: "댓글"
    outsideName: "BackGround_Btn"
    visibleCommonBG: false
    padding: 0

    RecycleList {
        objectName: "ScrollView"
        Layout.fillWidth: true
        Layout.preferredHeight: 760
        paddingSides: Theme.margin
        spacing: Theme.gap
        emptyArt: "list"
        emptyText: "아직 댓글이 없어요"
        emptyDetail: "첫 댓글을 남겨 보세요."
    }
    Divider {}
    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        spacing: Theme.gap

        MultiLineField {
            objectName: "InputField"
            Layout.fillWidth: true
            placeholder: "댓글을 남겨 주세요"
        }
        IconButton { objectName: "Send_Btn"; icon: "send"; ink: Theme.brand }
    }
}
