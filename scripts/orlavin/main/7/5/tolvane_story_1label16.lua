local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('食器を洗い終えると、私は二階へ上がった。');","KWA();","NAM('$OWNER');","NAR('あの人たちが発つ刻まで、もう間がない。');","KWA();","NAM('$OWNER');","NAR('その前に、どうしても話しておきたい人がい\nた。');","KWA();","NAM('$OWNER');","NAR('私は、屋根裏へ続く廊下を進んでいった。');","KWA();","EEN('NULL');"] ]]
function story_1100070005()
	setupResource(a)
	startScript(b)
end
story_1100070005()
