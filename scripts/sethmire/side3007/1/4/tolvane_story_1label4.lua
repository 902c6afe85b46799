local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('人の波をかき分けるように、セスマイアさん\nはずんずんと進んでいく。');","KWA();","NAM('$OWNER');","NAR('つないだ手に引かれて、私は転ばないように\n必死でついていった。');","KWA();","EEN('label5');"] ]]
function story_3300700010004()
	setupResource(a)
	startScript(b)
end
story_3300700010004()
