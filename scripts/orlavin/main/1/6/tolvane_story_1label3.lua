local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('君は毎晩ここで眠っているんだね。いったい\nどんな夢を見るのかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ど、どんなって……普通の夢です。');","KWA();","EEN('label4');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
