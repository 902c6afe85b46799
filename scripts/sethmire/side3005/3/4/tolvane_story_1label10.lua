local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_02e_sup.png","chara/qk_02_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('約束な。');","KWA();","NAM('$OWNER');","NAR('大きな手が私の頬に触れて、セスマイアさん\nの顔が、ゆっくりと降りてくる。');","KWA();","NAM('$OWNER');","NAR('目を閉じると、唇にそっと、甘い温もりが重\nなった。');","KWA();","NAM('$OWNER');","NAR('マカロンの味がする、二人だけのバレンタイ\nンデーの朝だった。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
