/*
 * Answers the drawing runtime's prompts from a PromptAnswers source, echoes them through
 * CommandLineOutput, and turns answers to "Select objects:" into model-space selections. Every
 * getter goes through Ask, which takes either an answer to a shown prompt or the next scripted
 * answer. When Ask gets no answer it sets cancelShown_ and throws OdEdCancel. select reads each
 * answer as a W/C window or as a SelectionSpec, and AddInWindow or AddMatching applies it in one
 * walk over model space. getInt, getReal and getPoint ask again after a malformed answer; getInt
 * and getReal return the default on an empty one, and getPoint does so only when a default is
 * given.
 */
#include "app/CommandLineUserIO.h"

#include <charconv>
#include <cmath>
#include <map>
#include <unordered_map>

#include "DbBlockTableRecord.h"
#include "DbGenericEntity.h"
#include "DbObjectIterator.h"
#include "DbSSet.h"
#include "RxObjectImpl.h"
#include "app/EntityExtents.h"
#include "app/SelectionSpec.h"
#include "app/Utf8.h"

namespace app {
namespace {

// Class names of the runtime's own entity classes and the DXF types they come from.
const std::map<std::wstring, std::wstring>& DxfTypesOfClasses() {
  // A function-local static is built on the first call and shared by later ones; several polyline
  // classes map to the same POLYLINE, so a DXF name does not lead back to one class.
  static const std::map<std::wstring, std::wstring> types = {
      {L"AcDbPoint", L"POINT"},
      {L"AcDbLine", L"LINE"},
      {L"AcDbCircle", L"CIRCLE"},
      {L"AcDbArc", L"ARC"},
      {L"AcDbEllipse", L"ELLIPSE"},
      {L"AcDbSpline", L"SPLINE"},
      {L"AcDbFace", L"3DFACE"},
      {L"AcDbPolyline", L"LWPOLYLINE"},
      {L"AcDb3dPolyline", L"POLYLINE"},
      {L"AcDbPolygonMesh", L"POLYLINE"},
      {L"AcDbPolyFaceMesh", L"POLYLINE"},
      {L"AcDb2dPolyline", L"POLYLINE"},
      {L"AcDbText", L"TEXT"},
      {L"AcDbSolid", L"SOLID"},
  };
  return types;
}

// Appends the model-space entities that `picks` accepts, in drawing order (each id once), and
// returns how many it accepted, those already selected included.
template <typename Picks>
unsigned AddFromModelSpace(OdDbDatabase* database, OdDbSelectionSet& selection, Picks picks) {
  // A null database adds nothing and leaves the selection untouched.
  if (database == nullptr) return 0;
  unsigned found = 0;
  OdDbObjectIteratorPtr it = OdDbObjectIterator::createObject(database->getModelSpaceId());
  for (; !it->done(); it->step()) {
    OdDbEntityPtr entity = it->entity();
    // Ids that do not open as entities are skipped and not counted.
    if (entity.isNull() || !picks(*entity)) continue;
    // found counts acceptances, not growth of the set: select compares it with how much
    // numEntities grew to report duplicates.
    selection.append(it->objectId());
    ++found;
  }
  return found;
}

// Layer and type names are looked up once per layer and per class, not once per entity: a
// whole drawing of points sits on a few layers and is of one class.
class TraitMatcher {
 public:
  // spec_ is kept by reference, so the matcher must not outlive the spec; AddMatching keeps both
  // alive for the whole walk.
  explicit TraitMatcher(const SelectionSpec& spec) : spec_(spec) {}

  bool operator()(const OdDbEntity& entity) {
    // AddMatching settles kAll and kNone before it builds a matcher; those cases keep the switch
    // complete.
    switch (spec_.kind()) {
      case SelectionSpec::Kind::kAll:
        return true;
      case SelectionSpec::Kind::kNone:
        return false;
      case SelectionSpec::Kind::kLayer:
        return LayerMatches(entity);
      case SelectionSpec::Kind::kType:
        return TypeMatches(entity);
      case SelectionSpec::Kind::kHandle:
        return spec_.MatchesHandle(entity.getDbHandle().value());
    }
    return false;
  }

 private:
  bool LayerMatches(const OdDbEntity& entity) {
    // The layer's stub pointer is the cache key, so 10,000 entities on 3 layers cost only 3
    // MatchesLayer calls.
    const OdDbStub* layer = entity.layerId().stub();
    const auto known = layers_.find(layer);
    if (known != layers_.end()) return known->second;
    // emplace returns the inserted pair, so .first->second is the answer just computed.
    return layers_.emplace(layer, spec_.MatchesLayer(entity.layer().wide())).first->second;
  }
  // A generic entity keeps its own DXF name, which its class does not decide.
  bool TypeMatches(const OdDbEntity& entity) {
    const OdRxClass* cls = entity.isA();
    // Generic entities bypass the class cache: two of them share a class but may carry different
    // DXF names.
    if (cls->isDerivedFrom(OdDbGenericEntity::desc())) {
      return spec_.MatchesType(DxfTypeName(entity));
    }
    const auto known = types_.find(cls);
    if (known != types_.end()) return known->second;
    return types_.emplace(cls, spec_.MatchesType(DxfTypeName(entity))).first->second;
  }

