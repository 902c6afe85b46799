local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg","chara/qk_d_man_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('運転手');","MES('着いたよ、お客さん。こんな嵐の夜に、こん\nなとこで何すんだい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございました！\u3000おつりは結構で\nす！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(間に合った……！)');","KWA();","EEN('label2');"] ]]
function story_1100070003()
	setupResource(a)
	startScript(b)
end
story_1100070003()
