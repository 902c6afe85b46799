local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s003_t2.jpg","chara/qk_03ea_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('抜かるわけにはいかないからね。');","KWA();","NAM('オルラヴィン');","MES('四百年の先に、守りたい人がいる。');","KWA();","NAM('オルラヴィン');","MES('あの人の言葉も、あの人の雑誌も、全部ここ\nから始まるんだから。');","KWA();","EEN('label24');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
