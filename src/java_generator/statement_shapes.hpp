// The statement shapes the translators match at the start of a statement, by
// name (see statement_patterns.hpp for the vocabulary). The few shapes searched
// for anywhere in a text stay with their translators. Internal to the Java
// generator.
#pragma once

#include <string_view>

namespace cobridge {

inline constexpr std::string_view MOVE_SHAPE = "MOVE _ {short} _ TO _ {rest}";
inline constexpr std::string_view ADD_GIVING_SHAPE = "ADD _ {short} _ TO _ {short} _ GIVING _ {rest}";
inline constexpr std::string_view ADD_TO_SHAPE = "ADD _ {short} _ TO _ {rest}";
inline constexpr std::string_view SUBTRACT_GIVING_SHAPE = "SUBTRACT _ {short} _ FROM _ {short} _ GIVING _ {rest}";
inline constexpr std::string_view SUBTRACT_FROM_SHAPE = "SUBTRACT _ {short} _ FROM _ {rest}";
inline constexpr std::string_view MULTIPLY_GIVING_SHAPE = "MULTIPLY _ {short} _ BY _ {short} _ GIVING _ {rest}";
inline constexpr std::string_view MULTIPLY_BY_SHAPE = "MULTIPLY _ {short} _ BY _ {rest}";
inline constexpr std::string_view DIVIDE_REMAINDER_SHAPE =
    "DIVIDE _ {short} _ BY|INTO _ {short} _ GIVING _ {short} _ REMAINDER _ {rest}";
inline constexpr std::string_view DIVIDE_GIVING_SHAPE = "DIVIDE _ {short} _ BY|INTO _ {short} _ GIVING _ {rest}";
inline constexpr std::string_view DIVIDE_INTO_SHAPE = "DIVIDE _ {short} _ INTO _ {rest}";
// The receivers run to the first equals sign outside literals, which may touch
// them (X=A+B), or to the word EQUAL.
inline constexpr std::string_view COMPUTE_SHAPE = "COMPUTE _ {rest}";
inline constexpr std::string_view INITIALIZE_SHAPE = "INITIALIZE _ {rest}";
inline constexpr std::string_view SET_TRUTH_SHAPE = "SET _ {run} _ TO _ TRUE|FALSE ~ {rest}";
inline constexpr std::string_view SET_UP_DOWN_SHAPE = "SET _ {run} _ UP|DOWN _ BY _ {run}";
inline constexpr std::string_view SET_TO_SHAPE = "SET _ {run} _ TO _ {rest}";
inline constexpr std::string_view IF_SHAPE = "IF _ {rest}";
inline constexpr std::string_view EVALUATE_SHAPE = "EVALUATE _ {rest}";
// PERFORM of paragraphs: the names, then the loop phrase; an in-line PERFORM
// has the loop phrase alone.
inline constexpr std::string_view PERFORM_THRU_SHAPE = "PERFORM _ {run} _ THRU|THROUGH _ {run} ~ {rest}";
inline constexpr std::string_view PERFORM_SHAPE = "PERFORM _ {run} ~ {rest}";
inline constexpr std::string_view PERFORM_INLINE_SHAPE = "PERFORM ~ {rest}";
// Loop phrases, tried in this order after an optional [WITH] TEST BEFORE|AFTER.
inline constexpr std::string_view LOOP_WITH_TEST_SHAPE = "WITH _ TEST _ BEFORE|AFTER ~ {rest}";
inline constexpr std::string_view LOOP_TEST_SHAPE = "TEST _ BEFORE|AFTER ~ {rest}";
inline constexpr std::string_view LOOP_UNTIL_SHAPE = "UNTIL _ {rest}";
inline constexpr std::string_view LOOP_VARYING_SHAPE =
    "VARYING|AFTER _ {run} _ FROM _ {short} _ BY _ {short} _ UNTIL _ {rest}";
inline constexpr std::string_view LOOP_VARYING_BY_ONE_SHAPE = "VARYING|AFTER _ {run} _ FROM _ {short} _ UNTIL _ {rest}";
inline constexpr std::string_view LOOP_TIMES_SHAPE = "{short} _ TIMES ~ {rest}";
inline constexpr std::string_view DISPLAY_SHAPE = "DISPLAY _ {rest}";
inline constexpr std::string_view ACCEPT_SHAPE = "ACCEPT _ {run} ~ {rest}";
inline constexpr std::string_view OPEN_SHAPE = "OPEN _ INPUT|OUTPUT|I-O|EXTEND _ {rest}";
inline constexpr std::string_view CLOSE_SHAPE = "CLOSE _ {rest}";
inline constexpr std::string_view READ_SHAPE = "READ _ {run} ~ {rest}";
inline constexpr std::string_view WRITE_SHAPE = "WRITE _ {run} ~ {rest}";

}  // namespace cobridge
