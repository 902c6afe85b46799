local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('店の人に、きれいに包んでもらったんだ。');","KWA();","NAM('$OWNER');","NAR('紙袋の中で、小さな箱がかさりと軽い音を立\nてた。');","KWA();","EEN('label7');"] ]]
function story_3300600020002()
	setupResource(a)
	startScript(b)
end
story_3300600020002()
