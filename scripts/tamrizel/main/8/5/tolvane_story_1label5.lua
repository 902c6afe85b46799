local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f1c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('覚えておいでですか。あの夜も、このような\n月でした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('馬に乗せてもらった夜、ですよね。忘れるわ\nけありません。');","KWA();","NAM('タムリゼル');","MES('裸足のあなたを、無理に連れ出してしまいま\nした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの時の手の温かさまで、ちゃんと覚えて\nる)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
