local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('案ずるな、$FIRSTNAME。約束はあさってだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……そう、ですよね。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100060018()
	setupResource(a)
	startScript(b)
end
story_1100060018()