  const SelectionSpec& spec_;
  // Per layer stub, whether the spec matched that layer's name.
  std::unordered_map<const OdDbStub*, bool> layers_;
  // Per runtime class, whether the spec matched the class's DXF type name.
  std::unordered_map<const OdRxClass*, bool> types_;
};

// ALL takes every live model-space entity without opening one: on a drawing of a million
// entities, opening each only to accept it cost as much as the export's whole walk.
unsigned AddAllFromModelSpace(OdDbDatabase* database, OdDbSelectionSet& selection) {
  if (database == nullptr) return 0;
  unsigned found = 0;
  OdDbObjectIteratorPtr it = OdDbObjectIterator::createObject(database->getModelSpaceId());
  for (; !it->done(); it->step()) {
    selection.append(it->objectId());
    ++found;
  }
  return found;
}

unsigned AddMatching(OdDbDatabase* database, OdDbSelectionSet& selection,
                     const SelectionSpec& spec) {
  // kNone returns 0 without walking the model space, even when the database is null.
  if (spec.kind() == SelectionSpec::Kind::kNone) return 0;
  if (spec.kind() == SelectionSpec::Kind::kAll) return AddAllFromModelSpace(database, selection);
  return AddFromModelSpace(database, selection, TraitMatcher(spec));
}

unsigned AddInWindow(OdDbDatabase* database, OdDbSelectionSet& selection, const PlanWindow& window,
                     bool crossing) {
  return AddFromModelSpace(database, selection, [&](OdDbEntity& entity) {
    const std::optional<Extents> extents = EntityExtents(entity);
    // An entity whose extents cannot be computed is never selected. Crossing (C) takes any entity
    // whose extents meet the window; W takes only those it encloses.
    return extents && (crossing ? window.Meets(*extents) : window.Encloses(*extents));
  });
}

// Only blanks and tabs are stripped, and an all-blank answer gives "". For example, "  W\t" has
// first 2 and last 2, so substr(2, 1) is "W".
std::wstring Trimmed(const std::wstring& text) {
  const size_t first = text.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return L"";
  return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

template <typename Number>
bool ParseNumber(const std::wstring& text, Number& value) {
  // from_chars reads narrow text, so the answer goes through UTF-8; no non-ASCII character can be
  // a digit.
  const std::string narrow = EncodeUtf8(text);
  const auto result = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
  // The whole text must be consumed: "12abc" fails, and so do "" and " 7", because from_chars
  // skips no blanks.
  return result.ec == std::errc() && result.ptr == narrow.data() + narrow.size();
}

// "x,y" or "x,y,z".
bool ParsePoint(const std::wstring& text, OdGePoint3d& point) {
  // z stays 0.0 when only two numbers are given.
  double values[3] = {0.0, 0.0, 0.0};
  size_t start = 0;
  int count = 0;
  for (; count < 3; ++count) {
    // Without a further comma, comma is npos and substr takes the rest of the text.
    const size_t comma = text.find(L',', start);
    if (!ParseNumber(text.substr(start, comma - start), values[count])) return false;
    if (!std::isfinite(values[count])) return false;
    if (comma == std::wstring::npos) break;
    start = comma + 1;
  }
  // count is the index of the last number parsed. "5" leaves it at 0 and is refused; "1,2" and
  // "1,2,3" break at 1 and 2. "1,2,3,4" ends the loop at 3 and is refused.
  if (count < 1 || count > 2) return false;
  point = OdGePoint3d(values[0], values[1], values[2]);
  return true;
}

}  // namespace

// A generic entity gives its own DXF name, a class in the table gives the table's type, and any
// other class gives its class's DXF name.
std::wstring DxfTypeName(const OdDbEntity& entity) {
  OdDbGenericEntityPtr generic = OdDbGenericEntity::cast(&entity);
  if (!generic.isNull()) return generic->dxfName().wide();
  const OdRxClass* cls = entity.isA();
  const auto known = DxfTypesOfClasses().find(cls->name().wide());
  if (known != DxfTypesOfClasses().end()) return known->second;
  return cls->dxfName().wide();
}

OdSmartPtr<CommandLineUserIO> CommandLineUserIO::createObject(CommandLineOutput& output,
                                                              PromptAnswers& answers,
                                                              OdDbDatabase* database) {
  // The count starts at 0; the smart pointer adds the first reference.
  return OdSmartPtr<CommandLineUserIO>(static_cast<CommandLineUserIO*>(
      new OdRxObjectImpl<CommandLineUserIO>(output, answers, database)));
}

std::wstring CommandLineUserIO::Ask(const OdString& prompt) {
  // With prompts shown, AnswerPrompt presents the prompt; otherwise the scripted answer is echoed
  // after the prompt, so the transcript reads as if it had been typed.
  const bool shown = answers_.ShowsPrompts();
  if (shown) output_.Finish();
  const std::optional<std::string> answer =
      shown ? answers_.AnswerPrompt(prompt.wide()) : answers_.NextAnswer();
  if (!answer) {
    if (!shown) output_.Prompt(prompt.wide(), L"*Cancel*");
    // Set in both branches before OdEdCancel unwinds the command.
    cancelShown_ = true;
    throw OdEdCancel();
  }
  // An answer that is not valid UTF-8 becomes empty, which callers treat like an empty answer.
  const std::wstring text = DecodeUtf8(*answer).value_or(std::wstring());
  if (!shown) output_.Prompt(prompt.wide(), text);
  return text;
}

// A script answers "Select objects:" once; a person at the terminal adds to the selection until
// an empty answer ends it, and a malformed answer asks again instead of cancelling.
OdDbSelectionSetPtr CommandLineUserIO::select(const OdString& prompt, int, const OdDbSelectionSet*,
                                              const OdString&, OdSSetTracker*) {
  OdDbSelectionSetPtr selection = OdDbSelectionSet::createObject(database_);
  const bool person = answers_.ShowsPrompts();
  for (;;) {
    const std::wstring answer = Trimmed(Ask(prompt));
    // For a script an empty answer is not an end: it goes on to AddToSelection and is parsed as a
    // spec.
    if (person && answer.empty()) return selection;
    const unsigned int before = selection->numEntities();
    const std::optional<unsigned> found = AddToSelection(*selection, answer);
    if (!found) {
      // AddToSelection has already printed why the answer was refused; the person is asked again.
      if (person) continue;
      output_.Line(L"*Cancel*");
      cancelShown_ = true;
      throw OdEdCancel();
    }
    if (!person) return selection;
    // Example: 5 already selected, 5 found, and the set grows to 8, so duplicates is 5 - 3 = 2,
    // printed as "5 found (2 duplicate), 8 total".
    const unsigned int duplicates = *found - (selection->numEntities() - before);
    output_.Line(std::to_wstring(*found) + L" found" +
                 (duplicates ? L" (" + std::to_wstring(duplicates) + L" duplicate)" : L"") + L", " +
                 std::to_wstring(selection->numEntities()) + L" total");
  }
}

std::optional<unsigned> CommandLineUserIO::AddToSelection(OdDbSelectionSet& selection,
                                                          const std::wstring& answer) {
  const std::wstring keyword = AsciiUpper(answer);
  // The keyword is matched in ASCII upper case, so "w" works too. Neither corner has a default, so
  // an empty corner answer repeats the prompt.
  if (keyword == L"W" || keyword == L"C") {
    const OdGePoint3d first = getPoint(L"Specify first corner:");
    const OdGePoint3d second = getPoint(L"Specify opposite corner:");
    return AddInWindow(database_, selection, PlanWindow::FromCorners(first, second),
                       keyword == L"C");
  }
  try {
    // Only SelectionSpecError becomes nullopt; any other exception goes on to the caller.
    return AddMatching(database_, selection, SelectionSpec::Parse(EncodeUtf8(answer)));
  } catch (const SelectionSpecError& error) {
    output_.Line(L"Invalid selection: " + DecodeUtf8(error.what()).value_or(L"?"));
    return std::nullopt;
  }
}

OdString CommandLineUserIO::getString(const OdString& prompt, int, const OdString& defaultValue,
                                      const OdString&) {
  const std::wstring answer = Ask(prompt);
  // The answer is not trimmed here, so "  " is returned as it is rather than as the default.
  return answer.empty() ? defaultValue : OdString(answer);
}

int CommandLineUserIO::getInt(const OdString& prompt, int, int defaultValue, const OdString&) {
  for (;;) {
    const std::wstring answer = Ask(prompt);
    int value = 0;
    // The empty check comes before parsing; "3.5" or " 7" repeats the prompt.
    if (answer.empty()) return defaultValue;
    if (ParseNumber(answer, value)) return value;
    output_.Line(L"Requires an integer value.");
  }
}

double CommandLineUserIO::getReal(const OdString& prompt, int, double defaultValue,
                                  const OdString&) {
  for (;;) {
    const std::wstring answer = Ask(prompt);
    double value = 0.0;
    if (answer.empty()) return defaultValue;
    // from_chars accepts "inf" and "nan"; isfinite refuses them, so the prompt repeats.
    if (ParseNumber(answer, value) && std::isfinite(value)) return value;
    output_.Line(L"Requires a number.");
  }
}

OdGePoint3d CommandLineUserIO::getPoint(const OdString& prompt, int,
                                        const OdGePoint3d* defaultValue, const OdString&) {
  for (;;) {
    const std::wstring answer = Ask(prompt);
    OdGePoint3d point;
    // Without a default, an empty answer fails ParsePoint and the prompt repeats.
    if (answer.empty() && defaultValue != nullptr) return *defaultValue;
    if (ParsePoint(answer, point)) return point;
    output_.Line(L"Requires a point: x,y or x,y,z.");
  }
}

void CommandLineUserIO::putString(const OdString& text) { output_.Print(text.wide()); }

}  // namespace app
