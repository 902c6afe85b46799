local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('お、桜の花びらじゃねえか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どこかで、もう咲いてるんですね。');","KWA();","NAM('セスマイア');","MES('桜か……。城にいた頃は、毎年みんなで花見\nをしたもんだ。');","KWA();","NAM('$OWNER');","NAR('花びらを目で追いながら、セスマイアさんの\n声が弾んでいく。');","KWA();","NAM('セスマイア');","MES('決めた。花見だ！\u3000今日、花見をしようぜ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今日ですか！？');","KWA();","EEN('NULL');"] ]]
function story_3300700010001()
	setupResource(a)
	startScript(b)
end
story_3300700010001()
