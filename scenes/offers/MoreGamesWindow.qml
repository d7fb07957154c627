import QtQuick
import Quinmora
import "../kit"

Modal {
    OfferScroll {
        title: Notice.MoreGamesTitle
        painting: "art/scene/banner/page_space"
        emblem: "art/ui/button/more_games"

        OfferText { text: Notice.MoreGamesInvitation }
        OfferText { objectName: "tip_nopage"; size: 28; color: Theme.azurite; text: Notice.NoStudioPage }
        OfferButton { objectName: "btn_page"; text: Notice.VisitStudioPage }
    }
}
