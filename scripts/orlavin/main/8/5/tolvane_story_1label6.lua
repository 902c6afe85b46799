local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t9.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('家の前の通りまで来て、私は思わず足を止め\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(窓に、明かりがついてる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今夜も、あの明かりの下で、あの人が待っ\nていてくれる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ちゃんと、笑って「ただいま」って言わ\nなきゃ。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
