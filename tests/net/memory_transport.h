// A transport inside the test: it keeps what the program sends and hands it what the test
// puts in, as if from the named source.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "base/crc.h"
#include "net/transport.h"

namespace zorv::test {

struct Datagram {
    int32_t node;
    std::vector<byte> bytes;  // the packet without its CRC
};

class MemoryTransport final : public Transport {
public:
    void Start(zorvcom_t& block) override {
        if (block.client) {
            block.consoleplayer = static_cast<int16_t>(clientplayer + 1);
            block.numplayers = static_cast<int16_t>(clientplayers);
        }
    }
    void Send(const zorvcom_t& block) override {
        sent.push_back({block.remotenode, {block.data, block.data + block.datalength - 2}});
    }
    bool Receive(zorvcom_t& block) override {
        if (inbox.empty()) return false;
        const Datagram& d = inbox.front();
        std::copy(d.bytes.begin(), d.bytes.end(), block.data);
        block.datalength = static_cast<int16_t>(d.bytes.size());
        block.remotenode = static_cast<int16_t>(d.node);
        inbox.pop_front();
        return true;
    }
    // Queues a packet with a good CRC (or a damaged one).
    void Deliver(int32_t source, std::vector<byte> pkt, bool damaged = false) {
        word crc = CalculateCRC(pkt);
        if (damaged) crc ^= 1;
        pkt.push_back(static_cast<byte>(crc & 0xFF));
        pkt.push_back(static_cast<byte>(crc >> 8));
        inbox.push_back({source, std::move(pkt)});
    }
    // Takes the packets sent so far.
    std::vector<Datagram> Take() {
        std::vector<Datagram> out(sent.begin(), sent.end());
        sent.clear();
        return out;
    }

    int32_t clientplayer = 1;
    int32_t clientplayers = 3;
    std::deque<Datagram> inbox;
    std::deque<Datagram> sent;
};

}  // namespace zorv::test
