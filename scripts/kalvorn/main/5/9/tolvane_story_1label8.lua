local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04ea_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('「この地」とは、この町のことでしょう。');","KWA();","NAM('タムリゼル');","MES('カルヴォルンは、この世で何かを成し遂げる\nのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それって、カルヴォルンさんが、ずっとこ\nこに……)');","KWA();","EEN('label9');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
