/*
 * Files each request under its path until a delivery answers all those open for it or they are
 * cancelled; the caller and the feed share the job, so the caller sees the result through its
 * ticket.
 */
#include "engine/picture_feed.h"

#include <algorithm>

namespace engine {

PictureSource::Ticket PictureFeed::request(std::string path) {
  auto job = std::make_shared<Job>();
  job->path = path;
  open_[path].push_back(job);
  // Called last, so a host that delivers from inside the callback finds the request already filed.
  wanted_(path);
  return job;
}

void PictureFeed::deliver(const std::string& path, std::optional<Image> image, const std::string& error) {
  const auto found = open_.find(path);
  if (found == open_.end()) return;
  std::vector<Ticket> jobs = std::move(found->second);
  open_.erase(found);
  // Two requests of one file (a picture asked for again before it arrived) each get their own copy.
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    jobs[i]->done = true;
    jobs[i]->error = error;
    // Only the last job may take the pixels by move; three requests cost two copies.
    if (image) jobs[i]->image = i + 1 == jobs.size() ? std::move(*image) : *image;
  }
}

std::optional<Image> PictureFeed::take(const Ticket& ticket, std::string& error) {
  if (!ticket->done) {
    error = "it has not arrived yet";
    return std::nullopt;
  }
  error = std::move(ticket->error);
  return std::move(ticket->image);
}

void PictureFeed::cancel(const Ticket& ticket) {
  const auto found = open_.find(ticket->path);
  if (found == open_.end()) return;
  std::erase(found->second, ticket);
  if (found->second.empty()) open_.erase(found);
}

}  // namespace engine
