local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('その日の帰り、会社のビルを出たところで、\n私は足を止めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ファッション誌……本当に、私が？)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
