local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ca_up.png","chara/qk_03_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('オルラヴィンさんは小さく笑ってから、ふと\n真顔になった。');","KWA();","NAM('オルラヴィン');","MES('それより、今日は本当に、仕事が早く終わっ\nたの？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……はい。');","KWA();","EEN('label7');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
