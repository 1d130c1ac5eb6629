FirstVisit {
    Tip { pose: "search"; title: "주변을 둘러보세요"; text: "지도에는 가까이에 있는 몬스터와 토큰이 나타나요." }
}
