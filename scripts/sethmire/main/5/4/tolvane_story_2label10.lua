local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('でも、忘れんなよ。俺は、いつだって君の味\n方だ。');","KWA();","NAM('セスマイア');","MES('離れてたって、それは変わらねえ。');","KWA();","NAM('セスマイア');","MES('帰ってきたら、真っ先に君に会いに行く。約\n束だ。');","KWA();","EEN('NULL');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
