local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_04e_sup.png","chara/qk_04_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('きゃっ！');","KWA();","NAM('$OWNER');","NAR('椅子ごと引き寄せられたかと思うと、体がふ\nわりと宙に浮いた。');","KWA();","NAM('タムリゼル');","MES('暴れないでください。落とします。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お、下ろしてください！\u3000自分で歩けます！');","KWA();","NAM('タムリゼル');","MES('歩けても、あなたは机に戻るでしょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お、お姫様抱っこ……！)');","KWA();","EEN('label13');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
