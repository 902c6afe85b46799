local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t2.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('戻ったか、$FIRSTNAME。待ちかねたぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん、その服……！');","KWA();","NAM('カルヴォルン');","MES('軍師殿が見立てた。この世の装束とは、ずい\nぶん窮屈なものだな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よくお似合いです。髪も、さっぱりしました\nね。');","KWA();","NAM('カルヴォルン');","MES('世辞はいい。あやつを何とかせよ。');","KWA();","EEN('label9');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
