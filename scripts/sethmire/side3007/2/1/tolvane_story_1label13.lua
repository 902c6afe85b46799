local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s107_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('綿？\u3000おお、本当だ。棒に雲がくっついてや\nがる！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あれは綿あめです。お砂糖でできてるんです\nよ。');","KWA();","NAM('セスマイア');","MES('砂糖！？\u3000あんなにでっけえのが、全部砂糖\nなのか！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この調子だと、屋台を一軒ずつ全部回るこ\nとになりそう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも……なんだか、私まで楽しくなってき\nた)');","KWA();","EEN('label14');"] ]]
function story_3300700020001()
	setupResource(a)
	startScript(b)
end
story_3300700020001()
