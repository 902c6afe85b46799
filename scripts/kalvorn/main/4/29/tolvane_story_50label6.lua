local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg","chara/qk_01ga_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('今は違う。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('違う、って……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まっすぐな目。そらせない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人は今、何を言おうとしているんだろ\nう)');","KWA();","EEN('label7');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()
