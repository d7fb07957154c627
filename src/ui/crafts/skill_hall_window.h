#pragma once

#include <vector>

#include "ui/common/window.h"
#include "ui/halls/post_panel.h"
#include "ui/halls/record_panel.h"
#include "ui/halls/research_panel.h"

// The skill hall: the sect's skills, the research that runs, and the elders' lesson.
class UI_Skill : public Window {
 public:
  UI_Skill();

  void OpenWindow();

  // An open hall refuses to close until the sect has chosen its main skill; a closed one has nothing to say.
  void CloseWindow() override;

  void RefreshUI() override;

 private:
  // The place of one skill. Empty, it offers the skills of its type.
  struct Slot {
    Node icon;
    Node level;
    Node name;
    int type;
  };

  void AddSlot(const Node& slot, const Node& iconBack, int type);
  void LoadSkills() const;
  void LoadStudy();
  void LoadLesson() const;
  void Reopen();
  void Lesson();

  Node skillInfo_;
  Node lessonButton_;
  std::vector<Slot> slots_;
  PostPanel posts_;
  ResearchPanel research_;
  RecordPanel record_;
};
