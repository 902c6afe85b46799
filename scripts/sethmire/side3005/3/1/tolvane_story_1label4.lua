local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(ゆうべ遅くまで台所にいたのに……元気だ\nなあ)');","KWA();","NAM('$OWNER');","NAR('布団に潜り込もうとした私の体が、ふわりと\n宙に浮いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きゃっ！');","KWA();","EEN('label5');"] ]]
function story_3300500030001()
	setupResource(a)
	startScript(b)
end
story_3300500030001()
