local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('先の世が変わる速さが、急に増している気が\nする。');","KWA();","NAM('榊');","MES('何かあったら、すぐに俺を呼んで。今日は一\n日、別館にいるから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何かあったら、って……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ただでさえ、今日は勝負の日なのに)');","KWA();","EEN('NULL');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
