#pragma once

#include <QString>

#include <chrono>

// What the folder of renders may hold, with every copy of the game that shares it, and which renders go past
// it: those shown least recently, by the time that they were last read or written, whoever made them. A
// render that a copy has shown lately goes only when the folder would otherwise stay full.
class FolderBound {
 public:
  FolderBound(QString folder, qint64 largest, std::chrono::seconds shownLately);

  // What one density renders ahead: every picture of the game at twice the layout's density, 113 MB, with
  // room, which with the 50 MB of the layout's own density fits in a cleared folder.
  qint64 AheadShare() const { return ahead_; }

  // Counts what the folder holds, and past the bound removes the renders shown least recently. Another copy
  // may remove a file first, or read one as it goes: a file that is read stays whole until it is closed.
  void Look();

  // A render of so many bytes was written; the folder is looked at again when it may be full.
  void Wrote(qint64 bytes);

 private:
  const QString folder_;
  // Each copy of the game that shares the folder looks at it again after every eighth of the headroom that
  // it has written itself, so that the others' renders are counted too: the folder stays within its bound
  // for up to four copies writing at once.
  const qint64 full_;       // past this, renders go
  const qint64 cleared_;    // until the folder holds no more than this
  const qint64 lookAgain_;  // written since the folder was last looked at
  const qint64 ahead_;
  const std::chrono::seconds shownLately_;
  qint64 seenBytes_ = 0;
  qint64 writtenSinceLook_ = 0;
};
