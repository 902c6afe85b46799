local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('雑誌……。書斎にあった、あの絵入りの書物\nのことですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。あれは、私のいる編集部で作っている\n歴史の雑誌なんです。');","KWA();","NAM('タムリゼル');","MES('では、我らの時代のことも？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('調べて記事にすることもあります。古いお城\nや、戦のこととか。');","KWA();","EEN('label6');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()
