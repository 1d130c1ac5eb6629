FirstVisit {
    Tip { pose: "happy"; title: "내 쿠폰함"; text: "사거나 받은 쿠폰이 모두 여기에 있어요.\n가게에서 바코드를 보여 주세요." }
}
