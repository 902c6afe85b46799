local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('扇をひと振りして、カルヴォルンさんは足早\nに玄関を出ていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(励ましてくれた……のかな。あのカルヴォ\nルンさんが)');","KWA();","NAM('$OWNER');","NAR('入れ替わりに、廊下の奥からどたどたと足音\nが近づいてくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('この足音は……。');","KWA();","EEN('label8');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
