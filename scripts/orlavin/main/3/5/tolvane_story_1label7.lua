local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('うん、少しだけね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('その服、どうしたんですか。髪まで切って。');","KWA();","NAM('オルラヴィン');","MES('ああ、これはね、今朝早く蓮司が皆を服屋に\n連れていってくれたんだ。');","KWA();","NAM('オルラヴィン');","MES('この時代の服をそろえて、長かった髪も切っ\nてきたよ。外で目立たないようにってね。');","KWA();","EEN('label8');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
