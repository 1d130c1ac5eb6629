FirstVisit {
    Tip { pose: "wave"; title: "토큰으로 결제해요"; text: "제휴 가게에서 결제 바코드를 보여 주면\n토큰으로 계산할 수 있어요." }
}
