local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s018_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('へえ、ここがこんびにか。朝から品物がこん\nなに並んでいるんだね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オ、オルラヴィンさん……どうしてここにい\nるんですか！？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('家で待ってるって、さっき約束したじゃない\nですか。');","KWA();","EEN('label5');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
