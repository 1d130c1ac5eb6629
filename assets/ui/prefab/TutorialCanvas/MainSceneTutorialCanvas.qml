import QtQuick
import kit

// The main tutorial's steps that the leaflet mall points: a category, its strip, the partner store, the first coupon,
// the coupon's close button once its raffle has been seen, and the way back. The player presses each lit element itself; the strip's step has a
// button of its own.
TutorialCanvas {
    TutorialStep { objectName: "Step_8"; dimmed: false; TutorialHole { id: category } MainTutorialCard { withButton: false; explains: category; clearOf: 320; text: "전단몰에서 한식 쿠폰을 찾아볼까요?\n한식을 눌러 보세요." } }
    TutorialStep { objectName: "Step_9"; dimmed: false; TutorialHole {} MainTutorialCard { text: "가게별로 쿠폰을 골라 볼 수 있어요." } }
    TutorialStep { objectName: "Step_10"; dimmed: false; TutorialHole {} MainTutorialCard { withButton: false; text: "제휴 가게 밥심을 눌러 보세요." } }
    TutorialStep { objectName: "Step_11"; dimmed: false; TutorialHole {} MainTutorialCard { withButton: false; text: "쿠폰을 눌러 자세히 살펴보세요." } }
    TutorialStep { objectName: "Step_15"; dimmed: false; TutorialHole {} MainTutorialCard { withButton: false; atTop: true; text: "응모 결과를 확인했어요.\n닫기를 눌러 쿠폰을 닫아 보세요." } }
    TutorialStep { objectName: "Step_16"; dimmed: false; TutorialHole {} MainTutorialCard { withButton: false; atTop: true; text: "잘했어요! 이제 돌아가서\n모은 쿠폰을 확인해 볼까요?" } }
}
