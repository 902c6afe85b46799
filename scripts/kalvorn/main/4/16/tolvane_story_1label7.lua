local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('騒がしい奴らだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。……でも、嬉しいです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こんなふうに誰かに送り出してもらうの、\nいつ以来だろう)');","KWA();","NAM('カルヴォルン');","MES('笑っておるほうが、お前らしい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……。');","KWA();","EEN('label8');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()
