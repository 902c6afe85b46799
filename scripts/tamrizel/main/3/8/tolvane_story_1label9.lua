local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('街灯の明かりが、タムリゼルさんの穏やかな\n横顔を照らしている。');","KWA();","NAM('タムリゼル');","MES('あなたの望んだ仕事が、いつか叶うとよいで\nすね。');","KWA();","NAM('タムリゼル');","MES('私にできることがあれば、何なりとお申し付\nけください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ありがとうございます。');","KWA();","EEN('NULL');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()
