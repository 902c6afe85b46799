local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03ca_up.png","chara/qk_03_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('さっきの話、君は気にしなくていいからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('気にしますよ。私にだけ、打ち明けてくれた\nことなんですから。');","KWA();","NAM('オルラヴィン');","MES('君は優しいね。でも、本当に大丈夫だから。');","KWA();","EEN('NULL');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
