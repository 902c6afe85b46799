local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('今日は、よい一日でした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私もです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今までで、いちばんのホワイトデーでした。');","KWA();","EEN('label11');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
