// The whole scheme over the in-memory toolkit, driven by arbitrary input:
// any bytes typed into the five boxes, any list index, any sequence of
// button presses, Tab and close. After every step each box must hold what a
// model of the program says: every result as the step-by-step references
// compute it, a division fault reported in the error box with its text and
// style and every box left as it was, ">" copying exactly; the About box as
// it is fixed, and the shell asked only for the site address or an
// advertising page from 0 to 99.
//
// Input: a sequence of steps, each a step byte and its operands; at most
// kMaxSteps of them count, so that a long input is long texts rather than
// a slow run of thousands of steps.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/layout.h"
#include "app/scheme.h"
#include "app/web_addresses.h"
#include "base/cp1251.h"
#include "conversion/calculation.h"
#include "fuzz/check.h"
#include "resources/resource_names.h"
#include "tests/conversion/reference/radix_reference.h"
#include "toolkit/memory/memory_toolkit.h"

namespace {

// The boxes and the lists, in the order the steps name them.
constexpr const layout::Control* kBoxes[] = {&layout::kNumberBox, &layout::kConvertedBox,
                                             &layout::kOperand1Box, &layout::kOperand2Box,
                                             &layout::kCalcResultBox};
enum Box { kNumber, kConverted, kOperand1, kOperand2, kCalcResult };
constexpr const layout::Control* kLists[] = {&layout::kSourceBaseList, &layout::kTargetBaseList,
                                             &layout::kOperand1BaseList, &layout::kOperand2BaseList,
                                             &layout::kResultBaseList};
enum List { kSource, kTarget, kBase1, kBase2, kResultBase };
constexpr const layout::Control* kButtons[] = {
    &layout::kResultButton,   &layout::kAddButton,           &layout::kSubtractButton,
    &layout::kDivideButton,   &layout::kMultiplyButton,      &layout::kCopyToOperand1Button,
    &layout::kCopyToOperand2Button, &layout::kAboutButton,   &layout::kSiteButton,
    &layout::kAdvertButton};

constexpr int kBaseCount = 35;  // "2" to "36"
constexpr int kMaxSteps = 64;

std::string BaseListText() {
  std::string text = "2";
  for (int base = 3; base <= 36; ++base) text += "\r\n" + std::to_string(base);
  return text;
}

const std::string kAboutText = Utf8ToCp1251("Программа: Ольтеро");

// The input, read a piece at a time; past its end every read gives 0.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool AtEnd() const { return at_ >= size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::uint16_t Word() { return static_cast<std::uint16_t>(Byte() | (Byte() << 8)); }
  std::string Bytes(std::size_t count) {
    count = std::min(count, size_ - std::min(at_, size_));
    std::string bytes(reinterpret_cast<const char*>(data_ + at_), count);
    at_ += count;
    return bytes;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// What the program holds, as the user can see it, and what it should do.
struct Model {
  std::array<std::string, 5> boxes;
  std::array<int, 5> selected{};  // -1: no item selected; all at "2" to start
  bool closed = false;

  // The base a list gives: its item's text read as an integer, 0 (taken as
  // 2) when no item is selected; the low 8 bits reach the routines.
  std::uint8_t Base(List list) const {
    int index = selected[list];
    int base = index >= 0 && index < kBaseCount ? index + 2 : 0;
    return static_cast<std::uint8_t>(base);
  }
};

// The advertising page of a press at this time of day: the generator seeded
// with the milliseconds since midnight, advanced once, scaled to 0..99 and
// rounded half to even.
int AdvertPage(const tk::TimeOfDay& time) {
  std::uint32_t seed = static_cast<std::uint32_t>(
      ((time.hour * 60 + time.minute) * 60 + time.second) * 1000 + time.millisecond);
  seed = seed * 134775813u + 1u;
  return static_cast<int>(std::nearbyint(seed / 4294967296.0 * 99));
}

class Run {
 public:
  Run() {
    for (const char* name : resource::kBaseLists) toolkit_.textResources[name] = BaseListText();
    toolkit_.textResources[resource::kAboutText] = kAboutText;
    toolkit_.codePlace = {"C:\\oltero\\oltero.exe", 0x1A2B4};
    scheme_ = std::make_unique<TClassMainForm_D862FC>(toolkit_, toolkit_);
    scheme_->Start();
    toolkit_.Activate();
    for (int k = 0; k < 5; ++k) {
      boxes_[k] = &Find(*kBoxes[k]);
      lists_[k] = &dynamic_cast<tk::MemoryList&>(Find(*kLists[k]));
    }
    for (std::size_t k = 0; k < std::size(kButtons); ++k) buttons_[k] = &Find(*kButtons[k]);
    Reset();
  }

  // Once the main window has been closed nothing fires any more: the run
  // is over, and a new one builds the scheme afresh.
  bool Closed() const { return model_.closed; }

  // Back to the program as it starts: every box empty, every list at "2",
  // the focus on the window's control, and nothing recorded. The panels
  // keep no state of their own, so this is the state of a fresh scheme.
  void Reset() {
    for (tk::MemoryWindow* box : boxes_) toolkit_.Type(*box, "");
    for (tk::MemoryList* list : lists_) toolkit_.SelectItem(*list, 0);
    toolkit_.Activate();
    toolkit_.messageBoxes.clear();
    toolkit_.shellOpens.clear();
    toolkit_.locatedAddresses.clear();
    model_ = Model{};
    CheckBoxes();
  }

  void Step(Reader& in) {
    const std::size_t boxesBefore = toolkit_.messageBoxes.size();
    const std::size_t opensBefore = toolkit_.shellOpens.size();
    std::size_t boxesAdded = 0;
    std::size_t opensAdded = 0;
    switch (in.Byte() % 6) {
      case 0: {  // typing: a box, the length, the bytes
        const int box = in.Byte() % 5;
        std::string text = in.Bytes(in.Word() % 2 == 0 ? in.Byte() : in.Word() * 2u);
        toolkit_.Type(*boxes_[box], text);
        model_.boxes[box] = text;
        break;
      }
      case 1: {  // picking an item, any index
        const int list = in.Byte() % 5;
        const int index = static_cast<std::int16_t>(in.Word());
        toolkit_.SelectItem(*lists_[list], index);
        model_.selected[list] = index >= 0 && index < kBaseCount ? index : -1;
        break;
      }
      case 2:
      case 3: {  // a press, at a time of day
        const int button = in.Byte() % std::size(kButtons);
        const std::uint32_t milliseconds =
            static_cast<std::uint32_t>(in.Word() | (in.Word() << 16)) % 86400000u;
        toolkit_.clock = {static_cast<int>(milliseconds / 3600000),
                          static_cast<int>(milliseconds / 60000 % 60),
                          static_cast<int>(milliseconds / 1000 % 60),
                          static_cast<int>(milliseconds % 1000)};
        Press(button, boxesAdded, opensAdded);
        break;
      }
      case 4:  // Tab or Shift+Tab, Ctrl perhaps held
        toolkit_.PressTab(in.Byte() & 1, in.Byte() & 1);
        break;
      case 5:  // the main window closed
        FUZZ_CHECK(toolkit_.Close());
        model_.closed = true;
        break;
    }
    FUZZ_CHECK(toolkit_.messageBoxes.size() == boxesBefore + boxesAdded);
    FUZZ_CHECK(toolkit_.shellOpens.size() == opensBefore + opensAdded);
    CheckBoxes();
  }

 private:
  tk::MemoryWindow& Find(const layout::Control& place) {
    tk::MemoryWindow* window = nullptr;
    switch (place.kind) {
      case layout::Kind::Edit:
        window = toolkit_.FindAt(tk::ControlKind::Edit, place.box.left, place.box.top);
        break;
      case layout::Kind::List:
        window = toolkit_.FindAt(tk::ControlKind::ComboBox, place.box.left, place.box.top);
        break;
      default:
        window = toolkit_.FindAt(tk::ControlKind::Button, place.box.left, place.box.top);
        break;
    }
    FUZZ_CHECK(window != nullptr);
    return *window;
  }

  void CheckBoxes() {
    for (int box = 0; box < 5; ++box) FUZZ_CHECK(boxes_[box]->Text() == model_.boxes[box]);
    for (int list = 0; list < 5; ++list) FUZZ_CHECK(lists_[list]->Selected() == model_.selected[list]);
  }

  void Press(int button, std::size_t& boxesAdded, std::size_t& opensAdded) {
    toolkit_.Click(*buttons_[button]);
    if (model_.closed) return;  // the event switch is off: nothing happens
    const std::size_t lastBox = toolkit_.messageBoxes.size();
    switch (button) {
      case 0:
        model_.boxes[kConverted] = reference::IntToRadix(
            reference::RadixToInt(model_.boxes[kNumber], model_.Base(kSource)),
            model_.Base(kTarget));
        break;
      case 1:
      case 2:
      case 3:
      case 4:
        Calculate(static_cast<Operation>(button - 1), boxesAdded);
        break;
      case 5:
        model_.boxes[kOperand1] = model_.boxes[kCalcResult];
        break;
      case 6:
        model_.boxes[kOperand2] = model_.boxes[kCalcResult];
        break;
      case 7: {
        boxesAdded = 1;
        FUZZ_CHECK(lastBox >= 1);
        const tk::MemoryToolkit::MessageBoxCall& box = toolkit_.messageBoxes.back();
        FUZZ_CHECK(box.text == kAboutText);
        FUZZ_CHECK(box.caption == Utf8ToCp1251("О программе"));
        FUZZ_CHECK(box.owner == &scheme_->MainForm().Control());
        FUZZ_CHECK((box.style == tk::MessageBoxStyle{tk::MessageButtons::Ok,
                                                     tk::MessageIcon::Information}));
        break;
      }
      case 8:
      case 9: {
        opensAdded = 1;
        FUZZ_CHECK(!toolkit_.shellOpens.empty());
        const tk::MemoryToolkit::ShellOpenCall& open = toolkit_.shellOpens.back();
        FUZZ_CHECK(open.show == tk::ShowCommand::Normal);
        if (button == 8) {
          FUZZ_CHECK(open.file == kSiteAddress);
        } else {
          const int page = AdvertPage(toolkit_.clock);
          FUZZ_CHECK(page >= 0 && page <= 99);
          FUZZ_CHECK(open.file == std::string(kSiteAddress) + "adv/adv-" + std::to_string(page) +
                                      ".html");
        }
        break;
      }
    }
  }

  void Calculate(Operation operation, std::size_t& boxesAdded) {
    const std::int32_t a = reference::RadixToInt(model_.boxes[kOperand1], model_.Base(kBase1));
    const std::int32_t b = reference::RadixToInt(model_.boxes[kOperand2], model_.Base(kBase2));
    std::optional<std::int32_t> value;
    const char* fault = nullptr;
    switch (operation) {
      case Operation::kAdd:
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
        break;
      case Operation::kSubtract:
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
        break;
      case Operation::kMultiply:
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
        break;
      case Operation::kDivide:
        if (b == 0) {
          fault = "Division by zero";
        } else if (a == INT32_MIN && b == -1) {
          fault = "Integer overflow";
        } else {
          value = a / b;
        }
        break;
    }
    if (value) {
      model_.boxes[kCalcResult] = reference::IntToRadix(*value, model_.Base(kResultBase));
      return;
    }
    // Reported, and the program goes on with every box as it was.
    boxesAdded = 1;
    FUZZ_CHECK(!toolkit_.messageBoxes.empty());
    const tk::MemoryToolkit::MessageBoxCall& box = toolkit_.messageBoxes.back();
    const tk::CodePlace& place = toolkit_.codePlace;
    FUZZ_CHECK(box.text == "Exception Exception in module " + place.modulePath + " at 0001A2B4.\n" +
                               fault);
    FUZZ_CHECK(box.owner == nullptr);
    FUZZ_CHECK(!box.caption.has_value());
    FUZZ_CHECK((box.style == tk::MessageBoxStyle{tk::MessageButtons::Ok, tk::MessageIcon::Error,
                                                 tk::DefaultButton::First,
                                                 tk::Modality::Task}));
  }

  tk::MemoryToolkit toolkit_;
  std::unique_ptr<TClassMainForm_D862FC> scheme_;
  std::array<tk::MemoryWindow*, 5> boxes_{};
  std::array<tk::MemoryList*, 5> lists_{};
  std::array<tk::MemoryWindow*, std::size(kButtons)> buttons_{};
  Model model_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One scheme serves input after input, reset between them, until an input
  // closes its window.
  static std::unique_ptr<Run> run;
  Reader in(data, size);
  try {
    if (!run || run->Closed()) {
      run.reset();
      run = std::make_unique<Run>();
    } else {
      run->Reset();
    }
    for (int step = 0; step < kMaxSteps && !in.AtEnd(); ++step) run->Step(in);
  } catch (const tk::MemoryToolkit::Terminated& end) {
    FUZZ_FAIL(std::string("the process ended with exit code ") + std::to_string(end.code));
  }
  return 0;
}
