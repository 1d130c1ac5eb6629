FirstVisit {
    Tip { target: "Grade_Card"; pose: "happy"; title: "나의 VIP 등급"; text: "많이 즐길수록 등급이 오르고\n혜택도 함께 커져요." }
    Tip { target: "Counter_Card"; title: "다섯 가지를 채워요"; text: "조건을 모두 채우면\n다음 등급으로 바로 올라가요." }
    Tip { target: "Benefit_Card"; pose: "search"; title: "혜택 미리 보기"; text: "화살표를 눌러 다른 등급의\n혜택도 살펴보세요." }
}
