local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('団子！\u3000待ってたぜ、早く開けてくれよ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、ずっと場所取りをしてくれ\nてたんですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当に、ありがとうございます。');","KWA();","EEN('label5');"] ]]
function story_3300700020002()
	setupResource(a)
	startScript(b)
end
story_3300700020002()
