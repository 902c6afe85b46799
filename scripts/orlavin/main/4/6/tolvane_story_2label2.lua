local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('それはいけない。少し、じっとしていて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ！？\u3000オ、オルラヴィンさん……！');","KWA();","EEN('label3');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
