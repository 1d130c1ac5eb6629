import QtQuick
import QtQuick.Layouts
import kit

Dialog {
    script: "UITutorialMenuPopUp"
    title: "이용 가이드"
    art: "art/pibbo/point"
    closable: true
    closeName: "Exit_Btn"

    Card {
        padding: 0
        spacing: 0
        ListRow { objectName: "BottomMainMenu_Btn"; icon: "home"; text: "메인 화면 둘러보기"; divider: true }
        ListRow { objectName: "MonsterHunting_Btn"; icon: "pets"; text: "몬스터 사냥하기"; divider: true }
        ListRow { objectName: "Basketball_Btn"; icon: "sports_basketball"; text: "농구 게임하기"; divider: true }
        ListRow { objectName: "FindingToken_Btn"; icon: "search"; text: "토큰 찾기"; divider: true }
        ListRow { objectName: "BossHunting_Btn"; icon: "local_fire_department"; text: "보스 사냥하기" }
    }
}
