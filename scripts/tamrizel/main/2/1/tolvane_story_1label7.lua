local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_lg_m.png","chara/qk_04_f20_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(夜のあいだ、ずっと見張っていてくれたの\nかな)');","KWA();","NAM('$OWNER');","NAR('風邪をひかないように、そっと毛布を掛けよ\nうとした、その時――');","KWA();","EEN('label8');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
