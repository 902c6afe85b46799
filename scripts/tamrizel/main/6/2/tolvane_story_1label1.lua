local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg","chara/qk_04cc_up.png","chara/qk_04_f5c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……あの夜と、同じです。');","KWA();","NAM('タムリゼル');","MES('私はまた、守るべきものの前で、目を曇らせ\nていた。');","KWA();","NAM('タムリゼル');","MES('ですが、一つだけ、お聞かせ願いたい。');","KWA();","NAM('タムリゼル');","MES('なぜ、言えなかったのです、$LASTNAME殿。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうして、って……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当のことを言ったら、きっと……)');","KWA();","IFA('1','1','1');","IFN('心配をかけたくない','帰ってほしくなくて','自分でもわからない');","IFT('label2','label3','label5');","IFS();","EEN('NULL');"] ]]
function story_1100060002()
	setupResource(a)
	startScript(b)
end
story_1100060002()
