import QtQuick
import Quinmora
import "kit"
import "crafts"
import "disciples"
import "events"
import "frame"
import "halls"
import "items"
import "messages"
import "offers"
import "shop"
import "world"

Group {
    Camera { id: mainCamera }
    Group {
        id: canvas
        objectName: "Canvas"

        Group {
            objectName: "UI"

            // The game view, which blurs behind open windows.
            Group {
                id: gameView

                MainScreen { visible: !worldMap.visible }
                WorldMap { id: worldMap; camera: mainCamera }
                Header {}
                BattleButton {}
            }
            ImageEffects { source: gameView; blur: mainCamera.blur }

            // The windows. Their order here means nothing: the one opened last lies on top.
            Group {
                SettingsWindow {}
                LanguageWindow {}
                LeaveWindow {}
                GlanceWindow {}
                NameDialog { title: Msg.NameYourSect; dice: true }
                OpeningWindow {}
                HelpWindow {}

                SceneWindow {}
                SeatChoice {}
                BattleList {}

                Picker {}
                DiscipleWindow {}
                PostMenu {}

                MasterWindow {}
                InventoryWindow {}
                DrawWindow {}
                ItemWindow {}
                TraitPopup {}
                BuffPopup {}

                DepartmentWindow {}
                ManagementWindow {}

                SkillHallWindow {}
                SkillWindow {}
                SkillChoice {}
                HerbWindow {}
                ForgeWindow {}

                SpiritPoolWindow {}
                PageSpaceWindow {}
                PageEventWindow {}
                EpilogueWindow {}
                TournamentWindow {}
                SeaLadderWindow {}
                DreamlandWindow {}

                AwardWindow {}
                PayWindow {}
                RechargeRewardWindow {}
                ShareWindow {}
                ReviewWindow {}
                FollowWindow {}
                MoreGamesWindow {}

                ShopWindow {}
                RecordWindow {}
                RewardWindow {}
            }

            // Above every window, each over the one before it.
            DrawAnimations {}
            WaitingTip {}
            BuyMask {}
            ActionPicture {}
            Tips {}
            Gains {}
            MessageLines {}
            DemoStore {}
            DemoAd {}
            ClickSparks {}
            LoadingCover { visible: false }
            Shield { objectName: "ui_cover"; visible: false }
        }
    }
    ImageEffects { objectName: "UICamera"; source: canvas }
}
