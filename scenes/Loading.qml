import "frame"
import "kit"

Group {
    LoadingCover {}
}
