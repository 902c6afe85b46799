local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s009_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、俺が乾かしてやるよ！\u3000そ\nのほうが早いだろ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え、ええっ！？\u3000自分でできますから！');","KWA();","NAM('$OWNER');","NAR('取り返そうと手を伸ばしたけれど、セスマイ\nアさんはひょいと高く掲げてしまった。');","KWA();","EEN('label18');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
