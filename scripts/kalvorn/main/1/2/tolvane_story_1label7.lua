local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('朝ごはんは、この部屋を片づけてからです。');","KWA();","NAM('セスマイア');","MES('ええっ、そりゃないぜ。灯りで遊んだのは謝\nるからさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(謝るところ、そこだけじゃないと思うんだ\nけど……)');","KWA();","EEN('label8');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()
