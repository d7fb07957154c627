#pragma once

// Every design table. design/table.h says how to read one.

#include "design/buffs.h"
#include "design/codes.h"
#include "design/crafting.h"
#include "design/drops.h"
#include "design/goals.h"
#include "design/god_book.h"
#include "design/icons.h"
#include "design/items.h"
#include "design/news.h"
#include "design/npc_templates.h"
#include "design/policies.h"
#include "design/realms.h"
#include "design/scenes.h"
#include "design/sects.h"
#include "design/shop.h"
#include "design/skills.h"
#include "design/traits.h"
#include "design/tutorial.h"
