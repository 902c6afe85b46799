local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('その日も会社で回ってきたのは、誰にでもで\nきる雑用ばかりだった。');","KWA();","NAM('$OWNER');","NAR('電話番に、書類の仕分けに、会議室のお茶く\nみ。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
