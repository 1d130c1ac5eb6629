FirstVisit {
    Tip { pose: "happy"; title: "포인트로 쿠폰을 사요"; text: "모은 포인트로 동네 가게의 쿠폰을 살 수 있어요." }
    Tip { pose: "point"; title: "매달 새로 채워져요"; text: "VIP 등급이 높을수록 한 달에 더 많이 살 수 있어요." }
}
