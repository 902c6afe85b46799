local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……失礼します。起きておいでですか。');","KWA();","NAM('$OWNER');","NAR('暗がりの中でドアが開き、タムリゼルさんが\n静かに入ってきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん？\u3000どうしたんですか、こん\nな時間に。');","KWA();","EEN('label2');"] ]]
function story_1100010014()
	setupResource(a)
	startScript(b)
end
story_1100010014()
