local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s046_t3.jpg","chara/qk_03ea_sup.png","chara/qk_03_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('聞かせて、$FIRSTNAMEさん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もし、私が……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私も一緒に連れていってほしいって、言った\nら。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('連れていって、くれますか。');","KWA();","EEN('NULL');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
