import QtQuick
import kit

// The older main screen's panels open on this canvas.
Canvas {
    script: "UIMainPopupCTL"
    sortingOrder: 9

    property string settingTemplate: "ui/prefab/older/UIMainPopupSetting"
    property string adverTemplate: "ui/prefab/older/UIMainPopupAdver"
    property string spreadSampleTemplate: "ui/prefab/older/UIMainPopupSpreadSample"
}
