local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('うわ、すげえ……！\u3000見渡すかぎり桜だらけ\nじゃねえか！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('毎年この時期になると、町じゅうの人が集ま\nるんですよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それにしてもセスマイアさん、その服、よく\n似合ってますね。');","KWA();","NAM('セスマイア');","MES('へへっ、そうか？\u3000花見にはこれくらい洒落\n込まねえとな。');","KWA();","EEN('label5');"] ]]
function story_3300700010003()
	setupResource(a)
	startScript(b)
end
story_3300700010003()
