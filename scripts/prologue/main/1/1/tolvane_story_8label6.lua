local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_01a_up.png","chara/qk_01_f19_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('明るくなって初めて、私は自分の格好に気が\nついた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私、湯船に浸かったまま……！)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('み、見ないでください！');","KWA();","NAM('カルヴォルン');","MES('何を騒いでいる。');","KWA();","EEN('label7');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
