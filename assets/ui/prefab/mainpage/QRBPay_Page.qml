UnbuiltPage { feature: "UIQRBPayPage"; title: "QRBPay"; art: "wallet" }
