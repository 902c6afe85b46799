local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('見ねえ顔だな。こんな夜更けに、何の用だ。');","KWA();","NAM('セスマイア');","MES('女の家に男が上がり込むなんて、どういう了\n見だよ。');","KWA();","NAM('セスマイア');","MES('返事によっちゃ、ただじゃおかねえぞ。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんの目が、すっと鋭くなった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつもはあんなに人懐っこいのに……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ま、待ってください！\u3000この人は、会社の先\n輩なんです！');","KWA();","EEN('NULL');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()
