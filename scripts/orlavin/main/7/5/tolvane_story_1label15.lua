local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ea_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('少し、支度をしてくるね。');","KWA();","NAM('オルラヴィン');","MES('片づけは、そのままでいいから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。ごちそうさまでした。');","KWA();","NAM('$OWNER');","NAR('居間を出ていくオルラヴィンさんの背中を、\n私はずっと見つめていた。');","KWA();","FOU('0','0','0');","EEN('label16');"] ]]
function story_1100070005()
	setupResource(a)
	startScript(b)
end
story_1100070005()
