local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('兵たちは、雨の向こうへ転がるように逃げて\nいった。');","KWA();","NAM('$OWNER');","NAR('短刀を鞘に戻したとたん、私はその場にへた\nり込んだ。');","KWA();","EEN('label6');"] ]]
function story_1100080017()
	setupResource(a)
	startScript(b)
end
story_1100080017()
