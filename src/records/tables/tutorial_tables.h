#pragma once

#include <cstdint>
#include <string>

#include "records/tables/data_table_base.h"

namespace Trovi {

// One text of one tutorial step. They are numbered from 1 without gaps.
struct TutorialDataTable : DataTableBase {
  static constexpr TableInfo kTable{"TutorialDataTable", "tutorial_text_version", "tutorial_text_data"};

  uint64_t serialno = 0;
  uint64_t scene_idx = 0;  // which tutorial, 0 to 6
  uint64_t tutorial_step = 0;
  std::string tutorial_description;
};
BOOST_DESCRIBE_STRUCT(TutorialDataTable, (), (serialno, scene_idx, tutorial_step, tutorial_description))

// One link of the tutorial menu, keyed by the tutorial's number plus 1.
struct TutorialURLDataTable : DataTableBase {
  static constexpr TableInfo kTable{"TutorialURLDataTable", "tutorial_url_version", "tutorial_url_data"};

  uint64_t serialno = 0;
  std::string url;
};
BOOST_DESCRIBE_STRUCT(TutorialURLDataTable, (), (serialno, url))

}  // namespace Trovi
