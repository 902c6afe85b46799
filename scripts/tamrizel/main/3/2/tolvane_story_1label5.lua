local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('カルヴォルンたちを探すのに、気を散らして\nはいられません。おわかりですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わかりました。ここで待ってます。');","KWA();","NAM('タムリゼル');","MES('よろしい。');","KWA();","EEN('label6');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
