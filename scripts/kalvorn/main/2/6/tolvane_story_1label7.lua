local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、何かあれば、すぐに俺の名を呼ぶ\nのだぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('呼んでも、会社までは聞こえないと思います\nけど……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……でも、少しだけ心強いかも)');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
