/*
 * Tells the player, in a window of its own, why the game could not start. StoreCannotOpen turns
 * the cause and place that Store last recorded into a notice, so main calls it as soon as opening
 * fails; StartLanguage picks the language, and TellWhyTheGameCannotStart shows both and returns
 * when the player quits.
 */
#include "app/start_failure.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <array>
#include <memory>

#include "core/store.h"
#include "engine/assets.h"
#include "engine/node.h"
#include "engine/qt/qml_bridge.h"
#include "engine/qt/resources.h"
#include "engine/qt/strings.h"
#include "ui/frame/language.h"

namespace {

// One cause and its two notices, chosen by whether the trouble lies with the store's file or its
// folder.
struct CauseWords {
  Store::Cause cause;
  Notice aboutTheFile, aboutTheFolder;
};

// Keep the size equal to the number of rows: a larger one would compile and add zeroed rows, which
// could match a cause by accident.
constexpr std::array<CauseWords, 8> Words{{
    {Store::Cause::NoSpace, Notice::StartNoSpace, Notice::StartNoSpace},
    {Store::Cause::ReadOnly, Notice::StartFileReadOnly, Notice::StartFolderReadOnly},
    {Store::Cause::Immutable, Notice::StartFileImmutable, Notice::StartFolderImmutable},
    {Store::Cause::Busy, Notice::StartBusy, Notice::StartBusy},
    {Store::Cause::NotAStore, Notice::StartNotAStore, Notice::StartNotAStore},
    {Store::Cause::Unreadable, Notice::StartUnreadable, Notice::StartFolderUnreadable},
    {Store::Cause::InUse, Notice::StartInUse, Notice::StartInUse},
    {Store::Cause::WrongKind, Notice::StartNotAFile, Notice::StartNotAFolder},
}};

// The window is drawn as the game's canvas is, at the scale that the game's window would have.
qreal Zoom(const QScreen* screen) {
  if (!screen) return 1;
  // An available height of 1080 gives 972 / 1280, about 0.76; 1440 would give 1.01 and is held to
  // 1.
  return std::min(1.0, screen->availableGeometry().height() * 0.9 / 1280);
}

}  // namespace

StartFailure StoreCannotOpen() {
  // ReadOnly on the folder, for example, gives StartFolderReadOnly. A cause without a row falls
  // through to StartOther.
  for (const auto& [cause, aboutTheFile, aboutTheFolder] : Words) {
    if (cause != Store::LastCause()) continue;
    return {Store::LastPlaceIsTheFolder() ? aboutTheFolder : aboutTheFile, Store::LastPlace().string()};
  }
  // The sentence is English, and went to standard error.
  return {Notice::StartOther, Store::LastPlace().string()};
}

// A missing value equals neither language, so an empty folder, an unset key and an unknown number
// all lead to the device's language.
int StartLanguage(const std::filesystem::path& folder) {
  const auto stored = folder.empty() ? std::nullopt : Store::PeekInt(folder, LanguageBase::LanguageKey);
  if (stored == LanguageBase::Simplified || stored == LanguageBase::Traditional) return *stored;
  return LanguageBase::GetDeviceLanguage();
}

void TellWhyTheGameCannotStart(const StartFailure& failure, int language) {
  LanguageBase::Language = language;
  QmlBridge bridge;
  bridge.TakeTexts();
  bridge.SetFontFamily(ToQt(Assets::FontFamily(LanguageBase::FontOf(language))));

  // Declared after the bridge, so that the window, the component and the engine are all destroyed
  // before it.
  QQmlEngine qml;
  QQmlComponent layout(&qml, QUrl::fromLocalFile(Resources::File("scenes/StartFailure.qml")));
  const std::unique_ptr<QObject> made(layout.create());
  // Null both when the layout fails to load and when its root is not a window.
  auto* window = qobject_cast<QQuickWindow*>(made.get());
  if (!window)
    qFatal("The window of a failed start cannot be made: %s", qUtf8Printable(layout.errorString()));

  const Node scroll(window->findChild<QQuickItem*>("window"));
  scroll["sentence"].SetText(LanguageBase::GetString(failure.words));
  scroll["place"].SetText(failure.place);
  scroll["btn_quit"].OnClick(&QCoreApplication::quit);
  // Set before the size is read below, so that the size fixed there is the one at this zoom.
  window->setProperty("zoom", Zoom(window->screen()));
  // Of a fixed size, since the scroll is laid out for its words.
  window->setMinimumSize(window->size());
  window->setMaximumSize(window->size());
  window->setTitle(ToQt(LanguageBase::GetString(Notice::CannotStart)));
  window->setIcon(QIcon(Resources::File("art/app_icon.svg")));
  window->show();
  // Blocks until the button, or the timer that main keeps for signals, quits the application.
  QCoreApplication::exec();
}
