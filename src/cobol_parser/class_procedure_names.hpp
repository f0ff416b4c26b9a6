// Private to the parser: the paragraph and section names of a class kept apart.
// A class gathers the procedures of all its methods, and each paragraph becomes
// a Java method of the class named after it. A name that two methods both use
// (each with its own MAIN-LOGIC) would declare one Java method twice and send
// the second method's PERFORM to the first method's paragraph.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "cobol_parser/program_model.hpp"

namespace cobridge {

class ClassProcedureNames {
 public:
  // Keeps a name for the class, such as the name of one of its methods.
  void reserve(std::string_view name);

  // Gives each paragraph and section of `part` whose name the class already
  // uses a name of its own: the part's name, a hyphen and the old name, with
  // "-2", "-3", ... after it while that is taken too (a part without a name
  // gets the numbered old name). Every PERFORM and GO TO in the part, and in
  // `entry` when there is one, that names a renamed procedure names its new
  // name; a name the part does not define keeps pointing where it pointed.
  // The part's names are the class's from then on.
  void claim(CobolProgram& part, std::string_view part_name, Paragraph* entry);

 private:
  // Names as the Java methods declare them: what must differ within the class.
  std::unordered_set<std::string> used_;
};

}  // namespace cobridge
