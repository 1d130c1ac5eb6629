UnbuiltPage { feature: "UICouponPage"; title: "쿠폰"; art: "coupon" }
