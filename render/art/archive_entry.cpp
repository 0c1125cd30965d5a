/*
 * Finds and loads one archive entry on construction, and on destruction undoes only the steps that
 * succeeded, so a missing archive or entry needs no cleanup.
 */
#include "render/art/archive_entry.h"

#include "core/tamrel_file.h"

ArchiveEntry::ArchiveEntry(TamrelFile* archive, const char* name) : archive_(archive) {
  if (!archive_) return;
  handle_ = archive_->Find(name);
  if (!handle_) return;
  data_ = archive_->Load(handle_, 0, 0);
  if (data_) size_ = size_t(handle_->Size);
}

ArchiveEntry::~ArchiveEntry() {
  if (!handle_) return;
  if (data_) archive_->Unload(handle_);
  archive_->ReleaseHandle(handle_);
}
