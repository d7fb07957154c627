import QtQuick
import "../kit"

// Copied to wherever a button is tapped.
Template {
    objectName: "click_fx"

    Burst { reach: 48; sparks: 6; duration: 350 }
}
