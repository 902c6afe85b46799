local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct78.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('不格好な握り飯を、ひとつ手に取った。');","KWA();","NAM('$OWNER');","NAR('冷めているのに、手のひらに温もりが残って\nいる気がした。');","KWA();","NAM('$OWNER');","NAR('大きな手で、力まかせに握ったような形。');","KWA();","NAM('$OWNER');","NAR('台所で、あの人が不器用に米と格闘している\n姿が目に浮かんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんの、握り飯だ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(発つ前に、作っておいてくれたんだ)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100070012()
	setupResource(a)
	startScript(b)
end
story_1100070012()
