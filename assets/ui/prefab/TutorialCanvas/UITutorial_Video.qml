FirstVisit {
    Tip { pose: "happy"; title: "이웃들의 짧은 영상"; text: "우리 동네 사람들이 올린 영상을 구경해 보세요." }
}
