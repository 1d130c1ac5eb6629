FirstVisit {
    Tip { pose: "think"; title: "맡겨 두고 받아요"; text: "토큰을 스테이킹하면 승인 뒤\n매달 보상이 들어와요." }
    Tip { pose: "point"; title: "등급마다 달라요"; text: "맡긴 양에 따라 받는 보상과\n쿠폰 구매 횟수가 커져요." }
}
