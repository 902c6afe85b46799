local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('そこへ、廊下の奥からばたばたと足音が近づ\nいてきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ……皆さん。');","KWA();","NAM('カルヴォルン');","MES('ちっ。騒がしい連中だ。');","KWA();","EEN('label10');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
