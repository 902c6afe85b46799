local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('僕はね、運命ってものを信じているんだ。');","KWA();","NAM('オルラヴィン');","MES('あの嵐の夜のことにも、きっと意味があるは\nずだよ。');","KWA();","NAM('オルラヴィン');","MES('だから帰れなくても、僕は怖くないよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん……。');","KWA();","IFA('1','1','1');","IFN('運命を信じてるんですか','城が恋しくないんですか','未練はないんですか');","IFT('label8','label9','label11');","IFS();","EEN('NULL');"] ]]
function story_1100030003()
	setupResource(a)
	startScript(b)
end
story_1100030003()
