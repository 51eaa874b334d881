#pragma once

namespace zomi {

/// Bounds work that can call itself through a description or the host. Once the limit is hit the
/// whole chain is refused until it has unwound, or one that branches would still run for ever.
class Nesting {
public:
    class Level {
    public:
        explicit Level(Nesting& nesting) : nesting_(nesting) {
            if (++nesting_.depth_ > kDeepest)
                nesting_.overrun_ = true;
        }

        ~Level() {
            if (--nesting_.depth_ == 0)
                nesting_.overrun_ = false;
        }

        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

        bool allowed() const { return !nesting_.overrun_; }

    private:
        Nesting& nesting_;
    };

private:
    static constexpr int kDeepest = 48;

    int depth_ = 0;
    bool overrun_ = false;
};

} // namespace zomi
