local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f20c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('怖がらずとも大丈夫です。この馬は賢い。乗\nり手の心を、よくわかっております。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('乗り手の心、ですか。');","KWA();","NAM('タムリゼル');","MES('ええ。あなたが沈んでいることも、感じ取っ\nているのでしょう。');","KWA();","EEN('label6');"] ]]
function story_1100040024()
	setupResource(a)
	startScript(b)
end
story_1100040024()
