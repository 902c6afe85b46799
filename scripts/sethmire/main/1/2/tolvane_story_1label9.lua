local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_lg_l.png","chara/qk_02_f6_lg_l.png","chara/qk_03e_lg_r.png","chara/qk_03_f2_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('ずいぶん楽しそうだね、二人とも。僕も混ぜ\nてほしいな。');","KWA();","NAM('セスマイア');","MES('お前が混ざると話がややこしくなるんだよ。\nあっち行ってろ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんも、朝ごはんは食べますよ\nね？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(とにかく、みんなにごはんを食べてもらえ\nば、少しは落ち着くかも)');","KWA();","NAM('オルラヴィン');","MES('もちろん。君が作ってくれるなら、何だって\nごちそうだよ。');","KWA();","EEN('label10');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()
