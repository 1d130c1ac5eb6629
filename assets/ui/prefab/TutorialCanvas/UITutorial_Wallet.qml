FirstVisit {
    Tip { pose: "happy"; title: "나의 전자 지갑"; text: "걸으며 찾은 토큰이 모두 여기에 모여요." }
}
