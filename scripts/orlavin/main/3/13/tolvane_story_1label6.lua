local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('そして迎えた日曜日。私は目覚ましもかけず\nに、昼近くまでぐっすり眠った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あれ、庭のほうから音がする)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
