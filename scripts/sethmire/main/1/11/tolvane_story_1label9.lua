local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('よし、決まり！\u3000辛気くさい話は終わりだ。');","KWA();","NAM('セスマイア');","MES('それより俺、腹が減ってきたんだけど。');","KWA();","NAM('セスマイア');","MES('あの冷たい箱、れいぞうこだっけ。中を見て\nもいいか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(さっきまでの重たい空気が、嘘みたいに軽\nくなっちゃった)');","KWA();","EEN('label10');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
