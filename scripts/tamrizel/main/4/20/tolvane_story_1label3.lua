local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('城の……。我らの城のことですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('この辺りのお城なら、きっとそうです。');","KWA();","NAM('タムリゼル');","MES('図書館で見た古い記録も、役に立つやもしれ\nませんね。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんの目が、眼鏡の奥でわずかに\n光った。');","KWA();","NAM('タムリゼル');","MES('家主殿。あなたが書くべき記事なのではあり\nませんか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私が、お城の特集を……？)');","KWA();","NAM('タムリゼル');","MES('誰よりも、あの城のことを知る者が、この家\nに四人おります。');","KWA();","EEN('label4');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
