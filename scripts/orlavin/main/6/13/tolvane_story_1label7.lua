local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s050_t3.jpg","chara/qk_03ea_up.png","chara/qk_03_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('僕のわがままに、付き合ってくれるかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わがままなんかじゃ、ないです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私も……一緒にいたいです。');","KWA();","EEN('label8');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
