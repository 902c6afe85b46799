local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……なあ。嘘だって言えよ、蓮司。');","KWA();","NAM('$OWNER');","NAR('榊さんは、何も答えなかった。');","KWA();","NAM('$OWNER');","NAR('ただ静かに、セスマイアさんを見つめ返して\nいるだけだった。');","KWA();","EEN('label6');"] ]]
function story_1100040017()
	setupResource(a)
	startScript(b)
end
story_1100040017()
