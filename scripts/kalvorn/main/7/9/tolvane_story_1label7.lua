local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s012_t5.jpg","chara/qk_05ea_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('榊');","MES('$LASTNAMEさん……！\u3000無事だったか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん……。みんなは……？');","KWA();","NAM('榊');","MES('屋上へ上がった時には、もう道が開いていた\nんだ。');","KWA();","NAM('榊');","MES('セスマイア殿も、オルラヴィン殿も、タムリ\nゼル殿も、雷の光の中へ消えたよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんも……エレベーターの中か\nら……。');","KWA();","NAM('榊');","MES('……そうか。皆、帰られたんだね。');","KWA();","EEN('NULL');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
