import QtQuick
import Quinmora

// A tutorial pointer. The finger rests on this item's position, above it or from `below`. The control that
// it means is its `target`.
//
// The words stand beyond the hand, moved by `shift`, unless they would hide a text of the window that the
// pointer lies in: then beside the hand, or else further out, wherever they first hide nothing. They look
// again every second, since a window's texts change while it is open.
Item {
    id: guide

    property alias text: words.text
    property Item target: parent
    property bool below: false
    property real shift: 0  // moves the words sideways, away from the screen's edge
    property bool ground: false  // on the sect view, where its bob stands under a veil
    readonly property real bob: 10  // how far the finger moves away from its rest and back

    // The window's root is the veil of a window, or else the screen's part that the pointer lies on.
    function windowRoot() {
        let root = guide.parent;
        while (root.parent && root.blurs === undefined && root.parent.objectName !== "UI") root = root.parent;
        return root;
    }

    function placeWords() {
        const w = box.width, h = box.height;
        const beyond = gap => below ? 76 + gap : -76 - h - gap;
        const beside = below ? 42 - h / 2 : -42 - h / 2;
        const spots = [[shift - w / 2, beyond(0)], [36 - w, beyond(0)], [-36, beyond(0)],
                       [40, beside], [-40 - w, beside]];
        for (let gap = 60; gap <= 240; gap += 60) spots.push([shift - w / 2, beyond(gap)]);
        const root = windowRoot();
        for (const [x, y] of spots) {
            box.x = x; box.y = y;
            if (Engine.isClear(box, root, guide)) return box.placed = true;
        }
        box.x = spots[0][0]; box.y = spots[0][1];
        box.placed = true;
    }

    objectName: "guide"
    x: parent.width / 2
    y: below ? parent.height - 18 : 18
    z: 100
    visible: false
    onVisibleChanged: { box.placed = false; if (visible) placing.restart() }

    // Once the window has been laid out, and again while it changes beneath them.
    Timer { id: placing; interval: 50; onTriggered: guide.placeWords() }
    Timer { interval: 1000; repeat: true; running: box.placed; onTriggered: guide.placeWords() }
    Pulse { id: pulse; period: 1; ground: guide.ground }
    Picture {
        x: -27; y: guide.below ? guide.bob * pulse.wave : -64 - guide.bob * pulse.wave
        width: 64; height: 64
        sprite: "art/ui/button/pointer"
        upsideDown: guide.below
    }
    RoundedBox {
        id: box

        property bool placed: false

        x: guide.shift - width / 2; y: guide.below ? 76 : -76 - height
        width: words.width + 32; height: 48
        radius: 14
        color: Theme.ink
        border { width: 2; color: Theme.gold }
        opacity: placed ? 1 : 0

        Label {
            id: words
            anchors.centerIn: parent
            size: 24
            color: Theme.paleGold
        }
    }
}
