local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('卑怯者め！\u3000後ろから斬りかかろうなんて、\n武士の風上にも置けねえ！');","KWA();","NAM('セスマイア');","MES('待ってろ、俺が相手になってやる！');","KWA();","NAM('$OWNER');","NAR('鋭い音とともに、セスマイアさんの刀が鞘か\nら抜き放たれた。');","KWA();","NAM('$OWNER');","NAR('ぎらりと光る切っ先が、テレビの画面のほん\nの手前でぴたりと止まる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ひ、膝から力が抜けそう……！)');","KWA();","EEN('label10');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
