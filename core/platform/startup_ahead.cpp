#include "platform/startup_ahead.h"

#include "platform/font_setup.h"

#include <QFontDatabase>
#include <QString>

#include <system_error>

namespace quiz {

StartupAhead::StartupAhead(SessionBusState bus) : bus_(bus), fonts_(fontsPromise_.get_future())
{
    try {
        thread_ = std::thread([this, toolkit = toolkitPromise_.get_future()]() mutable { work(std::move(toolkit)); });
    } catch (const std::system_error &) {
        // No thread to be had: the font configuration now, the rest at first
        // need, as the toolkit does it by itself.
        fontsPromise_.set_value(useOwnFontConfiguration());
    }
}

StartupAhead::~StartupAhead()
{
    startOrAbandon(false);
    finish();
}

bool StartupAhead::ownFontConfiguration()
{
    return fonts_.valid() ? fonts_.get() : false;
}

void StartupAhead::toolkitStarted()
{
    startOrAbandon(true);
}

void StartupAhead::finish()
{
    if (thread_.joinable())
        thread_.join();
}

void StartupAhead::startOrAbandon(bool started)
{
    if (toolkitTold_)
        return;
    toolkitTold_ = true;
    toolkitPromise_.set_value(started);
}

void StartupAhead::work(std::future<bool> toolkit)
{
    fontsPromise_.set_value(useOwnFontConfiguration());
    if (!toolkit.get())
        return;
    if (bus_ == SessionBusState::Used)
        connectSessionBus();
    // The first font the window asks for lists every font of the
    // configuration; that list serves every thread.
    QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"));
}

}  // namespace quiz
