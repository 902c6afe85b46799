local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f7_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんとタムリゼルさんが、木刀\nを構えて睨み合っている。');","KWA();","NAM('タムリゼル');","MES('鈍ったのではありません。今宵のあなたが、\n妙に荒いのです。');","KWA();","NAM('カルヴォルン');","MES('荒くなどない。');","KWA();","EEN('label7');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
