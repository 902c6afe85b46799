local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t3.jpg","chara/qk_01ad_sup.png","chara/qk_01_f10a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('震えておるな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('寒いだけです。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんの腕に、ぐっと力がこもっ\nた。');","KWA();","NAM('カルヴォルン');","MES('強がるな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……強がりくらい、させてください。');","KWA();","NAM('$OWNER');","NAR('光が走るたびに、その横顔が暗闇に浮かび上\nがる。');","KWA();","NAM('カルヴォルン');","MES('お前は、最後まで手強いな。');","KWA();","EEN('label8');"] ]]
function story_1100080011()
	setupResource(a)
	startScript(b)
end
story_1100080011()
