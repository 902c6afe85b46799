local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_01_e1_2.jpg","adv/qk_01_e1_1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SET('2','2');","FIT('2','1');","FIN('0','0','0');","SCR('1','1','7');","NAM('$OWNER');","NAR('');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(え……？)');","KWA();","NAM('$OWNER');","NAR('刃に気を取られた一瞬のうちに、その顔がす\nぐ目の前にあった。');","KWA();","NAM('$OWNER');","NAR('唇に、熱いものが触れる。');","KWA();","NAM('$OWNER');","NAR('押しのけようとした手は、あっけなく絡め取\nられてしまった。');","KWA();","FOU('0','0','0');","EEN('label18');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
