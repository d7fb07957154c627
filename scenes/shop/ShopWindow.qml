import QtQuick
import Quinmora
import "../kit"

Modal {
    Scroll {
        objectName: "window"
        title: Msg.TravellingMerchant

        Group {
            objectName: "img_back"

            Banner { id: banner; sprite: "art/scene/banner/merchant" }
            Paragraph {
                id: greeting
                anchors { top: banner.bottom; topMargin: Theme.gap }
                width: parent.width
                centred: true
                text: Msg.ShopInfo
                size: 24
                color: Theme.faded
            }
            ScrollList {
                id: goods
                anchors { top: greeting.bottom; bottom: parent.bottom; topMargin: Theme.gap }
                width: parent.width

                Template {
                    Card {
                        signal iconTapped

                        width: goods.cellWidth
                        height: 104

                        IconCell { x: 8; y: 8; width: 88; backdropName: "Image"; onTapped: parent.iconTapped() }
                        Label { objectName: "name"; x: 112; width: 200; height: parent.height; size: 28 }
                        Button {
                            objectName: "btn_buy"
                            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                            width: 150
                            text: Msg.Buy

                            Chip {
                                anchors { right: parent.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                                labelName: "cost"
                                sprite: "art/ui/money/gem"
                            }
                        }
                    }
                }
            }
        }
    }
}
