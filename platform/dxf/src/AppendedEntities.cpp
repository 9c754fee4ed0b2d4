/*
 * Formats the entities appended since load as DXF text in batches on async tasks and writes the
 * batches in order. submitNext opens up to kEntitiesPerTask entities on the calling thread,
 * refuses any that lie outside model space, collects their layer texts, and hands the batch to
 * formatBatch through std::async. formatAhead and writeTo share next_ and tasks_. Batches that
 * formatAhead queued while another future runs are the first ones writeTo writes. writeTo keeps up
 * to kTasksInFlight batches queued, and it first writes a SECTION/ENTITIES header when the file
 * had no ENTITIES section.
 */
#include "AppendedEntities.h"

#include <algorithm>
#include <chrono>

#include "dxf/DxfError.h"

namespace dxf {
namespace {

// Entities per task: enough to keep both cores busy, few enough to stream.
constexpr std::size_t kEntitiesPerTask = 8192;
constexpr std::size_t kTasksInFlight = 3;
// While the head is copied: about 13 MB of text, what the other core formats meanwhile.
constexpr std::size_t kTasksAhead = 16;

std::string formatBatch(const std::string& path, Dialect dialect, EntityHabits habits,
                        LayerTexts layers, std::vector<OdDbEntityPtr> entities) {
  TagWriter w(dialect);
  // This allows about 128 bytes of text per entity before the writer has to grow.
  w.reserve(entities.size() * 128);
  EntityWriter writer(w, habits, std::move(layers));
  for (const OdDbEntityPtr& e : entities) writer.write(e.get(), path);
  entities.clear();  // closed here, where they were read
  return w.take();
}

}  // namespace

Dialect dialectOf(const SourceRecord& s) { return {s.binary, s.twoByteCodes, s.crlf, s.codeWidth}; }

EntityHabits habitsOf(const SourceRecord& s) {
  // The owner flag also needs a known model-space handle. utf8 holds when the version is unknown
  // or is AC1021 or later, compared as text.
  return {s.handles, s.subclassMarkers, s.owners && s.modelSpaceHandle != 0, s.modelSpaceHandle,
          s.acadver.empty() || s.acadver >= "AC1021"};
}

AppendedEntities::AppendedEntities(OdDbDatabase* db, const SourceRecord& source, std::string path)
    : db_(db),
      ids_(db->appendedSinceLoad()),
      path_(std::move(path)),
      dialect_(dialectOf(source)),
      habits_(habitsOf(source)),
      sectionHeader_(!source.hasEntitiesSection) {}

void AppendedEntities::formatAhead(const std::future<void>& until) {
  while (next_ < ids_.size() && tasks_.size() < kTasksAhead) {
    // A zero-timeout poll before each submit stops queueing as soon as until is ready.
    if (until.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return;
    submitNext();
  }
  until.wait();
}

void AppendedEntities::submitNext() {
  const OdDbObjectId modelSpace = db_->getModelSpaceId();
  // Example: with 20,000 ids and next_ at 16,384, end is 20,000, so the last batch has 3,616
  // entities.
  const std::size_t end = std::min(ids_.size(), next_ + kEntitiesPerTask);
  LayerTexts layers(habits_.utf8);
  std::vector<OdDbEntityPtr> entities;
  entities.reserve(end - next_);
  for (; next_ < end; ++next_) {
    OdDbEntityPtr e = ids_[next_].safeOpenObject();
    if (e->ownerId() != modelSpace) {
      throw DxfError(path_, "cannot save entity " + ids_[next_].getHandle().asciiNarrow() +
                                ": only entities appended to model space are saved");
    }
    layers.of(e.get());
    entities.push_back(std::move(e));
  }
  // path_ is passed by reference, so this object must outlive its tasks. The layers and the
  // entities are moved into the task.
  tasks_.push_back(std::async(std::launch::async, formatBatch, std::cref(path_), dialect_, habits_,
                              std::move(layers), std::move(entities)));
}

std::uint64_t AppendedEntities::writeTo(AtomicFile& out) {
  if (ids_.empty()) return 0;
  std::uint64_t written = 0;
  auto emit = [&](const std::string& bytes) {
    out.write(bytes);
    written += bytes.size();
  };
  if (sectionHeader_) {
    TagWriter section(dialect_);
    section.text(0, "SECTION");
    section.text(2, "ENTITIES");
    emit(section.bytes());
  }
  while (tasks_.size() < kTasksInFlight && next_ < ids_.size()) submitNext();
  while (!tasks_.empty()) {
    // get rethrows a DxfError from formatBatch, and the batches after it are not written.
    std::string batch = tasks_.front().get();
    tasks_.pop_front();
    // The next batch is submitted before this one is written, so a worker formats while this
    // thread writes.
    if (tasks_.size() < kTasksInFlight && next_ < ids_.size()) submitNext();
    emit(batch);
  }
  return written;
}

}  // namespace dxf
