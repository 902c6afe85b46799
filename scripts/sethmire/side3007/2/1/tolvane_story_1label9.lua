local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s107_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、あの丸いのは何だ？\u3000じゅ\nうじゅう言ってるやつ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('たこ焼きですね。中に、蛸が入ってるんです\nよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(二人とも、すっかり夢中になってる)');","KWA();","EEN('label10');"] ]]
function story_3300700020001()
	setupResource(a)
	startScript(b)
end
story_3300700020001()
