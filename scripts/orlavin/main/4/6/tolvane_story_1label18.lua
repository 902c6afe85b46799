local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(せっかく楽しそうなのに、水を差したくな\nい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すごく楽しい一日でした！');","KWA();","EEN('label19');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
