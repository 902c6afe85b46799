local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('待ちくたびれたよ。君の仕事は、いつもこん\nなに遅くまでかかるの？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ど、どうしてここに……！');","KWA();","EEN('label9');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
