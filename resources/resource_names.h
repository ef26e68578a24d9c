#pragma once

// The names of the program's resources, for the code, the tests and the
// resource script. The resource compiler reads this file through the C
// preprocessor, so the names are macros first; the code takes them as the
// texts below.

#define OLTERO_ICON ICON0
// The type of the text resources: Windows-1251, ending with a zero byte.
#define OLTERO_TEXT_TYPE 100
// The lists of bases, one per base list of the window.
#define OLTERO_RESULT_BASES Str1
#define OLTERO_OPERAND2_BASES Str2
#define OLTERO_OPERAND1_BASES Str3
#define OLTERO_ABOUT_TEXT Str4
#define OLTERO_TARGET_BASES Str5
#define OLTERO_SOURCE_BASES Str6

#ifndef RC_INVOKED

#define OLTERO_RESOURCE_NAME_TEXT(name) #name
#define OLTERO_RESOURCE_NAME(name) OLTERO_RESOURCE_NAME_TEXT(name)

namespace resource {

inline constexpr char kIcon[] = OLTERO_RESOURCE_NAME(OLTERO_ICON);
inline constexpr int kTextType = OLTERO_TEXT_TYPE;
inline constexpr char kAboutText[] = OLTERO_RESOURCE_NAME(OLTERO_ABOUT_TEXT);
inline constexpr char kResultBases[] = OLTERO_RESOURCE_NAME(OLTERO_RESULT_BASES);
inline constexpr char kOperand2Bases[] = OLTERO_RESOURCE_NAME(OLTERO_OPERAND2_BASES);
inline constexpr char kOperand1Bases[] = OLTERO_RESOURCE_NAME(OLTERO_OPERAND1_BASES);
inline constexpr char kTargetBases[] = OLTERO_RESOURCE_NAME(OLTERO_TARGET_BASES);
inline constexpr char kSourceBases[] = OLTERO_RESOURCE_NAME(OLTERO_SOURCE_BASES);

// Every list of bases; each holds the same text.
inline constexpr const char* kBaseLists[] = {kResultBases, kOperand2Bases, kOperand1Bases,
                                             kTargetBases, kSourceBases};

}  // namespace resource

#endif
