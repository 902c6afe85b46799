local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('忘れずに、って……どういう意味ですか。');","KWA();","NAM('$OWNER');","NAR('答えはなかった。');","KWA();","NAM('$OWNER');","NAR('あの人は背を向けて、砂浜を駆け出した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん！');","KWA();","NAM('$OWNER');","NAR('遠ざかる背中を、私は夢中で追いかけた。');","KWA();","EEN('label12');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
