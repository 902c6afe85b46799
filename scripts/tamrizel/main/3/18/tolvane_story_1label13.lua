local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg","chara/qk_04e_up.png","chara/qk_04_f9_up.png"],"sounds":["sound/qk_04_03_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('殿をお守りできなかった私に、そのようなこ\nとを言う資格はないのかもしれません。');","KWA();","NAM('$OWNER');","NAR('雨の音にまぎれてしまいそうなほど、静かな\n声だった。');","KWA();","NAM('$OWNER');","NAR('私は何も言えずに、その横顔を見ていた。');","KWA();","STO('0');","EEN('label14');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
