#include <gtest/gtest.h>

#include "platform/error.h"
#include "platform/scripted_desktop.h"
#include "printing/print_dialog.h"

namespace lumetra {
namespace {

using namespace std::string_literals;

class PrintDialogClass : public ::testing::Test {
protected:
    PrintDialogClass()
    {
        desktop.recording_printer.driver_name = "recorder";  // eight characters
        desktop.recording_printer.device_name = "R";
        desktop.recording_printer.port = "LPT1:";
        desktop.recording_printer.orientation = orientations::portrait;
    }
    // Expects ShowPrinter to raise, and gives the error.
    static RaisedError raised(CPrintDialog& dialog)
    {
        try {
            dialog.ShowPrinter();
        } catch (const RaisedError& e) {
            return e;
        }
        ADD_FAILURE() << "no error";
        return RaisedError(0, "");
    }
    ScriptedDesktop desktop;
};

TEST_F(PrintDialogClass, StartsFromTheCurrentPrinter)
{
    CPrintDialog dialog(desktop);
    EXPECT_EQ(dialog.PrintAllPages(), 0);
    EXPECT_EQ(dialog.Orientation(), orientations::portrait);
    EXPECT_EQ(dialog.PrinterName(), "R");
    EXPECT_EQ(dialog.PrinterDriver(), "recorder");
    EXPECT_EQ(dialog.PrinterPort(), "LPT1:");

    const DeviceNames names = make_device_names({"recorder", "R", "LPT1:"});
    EXPECT_EQ(names.driver_offset, 8);
    EXPECT_EQ(names.device_offset, 17);
    EXPECT_EQ(names.output_offset, 19);
    EXPECT_EQ(names.buffer.size(), 255u);
    EXPECT_EQ(names.buffer.substr(0, 17), "recorder\0R\0LPT1:\0"s);
    EXPECT_EQ(names.buffer.find_first_not_of('\0', 17), std::string::npos);

    EXPECT_EQ(dialog.FromPage(), 0) << "without page numbers in the flags";
    dialog.set_FromPage(2);
    EXPECT_EQ(dialog.FromPage(), 0);
    dialog.set_Flags(print_dialog_flags::page_nums);
    EXPECT_EQ(dialog.FromPage(), 2);

    EXPECT_THROW(dialog.ShowPrinter(), RaisedError);
    ASSERT_EQ(desktop.print_requests.size(), 1u);
    EXPECT_EQ(desktop.print_requests[0].min_page, 1);
    EXPECT_EQ(desktop.print_requests[0].max_page, 100);
    EXPECT_EQ(desktop.print_requests[0].printer_name, "R");
}

TEST_F(PrintDialogClass, SettersReadBackAndOverflowChangesNothing)
{
    CPrintDialog dialog(desktop);
    dialog.set_Collate(-1);
    EXPECT_EQ(dialog.Collate(), -1);
    dialog.set_Collate(0);
    EXPECT_EQ(dialog.Collate(), 0);
    dialog.set_Copies(3);
    EXPECT_EQ(dialog.Copies(), 0) << "the dialog's own count, without the device-copies flag";
    dialog.set_Flags(print_dialog_flags::use_dev_mode_copies_and_collate);
    EXPECT_EQ(dialog.Copies(), 3);
    dialog.set_PaperSize(9);
    EXPECT_THROW(dialog.set_Orientation(40000), std::overflow_error);
    EXPECT_EQ(dialog.Orientation(), orientations::portrait);
    EXPECT_THROW(dialog.set_PaperSize(-40000), std::overflow_error);
    EXPECT_EQ(dialog.PaperSize(), 9);
}

TEST_F(PrintDialogClass, ConfirmedDialogGivesTheChosenPrinterAndTheDeviceCopies)
{
    PrintDialogResult chosen;
    chosen.printer_name = "Laser";
    chosen.driver_name = "ps";
    chosen.port = "/dev/lp0";
    chosen.copies = 2;
    chosen.flags = 0x140001;  // the dialog's Selection choice
    chosen.from_page = 2;
    chosen.to_page = 3;
    desktop.print_answers.push_back(chosen);

    CPrintDialog dialog(desktop);
    dialog.set_Flags(0x140003);
    dialog.set_MinPages(1);
    dialog.set_FromPage(1);
    dialog.set_ToPage(3);
    dialog.set_MaxPages(3);
    dialog.ShowPrinter();

    ASSERT_EQ(desktop.print_requests.size(), 1u);
    const PrintDialogRequest& asked = desktop.print_requests[0];
    EXPECT_EQ(asked.flags, 0x140003);
    EXPECT_EQ(asked.max_page, 3);
    EXPECT_EQ(asked.to_page, 3);
    EXPECT_EQ(asked.printer_name, "R") << "the dialog preselects the current printer";

    EXPECT_EQ(dialog.Copies(), 2) << "the device's copies, as the flags keep that bit";
    EXPECT_EQ(dialog.PrinterName(), "Laser");
    EXPECT_EQ(dialog.PrinterDriver(), "ps");
    EXPECT_EQ(dialog.PrinterPort(), "/dev/lp0");
    EXPECT_EQ(dialog.FromPage(), 0) << "the returned flags hold no page numbers";
    EXPECT_EQ(dialog.PrintSelection(), -1);
}

TEST_F(PrintDialogClass, CancelAndFailureAreRaisedAndLeaveTheNamesAsTheyWere)
{
    CPrintDialog dialog(desktop);
    const RaisedError cancel = raised(dialog);
    EXPECT_EQ(cancel.number(), -2147189504);
    EXPECT_STREQ(cancel.what(), "Print Dialog cancelled.");
    EXPECT_EQ(dialog.PrinterName(), "R");

    PrintDialogResult failed;
    failed.error = 4107;
    desktop.print_answers.push_back(failed);
    CPrintDialog second(desktop);
    const RaisedError failure = raised(second);
    EXPECT_EQ(failure.number(), 4107);
    EXPECT_STREQ(failure.what(), "");
    EXPECT_EQ(second.PrinterName(), "R");
}

TEST(DeviceNamesSplit, TakesTheNamesInTheirOrder)
{
    struct Case {
        std::string buffer;
        PrinterNames expected;
    };
    const PrinterNames before{"old driver", "old name", "old port"};
    const std::string nuls(200, '\0');
    const Case cases[] = {
        {"drv\0Laser\0LPT1:\0"s + nuls, {"drv", "Laser", "LPT1:"}},
        {"  whole buffer without an end  ", {"whole buffer without an end", "old name", "old port"}},
        {"drv\0\0port\0"s, {"drv", "", "port"}},
        {"drv\0Laser\0  LPT2:  "s, {"drv", "Laser", "LPT2:"}},
    };
    for (const Case& c : cases) {
        PrinterNames names = before;
        split_device_names(c.buffer, names);
        EXPECT_EQ(names, c.expected) << c.buffer;
    }
    // Names longer than the buffer are cut at its end.
    const DeviceNames long_names = make_device_names({"d", "n", std::string(300, 'p')});
    EXPECT_EQ(long_names.buffer.size(), 255u);
    PrinterNames split;
    split_device_names(long_names.buffer, split);
    EXPECT_EQ(split.port, std::string(251, 'p'));
}

}  // namespace
}  // namespace lumetra
