local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('戸が閉まるのを待って、私は大急ぎで着替え\nた。');","KWA();","NAM('$OWNER');","NAR('書き留めてもらった紙を、鞄の一番奥にしま\nい込む。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日こそ、編集長に認めてもらえる原稿を\n書こう)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
