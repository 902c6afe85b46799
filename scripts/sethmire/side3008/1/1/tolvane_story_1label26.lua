local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t1.jpg","chara/qk_02e_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('君の目、近くで見ると、少し茶色いんだな。');","KWA();","NAM('$OWNER');","NAR('真剣なまなざしが、私の目から鼻へ、そして\n唇へとゆっくり移っていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの……そんなに見られると、恥ずかしいで\nす。');","KWA();","NAM('セスマイア');","MES('我慢してくれ。今、覚えてるとこだから。');","KWA();","EEN('label27');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
