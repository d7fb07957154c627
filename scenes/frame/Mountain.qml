import QtQuick
import Quinmora
import "../kit"

// The sect's mountain: the halls on their terraces, and over each the button with its name board.
Item {
    anchors.centerIn: parent
    width: 720; height: 1600

    Group {
        objectName: "school"

        Painting { sprite: "art/scene/sect/mountain"; keptHidden: true }
        Drifter {
            objectName: "plane2"
            width: 170
            sprite: "art/scene/drift/cloud"
            routes: [[130, 350, 60, 0], [470, 390, -60, 0], [220, 830, 60, 0]]
        }
        Drifter {
            objectName: "plane3"
            width: 96
            sprite: "art/scene/drift/boat"
            routes: [[480, 600, 80, -10], [270, 850, 90, 0], [250, 360, -90, 8]]
        }
        Group {
            objectName: "map"

            Picture { id: mainHall; objectName: "main_hall"; x: 215; y: 410; width: 300; height: 235; sprite: "art/scene/sect/main_hall" }
            Picture { id: skillHall; objectName: "skill_hall"; x: 10; y: 410; width: 200; height: 220; sprite: "art/scene/sect/skill_hall" }
            Picture { id: dreamland; objectName: "dreamland"; x: 15; y: 655; width: 230; height: 205; sprite: "art/scene/sect/dreamland" }
            Picture { id: pool; objectName: "spirit_pool"; x: 395; y: 675; width: 230; height: 185; sprite: "art/scene/sect/spirit_pool" }
            Picture { id: forge; objectName: "forge"; x: 10; y: 870; width: 195; height: 230; sprite: "art/scene/sect/forge" }
            Picture { id: ring; objectName: "tournament"; x: 210; y: 915; width: 215; height: 185; sprite: "art/scene/sect/tournament" }
            Picture { id: herbHall; objectName: "herb_hall"; x: 428; y: 895; width: 197; height: 200; sprite: "art/scene/sect/herb_hall" }

            Cloud { objectName: "huanjing"; over: dreamland }
            Cloud { objectName: "cangbaoge"; over: forge }
            Cloud { objectName: "yaotian"; over: herbHall }
        }
        Drifter {
            objectName: "plane"
            width: 84
            sprite: "art/scene/drift/crane"
            routes: [[400, 410, 150, -40], [300, 680, -140, -50], [250, 880, 150, -30]]
        }
    }

    Hall { objectName: "btn_schooldreamland"; piece: dreamland; text: Msg.Dreamland; lockable: true }
    Hall { objectName: "btn_weaponmaker"; piece: forge; text: Msg.ForgeHall; lockable: true }
    Hall { objectName: "btn_herb"; piece: herbHall; text: Msg.HerbHall; lockable: true }
    Hall { objectName: "btn_knockout"; piece: ring; text: Msg.TournamentGround; visible: false }
    Hall {
        objectName: "btn_management"
        piece: mainHall
        text: Msg.MainHall

        Guide { ground: true; y: 150; text: Msg.GuideOpenMainHall }
    }
    Hall {
        objectName: "btn_skill"
        piece: skillHall
        text: Msg.SkillHall

        Guide { ground: true; y: 140; shift: 24; text: Msg.GuideOpenSkillHall }
    }
    Hall {
        objectName: "btn_closestudy"
        piece: pool
        text: Msg.SpiritPool

        Guide { ground: true; y: 110; shift: -16; text: Msg.GuideSpiritPool }
    }
}
