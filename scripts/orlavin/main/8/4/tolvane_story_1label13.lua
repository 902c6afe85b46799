local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t4.jpg","chara/qk_03ea_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('帰りは早めにね。嵐が来る前に、必ず帰って\nきて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今夜が、最後の夜)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(笑って、行ってきますって言わなきゃ)');","KWA();","EEN('label14');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()
