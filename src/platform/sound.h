#pragma once

namespace dorvane {

class Sound {
public:
    virtual ~Sound() = default;
    virtual void beepDefault() = 0;
    virtual void beepExclamation() = 0;
};

}  // namespace dorvane
