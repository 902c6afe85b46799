local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s021_t3.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('君の働く建物の前で待っていたら……。');","KWA();","NAM('オルラヴィン');","MES('いつの間にか、知らない人たちに囲まれてし\nまったんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('当たり前です！\u3000自分がどれだけ目立つか、\nわかってないんですか？');","KWA();","EEN('label7');"] ]]
function story_1100020021()
	setupResource(a)
	startScript(b)
end
story_1100020021()
