local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('出来は、あまりよくありません。');","KWA();","NAM('タムリゼル');","MES('歯の並びが、少し不揃いです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなことないです。すごく、素敵です。');","KWA();","EEN('label4');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
