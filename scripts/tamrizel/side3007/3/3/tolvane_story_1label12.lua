local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t2.jpg","chara/qk_04c_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('心得ております。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('皆さん、気をつけて帰ってくださいね。');","KWA();","NAM('タムリゼル');","MES('……騒がしい連中です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。でも、楽しかったですね。');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_3300700030003()
	setupResource(a)
	startScript(b)
end
story_3300700030003()
