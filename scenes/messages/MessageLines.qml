import QtQuick
import Quinmora
import "../kit"

// The lines that float over the screen. Each kind has its own band, so that none hides another kind.
Group {
    id: lines

    // The lowest foot at or above `foot` at which a band of `height` hides the title of no frame in sight:
    // a tip or a small window stands in the middle of the screen, where the bands above the middle would
    // cross its title. Where above the titles there is no room, the band stays at `foot`.
    function clearOfTitles(foot, height) {
        const titles = Theme.titles.filter(title => title.visible).map(title => ({
            top: lines.mapFromItem(title, 0, 0).y,
            bottom: lines.mapFromItem(title, 0, title.height).y
        })).sort((a, b) => b.top - a.top);
        let clear = foot;
        for (const title of titles) {
            if (clear > title.top && clear - height < title.bottom) clear = title.top - Theme.gap;
        }
        return clear - height >= 0 ? clear : foot;
    }

    objectName: "messages"

    Band {
        objectName: "queued_tip"
        foot: lines.clearOfTitles(Math.min(lines.height / 2 - 330, plain.y - spacing), height)

        Template { Line { tint: "#BFE3F2" } }
    }
    Band {
        objectName: "queued"
        foot: lines.height / 2 + 304

        Template { Line { tint: "#CDEBC5" } }
    }
    Band {
        id: plain
        objectName: "plain"
        foot: lines.clearOfTitles(lines.height / 2 - 150, height)

        Template {
            Line {
                signal big

                onBig: { tint = Theme.paleGold; label.size = Theme.titleText }
            }
        }
    }
    Band {
        objectName: "battle"
        foot: lines.height / 2 + 40

        Template { Line { label.size: 52; tint: Theme.paleGold; color: "#F08F2D20" } }
    }
}
