# Sourced by the trials. `opening_tip_button BIN_FOLDER FOLDER [DATA_FOLDER]` prints where, on a window of
# 720 x 1280, lies the button that closes the tip a returning player is first shown: the driver finds it on a
# copy of the same game, the made-up late one or that of DATA_FOLDER, installed into FOLDER. It fails when
# the game opens with no tip.
opening_tip_button() {
  "$1/quinmora-screen-bench" ${3:+--data-dir "$3"} --install "$2" >/dev/null &&
    printf 'wait 8\nwhere %s\n' Canvas/UI/tips/open/copy/img_back/btn_confirm |
    QT_QPA_PLATFORM=offscreen "$1/quinmora-drive" --data-dir "$2" --size 720x1280 - 2>/dev/null
}
