local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('ゼンブロート');","MES('……それで。');","KWA();","NAM('ゼンブロート');","MES('あの人、柊カルヴォルンは、これからこの時\n代で何をするつもりなの？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それは……。');","KWA();","EEN('NULL');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
