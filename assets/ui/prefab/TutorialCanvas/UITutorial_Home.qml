FirstVisit {
    Tip {
        pose: "wave"
        title: "반가워요, 저는 피보예요!"
        text: "동네를 걸으며 몬스터를 찾고 포인트를 모아요.\n어디에 무엇이 있는지 알려 드릴게요."
    }
}
