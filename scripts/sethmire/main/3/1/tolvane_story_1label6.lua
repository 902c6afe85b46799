local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s025_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('背負って帰ろうか、$FIRSTNAMEちゃん？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(恥ずかしいから、絶対に自分で走ろう)');","KWA();","NAM('セスマイア');","MES('なんだよ、その顔。遠慮すんなって。');","KWA();","EEN('label7');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()
