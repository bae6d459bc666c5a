#pragma once

#include <memory>
#include <vector>

namespace engine {

// A texture's name in a GL context. It may outlive the context, and may die while the context is
// not current, so it only puts its name on the context's list of those to delete.
class GlTexture {
public:
    using RetiredNames = std::vector<unsigned>;

    GlTexture(unsigned name, std::weak_ptr<RetiredNames> retired)
        : name_(name), retired_(std::move(retired)) {}
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() {
        if (const auto retired = retired_.lock()) retired->push_back(name_);
    }

    unsigned name() const { return name_; }
    // False once the context is gone.
    bool exists() const { return !retired_.expired(); }

private:
    unsigned name_;
    std::weak_ptr<RetiredNames> retired_;
};

}  // namespace engine
