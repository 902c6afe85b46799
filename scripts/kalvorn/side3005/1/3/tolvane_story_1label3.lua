local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('おかえりなさい、家主殿。今宵は、ずいぶん\nと遅かったですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('会議が長引いてしまって……。あの、タムリ\nゼルさん、少し聞いてもいいですか？');","KWA();","NAM('タムリゼル');","MES('何でしょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんって、どんな食べ物がお好\nきなんでしょうか？');","KWA();","NAM('タムリゼル');","MES('カルヴォルンの好物、ですか。');","KWA();","NAM('タムリゼル');","MES('……出されたものは、何でも食べます。');","KWA();","EEN('label4');"] ]]
function story_3300500010003()
	setupResource(a)
	startScript(b)
end
story_3300500010003()
