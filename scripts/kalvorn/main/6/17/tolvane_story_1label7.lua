local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_02ca_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('セスマイア');","MES('曲者か！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きゃっ！');","KWA();","NAM('$OWNER');","NAR('跳ね起きたセスマイアさんに、気がつけば手\n首をつかまれていた。');","KWA();","NAM('セスマイア');","MES('……って、$FIRSTNAMEか。悪い、寝ぼけてた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('び、びっくりしました……。');","KWA();","NAM('セスマイア');","MES('城の夢、見てたんだよ。');","KWA();","EEN('label8');"] ]]
function story_1100060017()
	setupResource(a)
	startScript(b)
end
story_1100060017()
