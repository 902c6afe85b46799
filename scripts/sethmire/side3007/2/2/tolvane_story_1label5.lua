local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s107_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('うるせえ。……お、あの屋台はなんだ？\u3000色\nのついた羽根が、くるくる回ってる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あれは風車ですね。おもちゃの屋台みたいで\nす。');","KWA();","NAM('セスマイア');","MES('行ってみようぜ！');","KWA();","EEN('label6');"] ]]
function story_3300700020002()
	setupResource(a)
	startScript(b)
end
story_3300700020002()
