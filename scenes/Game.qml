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

            // The windows, each made the first time that it is needed, or, when it is `ahead`, under the loading
            // cover: those that are opened often or are slow to make. Their order here is the order in which
            // they are made ahead, and means nothing else: the one opened last lies on top.
            Group {
                Lazy { objectName: "ui_setting"; ahead: true; SettingsWindow {} }
                Lazy { objectName: "ui_language"; LanguageWindow {} }
                Lazy { objectName: "ui_newgame"; LeaveWindow {} }
                Lazy { objectName: "ui_lookself"; GlanceWindow {} }
                Lazy { objectName: "changename"; NameDialog { title: Msg.NameYourSect; dice: true } }
                Lazy { objectName: "ui_start"; OpeningWindow {} }
                Lazy { objectName: "ui_gamehelp"; HelpWindow {} }

                Lazy { objectName: "ui_sceneinfo"; ahead: true; SceneWindow {} }
                Lazy { objectName: "ui_choosescene"; SeatChoice {} }
                Lazy { objectName: "ui_battle"; BattleList {} }

                Lazy { objectName: "npclist"; ahead: true; Picker {} }
                Lazy { objectName: "ui_npcInfo"; ahead: true; DiscipleWindow {} }
                Lazy { objectName: "ui_npcinfomenu"; PostMenu {} }

                Lazy { objectName: "ui_headinfo"; ahead: true; MasterWindow {} }
                Lazy { objectName: "ui_items"; ahead: true; InventoryWindow {} }
                Lazy { objectName: "ui_mystery"; ahead: true; DrawWindow {} }
                Lazy { objectName: "ui_iteminfo"; ahead: true; ItemWindow {} }
                Lazy { objectName: "ui_characterinfo"; TraitPopup {} }
                Lazy { objectName: "ui_buffinfo"; BuffPopup {} }

                Lazy { objectName: "ui_department"; ahead: true; DepartmentWindow {} }
                Lazy { objectName: "ui_management"; ahead: true; ManagementWindow {} }

                Lazy { objectName: "ui_skill"; ahead: true; SkillHallWindow {} }
                Lazy { objectName: "ui_skillinfo"; SkillWindow {} }
                Lazy { objectName: "ui_selectskill"; SkillChoice {} }
                Lazy { objectName: "ui_herb"; ahead: true; HerbWindow {} }
                Lazy { objectName: "ui_weaponmaker"; ahead: true; ForgeWindow {} }

                Lazy { objectName: "ui_closestudy"; SpiritPoolWindow {} }
                Lazy { objectName: "ui_godbook"; ahead: true; PageSpaceWindow {} }
                Lazy { objectName: "ui_godbookevent"; PageEventWindow {} }
                Lazy { objectName: "ui_over"; EpilogueWindow {} }
                Lazy { objectName: "ui_knockout"; ahead: true; TournamentWindow {} }
                Lazy { objectName: "ui_kun"; ahead: true; SeaLadderWindow {} }
                Lazy { objectName: "ui_schooldreamland"; DreamlandWindow {} }

                Lazy { objectName: "ui_award"; AwardWindow {} }
                Lazy { objectName: "ui_pay"; PayWindow {} }
                Lazy { objectName: "ui_rechargereward"; RechargeRewardWindow {} }
                Lazy { objectName: "ui_share"; ShareWindow {} }
                Lazy { objectName: "ui_review"; ReviewWindow {} }
                Lazy { objectName: "ui_focus"; FollowWindow {} }
                Lazy { objectName: "ui_newgames"; MoreGamesWindow {} }

                Lazy { objectName: "ui_randomshop"; ahead: true; ShopWindow {} }
                Lazy { objectName: "ui_record"; RecordWindow {} }
                Lazy { objectName: "ui_reward"; RewardWindow {} }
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
