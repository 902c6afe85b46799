local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('退きなさい。これは、私のけじめなのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん！');","KWA();","NAM('$OWNER');","NAR('不意に、頭の上で、がたん、と大きな音がし\nた。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()
