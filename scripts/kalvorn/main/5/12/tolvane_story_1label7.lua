local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_02ca_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAME、見ろよこれ！\u3000町でいちばん派手\nなやつだぜ！');","KWA();","NAM('セスマイア');","MES('店の姉ちゃんに、お似合いですって三回も言\nわれちまった。');","KWA();","EEN('label8');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
