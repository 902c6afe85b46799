local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('この時代の菓子には、そんな決まりがあんの\nか……。知らなかった。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは、がっくりと肩を落として\nしまった。');","KWA();","NAM('セスマイア');","MES('……最悪だ。俺、また失敗しちまった。');","KWA();","EEN('label10');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
