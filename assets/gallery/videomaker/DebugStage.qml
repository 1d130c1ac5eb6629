import QtQuick
import kit

// A canvas for the maker's developer panel alone.
Canvas { sortingOrder: 30 }
