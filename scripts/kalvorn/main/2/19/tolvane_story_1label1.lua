local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい！\u3000どちら様ですか？');","KWA();","NAM('$OWNER');","NAR('扉越しに声をかけたけれど、すぐには返事が\nなかった。');","KWA();","EEN('label2');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()
