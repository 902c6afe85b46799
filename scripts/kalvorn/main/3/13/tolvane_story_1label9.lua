local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('よし、決めた！\u3000今夜は皆で、家主さんの邪\n魔をしねえようにしようぜ。');","KWA();","NAM('セスマイア');","MES('静かにしてるのは苦手だけど、まあ、一晩く\nらいなら我慢してやらあ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます、セスマイアさん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんな、私のためにこんなに……)');","KWA();","NAM('セスマイア');","MES('その代わり、書き上がったら一番に読ませて\nくれよな、$FIRSTNAME！');","KWA();","EEN('NULL');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
