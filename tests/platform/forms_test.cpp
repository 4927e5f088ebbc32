#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/scripted_desktop.h"

namespace lumetra {
namespace {

// A form that records its life cycle, as a window class of the program would run it.
class LoggingForm : public Form {
public:
    LoggingForm(Desktop& desktop, std::vector<std::string>& log) : Form(desktop, "Throw"), log_(&log)
    {
        on_load = [this] { log_->push_back("load"); };
        on_query_unload = [this](std::int16_t& cancel, UnloadReason reason) {
            log_->push_back("query_unload " + std::to_string(static_cast<int>(reason)));
            cancel = cancel_query;
        };
        on_unload = [this](std::int16_t&) { log_->push_back("unload"); };
    }
    std::int16_t cancel_query = 0;

protected:
    void restore_design() override { log_->push_back("restore_design"); }

private:
    std::vector<std::string>* log_;
};

class FormLife : public ::testing::Test {
protected:
    ScriptedDesktop desktop;
    std::vector<std::string> log;
    LoggingForm form{desktop, log};
};

TEST_F(FormLife, ReferenceFromItsOwnLoadDoesNotLoadItAgain)
{
    form.on_load = [&] {
        log.push_back("load");
        EXPECT_TRUE(form.loaded());
        form.load();
        form.show();
    };
    form.show();
    EXPECT_EQ(log, (std::vector<std::string>{"load"}));
    EXPECT_TRUE(form.Visible());
}

TEST_F(FormLife, CancelledQueryUnloadKeepsTheFormLoadedAndVisible)
{
    form.show();
    form.cancel_query = 1;
    EXPECT_FALSE(form.user_close());
    EXPECT_TRUE(form.loaded());
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(log, (std::vector<std::string>{"load", "query_unload 0"}));

    form.cancel_query = 0;
    EXPECT_TRUE(form.unload());
    EXPECT_FALSE(form.loaded());
    EXPECT_FALSE(form.Visible());
}

TEST_F(FormLife, LoadingAgainAfterAnUnloadRestoresTheDesignAndRunsLoadAgain)
{
    form.load();
    form.unload();
    form.show();
    EXPECT_EQ(log, (std::vector<std::string>{"load", "query_unload 1", "unload", "restore_design", "load"}));
    EXPECT_TRUE(form.Visible());
}

TEST_F(FormLife, ShowModalReturnsWhenTheModalActionHidesTheForm)
{
    desktop.on_modal([&](Form& shown) {
        EXPECT_TRUE(shown.is_modal());
        EXPECT_TRUE(shown.Visible());
        shown.hide();
        log.push_back("hidden");
    });
    form.show_modal();
    log.push_back("returned");
    EXPECT_EQ(log, (std::vector<std::string>{"load", "hidden", "returned"}));
    EXPECT_TRUE(form.loaded());
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(form.is_modal());
    EXPECT_EQ(desktop.modal_forms, (std::vector<std::string>{"Throw"}));
}

TEST_F(FormLife, ModalFormLeftOpenIsClosedAsByItsCloseBox)
{
    form.show_modal();
    EXPECT_EQ(log, (std::vector<std::string>{"load", "query_unload 0", "unload"}));
    EXPECT_FALSE(form.loaded());

    // A close that is cancelled still ends the modal run, with the form hidden.
    form.cancel_query = 1;
    form.show_modal();
    EXPECT_TRUE(form.loaded());
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(form.is_modal());
}

TEST_F(FormLife, EndingTheProgramUnwindsThroughAModalRun)
{
    desktop.on_modal([&](Form&) {
        end_program(desktop);
        log.push_back("after end");  // never runs
    });
    EXPECT_THROW(form.show_modal(), ProgramEnd);
    EXPECT_TRUE(desktop.ended);
    EXPECT_FALSE(form.is_modal());
    EXPECT_EQ(log, (std::vector<std::string>{"load"}));
}

}  // namespace
}  // namespace lumetra
