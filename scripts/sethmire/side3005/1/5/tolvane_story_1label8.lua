local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ふうん。朝飯の仕込み、ねえ。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは、にやにやしながらオーブ\nンをのぞき込もうとする。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('の、のぞかないでください！');","KWA();","EEN('label9');"] ]]
function story_3300500010005()
	setupResource(a)
	startScript(b)
end
story_3300500010005()
