local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('あいつ、人に世話されるのが当たり前の育ち\nでさ。');","KWA();","NAM('セスマイア');","MES('にしても、背中を流すか。いいな、それ。');","KWA();","NAM('セスマイア');","MES('なあ、$FIRSTNAMEちゃん。俺の背中も流してく\nれよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ……セスマイアさんまで、何を言うんで\nすか。');","KWA();","NAM('セスマイア');","MES('いいだろ？\u3000朝の稽古で、俺もすっかり汗を\nかいたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('さっき、嫁入り前の娘がどうこうって言いま\nしたよね？');","KWA();","EEN('label7');"] ]]
function story_1100020004()
	setupResource(a)
	startScript(b)
end
story_1100020004()
