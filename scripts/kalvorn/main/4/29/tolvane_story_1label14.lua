local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg","chara/qk_01ga_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('何度でも言ってやる。お前は、俺の誇りだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当に聞きたかったのは、その先の言葉な\nのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、今はそれで十分)');","KWA();","FOU('0','0','0');","CSK('2');","EEN('NULL');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()
