// The entry point of the loadable EDS module: its libraries (libecal, libedataserver and the
// forty-odd libraries behind them) load only when the calendar is first needed, not at start-up.
#include "platform/linux/EdsEventStore.h"

extern "C" Q_DECL_EXPORT ovelin::EventStore* ovelin_create_eds_event_store(QObject* parent) {
    return new ovelin::EdsEventStore(parent);
}
