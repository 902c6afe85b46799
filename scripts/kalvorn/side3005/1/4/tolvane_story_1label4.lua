local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、私が作るものが、カルヴォルンさん\nの初めてのチョコになるんですね。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_3300500010004()
	setupResource(a)
	startScript(b)
end
story_3300500010004()
