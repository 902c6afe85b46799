local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……なんだってんだ、あいつ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(書物を調べて、知ってしまったこと……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんは、自分の行く末を読んで\nしまったのかもしれない)');","KWA();","FOU('0','0','0');","EEN('label19');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
